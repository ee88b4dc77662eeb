/*
 * Holds one mail, works out when it is due and hands its content to `mailText` for display. The
 * constructor evens out the differences between support tickets and other mails, and takes the
 * timing prefix off the advisor's texts. A mail that is not yet due waits on a timer, which either
 * starts another wait or adds the mail to its thread.
 */
#include "manager/message/MessageData.h"

#include "enums/vestrel/MessageType.h"
#include "manager/core/Core.h"
#include "manager/message/MailText.h"
#include "manager/message/MessageController.h"
#include "manager/message/MessageParticipantsData.h"
#include "manager/message/ThreadData.h"
#include "manager/profile/ProfileManager.h"
#include "manager/vcard/VCardManager.h"
#include "system/lang/Locale.h"
#include "utils/Utils.h"
#include "utils/timer/TimerManager.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace {

/// The server's clock may be a little behind ours.
constexpr int RELEASE_MARGIN_SECONDS = 5;
/// A timer counts milliseconds in 32 bits.
constexpr int LONGEST_TIMER_SECONDS = 20 * SECONDS_PER_DAY;

/// Reads "#" and a number of minutes off the front of the text.
std::optional<int> takeMinutesAsSeconds(std::string_view& text) {
    if (!text.starts_with('#'))
        return std::nullopt;
    // The 16 bits bound the result: at most 65535 minutes, or 3932100 seconds, which fits an int.
    // A larger number fails to parse and so counts as no prefix.
    std::uint16_t minutes = 0;
    const auto [end, error] = std::from_chars(text.data() + 1, text.data() + text.size(), minutes);
    if (error != std::errc())
        return std::nullopt;
    text.remove_prefix(end - text.data());
    return minutes * SECONDS_PER_MINUTE;
}

} // namespace

// "#2#30 Hello" gives 120 and 1800 seconds and the text "Hello". "#2 Hello" lacks the second
// number, so it comes back whole, without delays.
TimingPrefix TimingPrefix::read(std::string_view text) {
    std::string_view rest = text;
    const std::optional<int> start = takeMinutesAsSeconds(rest);
    const std::optional<int> expiry = takeMinutesAsSeconds(rest);
    if (!start || !expiry || !rest.starts_with(' '))
        return {0, 0, std::string(text)};
    return {*start, *expiry, std::string(rest.substr(1))};
}

MessageData::MessageData(const Value& data, const Ref<ThreadData>& thread, bool isRead)
    : mData(data.clone()), mIsRead(isRead), mThreadData(thread) {
    const bool isTicket = thread->ticketID() != 0;
    mReleaseTime = RelativeTime(mData[isTicket ? "created" : "releaseDate"].toInt());
    mAuthor = core()->messageController()->getParticipant(mData[isTicket ? "userId" : "author"].toString());
    if (isTicket && getType() == MessageType::MAIL)
        setType(MessageType::VOSSA_SUPPORT);
    // Only the advisor's mail is timed; a player who begins a text with "#1#1 " has written just that.
    if (mData["text"].isText() && mAuthor->getID() == Utils::ORVIK_GUID) {
        TimingPrefix prefix = TimingPrefix::read(mData["text"].toString());
        mTimeUntilStart = prefix.secondsUntilStart;
        mTimeUntilExpire = prefix.secondsUntilExpire;
        mData.set("text", std::move(prefix.text));
    }
    // Must come last, because the release depends on both the release time and the delay read from
    // the prefix.
    if (!isReleased())
        awaitRelease();
}

void MessageData::awaitRelease() {
    // The longest wait is 1728005 seconds, or 1728005000 milliseconds, below the 32-bit limit of
    // 2147483647. A mail due later gets there in several waits.
    const int seconds = std::min(createTime(), LONGEST_TIMER_SECONDS) + RELEASE_MARGIN_SECONDS;
    mTimerOrvikMessage =
        TimerManager::getInstance()->addTimer(seconds * MS_PER_SECOND, {this, &MessageData::onReleased});
}

void MessageData::onReleased() {
    // The timer has fired, so it is let go before a new one may take its place.
    mTimerOrvikMessage = nullptr;
    if (!isReleased())
        awaitRelease();
    else if (const auto thread = mThreadData.lock())
        thread->addMessageData(this);
}

void MessageData::setType(int type) {
    mData.set("type", type);
    dispatchEvent(EVENT_TYPE_CHANGE);
}

void MessageData::setIgnored(bool ignored) {
    // Listeners hear only of a real change; setting the same state again is silent.
    if (std::exchange(mIsIgnored, ignored) != ignored)
        dispatchEvent(EVENT_IGNORESTATE_CHANGED);
}

std::string MessageData::getText() const {
    const Value text = mData["text"];
    return mailText({.type = getType(),
                     .values = text.isList() ? text.items() : ValueList{text},
                     .isOwn = mAuthor->getID() == core()->profileManager()->getUserID(),
                     .isAuthorIgnored = mAuthor->isIgnored(),
                     .releasedIn = createTime(),
                     .partnerName = otherParticipantName()});
}

// Empty when the thread is gone, nobody else takes part or there is no card for the first of the
// others.
std::string MessageData::otherParticipantName() const {
    const auto thread = mThreadData.lock();
    const auto others = thread ? thread->getUserStringIds(false) : std::vector<std::string>();
    const auto card = others.empty() ? nullptr : core()->vcardManager()->getVCard(others.front());
    return card ? card->getUserName() : "";
}

std::string MessageData::getDisplayTime() const {
    return Locale::sdate(createTime(), true);
}

void MessageData::dispose() {
    // Ends a wait still under way, so that `onReleased` does not run on a disposed message.
    mTimerOrvikMessage = kill(mTimerOrvikMessage);
    RootObject::dispose();
}
