/*
 * Builds a mail thread from one of three kinds of server record and keeps its messages, read state
 * and counters in step as more arrive. The constructor picks a builder, which files the
 * participants, and then derives the sender flags from them. Messages enter through addMessage if
 * the server's total includes them, else through addMessageData; both use store, and released ones
 * also go through count. Times are seconds from now, so they keep sinking and can only be compared
 * at the same moment.
 */
#include "manager/message/ThreadData.h"

#include "base/GUIDUtil.h"
#include "manager/core/Core.h"
#include "manager/core/CoreEvents.h"
#include "manager/message/MessageController.h"
#include "manager/message/MessageData.h"
#include "manager/message/MessageParticipantsData.h"
#include "manager/profile/ProfileManager.h"
#include "utils/Utils.h"

#include <algorithm>

namespace {

/// Seconds from now; before any message.
constexpr int NEVER_READ = -1'000'000'000;

} // namespace

ThreadData::ThreadData(const Value& data, bool isThreadData, MessageGroup group, std::string cityID)
    : mMessageGroup(group), mCityID(std::move(cityID)), mType(data["type"].toInt()),
      mUserID(core()->profileManager()->getUserID()) {
    if (!isThreadData)
        buildFromMessage(data);
    else if (data["ticketId"].toInt() != 0)
        buildFromTicket(data);
    else
        buildFromSummary(data);
    // Has to come last, as it looks at the participants that the builders add. Participants added
    // later do not change the flags.
    detectSender();
}

void ThreadData::buildFromTicket(const Value& ticket) {
    mID = ticket["ID"].toString();
    mHeadline = ticket["threadName"].toString();
    mReleaseTime = RelativeTime(ticket["created"].toInt());
    mIsRead = ticket["status"].toInt() == 1;
    mTicketID = ticket["ticketId"].toInt();
    addParticipantID(ticket["userId"].toString());
    // With the nil id among the participants, detectSender marks the ticket as a system thread.
    addParticipantID(NIL_GUID);
}

void ThreadData::buildFromSummary(const Value& summary) {
    const int lastPost = summary["lastPost"].toInt();
    // A thread without lastRead counts as unread: with the last post 300 seconds ago, -1000000000
    // >= -300 is false.
    const int lastRead = summary["lastRead"].toInt(NEVER_READ);
    mID = summary["ID"].toString();
    mHeadline = summary["title"].toString();
    mReleaseTime = RelativeTime(lastPost);
    mReadTime = RelativeTime(lastRead);
    mIsRead = lastRead >= lastPost;
    for (const Value& id : summary["participants"].items())
        addParticipantID(id.toString());
}

void ThreadData::buildFromMessage(const Value& message) {
    // The values of a system mail, a player's names among them, never carry a timing prefix.
    const Value text = message["text"];
    const bool isTimed = text.isText() && message["author"] == Utils::ORVIK_GUID;
    const int startDelay = isTimed ? TimingPrefix::read(text.textView()).secondsUntilStart : 0;
    mID = message["replyTo"].toString();
    mHeadline = message["title"].toString();
    // A delayed message dates the thread by its start: released 20 seconds ago with a delay of 60
    // gives -20 + 60 = 40 seconds from now.
    mReleaseTime = RelativeTime(message["releaseDate"].toInt() + startDelay);
    if (message["author"] != mUserID)
        addParticipantID(message["author"].toString());
    addParticipantID(mUserID);
    addMessage(message);
}

void ThreadData::addParticipantID(const std::string& id) {
    addParticipant(core()->messageController()->getParticipant(id));
}

// Stops at the first match, so at most one flag is set; going on would let a later participant
// overwrite it.
void ThreadData::detectSender() {
    for (const std::string& id : getUserStringIds()) {
        mIsSystemThread = id == NIL_GUID;
        mIsOrvikThread = id == Utils::ORVIK_GUID;
        if (mIsSystemThread || mIsOrvikThread)
            return;
    }
}

bool ThreadData::isTemporaryThread() const {
    return !mIsSystemThread && !mIsOrvikThread && mID == NIL_GUID;
}

void ThreadData::read() {
    if (mIsRead)
        return;
    for (const auto& message : messages())
        message->read();
    mReadTime = RelativeTime();
    core()->messageController()->readThread(mMessageGroup, mID, mCityID);
    // Set before the event, so that its listeners already see the thread as read.
    mIsRead = true;
    dispatchEvent(MessageProperties::EVENT_THREAD_READ);
}

std::vector<std::string> ThreadData::getUserStringIds(bool withCurrentUser) const {
    std::vector<std::string> ids;
    for (const auto& participant : mParticipants) {
        if (withCurrentUser || participant->getID() != mUserID)
            ids.push_back(participant->getID());
    }
    return ids;
}

bool ThreadData::isParticipantIgnored() const {
    return std::ranges::any_of(mParticipants, [](const auto& participant) { return participant->isIgnored(); });
}

void ThreadData::setIgnoreStatus(bool ignored, const Ref<MessageParticipantsData>& participant) {
    participant->setIgnoreStatus(ignored);
    // Runs over a copy, so a listener that adds or removes a message cannot break the loop.
    for (const auto& message : std::vector(mMessages)) {
        if (message->getAuthor() == participant)
            message->setIgnored(ignored);
    }
}

Ref<MessageData> ThreadData::addMessage(const Value& data, bool isRead, bool checkReadStatus) {
    const bool isTicket = mTicketID != 0;
    // Both sides are seconds from now: with the last reading at -60, a message from -90 counts as
    // read and one from -30 does not.
    isRead = isRead || data[isTicket ? "userId" : "author"] == mUserID ||
             (checkReadStatus && readDate() > data[isTicket ? "created" : "releaseDate"].toInt());
    if (!isRead)
        mIsRead = false;

    if (const Ref<MessageData> held = getMessage(data["ID"].toString())) {
        if (!isTicket)
            held->setType(data["type"].toInt());
        return held;
    }
    const auto message = make<MessageData>(data, this, isRead);
    store(message);
    if (message->isReleased())
        count(message);
    return message;
}

Ref<MessageData> ThreadData::addMessageData(const Ref<MessageData>& message) {
    const bool isFromOrvik = message->getAuthor()->getID() == Utils::ORVIK_GUID;
    // Has to be worked out before store, after which getMessage would find the message. One from
    // Orvik is new even if held, since addMessage stores a delayed message without counting it.
    const bool isNew = isFromOrvik || !getMessage(message->getID());
    store(message);
    if (!message->isRead())
        mIsRead = false;
    if (isNew && message->isReleased()) {
        // Both counters rise together: 10 of 25 becomes 11 of 26, and 15 are still left to load.
        ++mTotalMessagesAmount;
        count(message);
        if (isFromOrvik)
            core()->dispatchEvent(CoreEvents::EVENT_ORVIK_MESSAGE, message);
    }
    return message;
}

void ThreadData::store(const Ref<MessageData>& message) {
    // For an unknown id getMessage gives null and nothing is erased; a known message is replaced
    // and moves to the end of the arrival order.
    std::erase(mMessages, getMessage(message->getID()));
    mMessages.push_back(message);
    if (message->isReleased() && releaseDate() < message->createTime())
        mReleaseTime = RelativeTime(message->createTime());
}

void ThreadData::count(const Ref<MessageData>& message) {
    mAllMessagesLoaded = ++mAmountMessages == mTotalMessagesAmount;
    dispatchEvent(EVENT_MESSAGE_ADDED, message);
}

std::vector<Ref<MessageData>> ThreadData::messages() const {
    std::vector<Ref<MessageData>> released = mMessages;
    std::erase_if(released, [](const auto& message) { return !message->isReleased(); });
    std::ranges::stable_sort(released, {}, [](const auto& message) { return message->createTime(); });
    return released;
}

Ref<MessageData> ThreadData::getMessage(std::string_view id) const {
    const auto found = std::ranges::find_if(mMessages, [id](const auto& message) { return message->getID() == id; });
    return found == mMessages.end() ? nullptr : *found;
}

int ThreadData::getOldestMessageReleaseTime() const {
    const auto released = messages();
    return released.empty() ? 0 : released.front()->createTime();
}

// Only counted messages are compared, so a held one that is not released yet does not complete the
// thread.
bool ThreadData::setTotalMessageAmount(int amount) {
    mTotalMessagesAmount = amount;
    mAllMessagesLoaded = mAmountMessages == amount;
    return !mAllMessagesLoaded;
}

void ThreadData::dispose() {
    // Participants are let go but not disposed, because other threads share them.
    mParticipants.clear();
    killArray(mMessages);
    RootObject::dispose();
}
