/*
 * Shows one line of the chats list and keeps its unread mark up to date. The constructor fills the
 * line from the thread, or from the city when the forum has no topic; names that need a card are
 * written later by the callbacks in the descriptors that requestVCard() and requestCorpVCard()
 * return to the caller. The thread is looked up by id on each use, so every reader has to cope
 * with its absence. The mark's visibility and its image are set separately: the first follows the
 * unread state, the second the notification switch.
 */
#include "screens/messenger/MessageContainer.h"

#include "base/Clock.h"
#include "base/GUIDUtil.h"
#include "manager/association/CorporationManager.h"
#include "manager/core/Core.h"
#include "manager/message/MessageController.h"
#include "manager/message/MessageParticipantsData.h"
#include "manager/message/ThreadData.h"
#include "manager/profile/ProfileManager.h"
#include "manager/vcard/VCard.h"
#include "manager/vcard/VCardCorporation.h"
#include "region/objects/City.h"
#include "region/objects/ObjectManager.h"
#include "screens/messenger/MessengerModel.h"
#include "screens/messenger/MessengerRules.h"

#include <algorithm>

using namespace MessageProperties;

namespace {

constexpr const char* CITY_ICON = "Icons/IcoCity-96";
constexpr uint32_t SYSTEM_TINT = 0x385887;
constexpr double SYSTEM_ICON_SIZE = 48;

} // namespace

MessageContainer::MessageContainer(const Ref<FXElement>& content, std::string threadID, int emptyGroupType)
    : mThreadID(std::move(threadID)), mContent(content), mCorporationID(NIL_GUID), mEmptyGroupType(emptyGroupType) {
    // Must be set before fill(), which shows, hides and recolours the mark.
    mIndicator = mContent->require("mImgIndicator");
    setProperty(PROPERTY_WIDTH, mContent->getProperty(PROPERTY_WIDTH));
    setProperty(PROPERTY_HEIGHT, mContent->getProperty(PROPERTY_HEIGHT));
    addChild(mContent);
    fill();
}

// Null for a city without topics, whose id is no thread id, and whenever the controller does not
// find the thread.
Ref<ThreadData> MessageContainer::thread() const {
    return isEmptyGroup() ? nullptr : core()->messageController()->getThreadById(mThreadID);
}

int MessageContainer::messageGroup() const {
    if (isEmptyGroup())
        return mEmptyGroupType;
    const Ref<ThreadData> shown = thread();
    // A thread that cannot be found counts as personal.
    return shown ? shown->messageGroup() : MESSAGE_GROUP_PERSONAL;
}

std::string MessageContainer::cityID() const {
    // For an empty group the line's id is already the city's.
    if (isEmptyGroup())
        return mThreadID;
    const Ref<ThreadData> shown = thread();
    return shown ? shown->cityID() : "";
}

std::string MessageContainer::forumKey() const {
    const std::string city = cityID();
    // An empty city id means that the line belongs to no city, so the association's id serves as
    // the key.
    return city.empty() ? core()->corporationManager()->getID() : city;
}

std::vector<std::string> MessageContainer::threadIds() {
    // The own id is put in front only if it is not in the list yet, so repeated calls do not add
    // it twice.
    if (std::ranges::count(mThreads, mThreadID) == 0)
        mThreads.insert(mThreads.begin(), mThreadID);
    return mThreads;
}

void MessageContainer::fill() {
    if (isEmptyGroup()) {
        if (const Ref<City> city = core()->objectManager()->getCity(mThreadID))
            mContent->require("mTextChannel")->setLiteralText(city->getName());
        mContent->require("mImgCrest")->setImage(CITY_ICON);
        mContent->require("mTextTime")->setVisible(false);
        mIndicator->setVisible(false);
        return;
    }
    const Ref<ThreadData> shown = thread();
    if (!shown)
        return;
    const std::int64_t now = wallNowMs();
    // The release date is used as an offset in seconds from now: -3600 becomes a moment one hour
    // ago. It is widened before the multiplication because 30 days are 2,592,000,000 ms, more than
    // a signed 32-bit number holds.
    mContent->require("mTextTime")
        ->setLiteralText(MessengerRules::timeLabel(now + std::int64_t(shown->releaseDate()) * 1000, now));
    mIndicator->setVisible(false);
    updateNotifications(forumKey());
    const UnreadThreads& unread = core()->messageController()->unreadThreads();
    switch (shown->messageGroup()) {
    case MESSAGE_GROUP_PERSONAL:
        // Any other personal thread gets its title from the partner's card, once the caller sends
        // the request. The unread count stays 0 here, since the thread's own read state decides
        // about the mark.
        if (shown->isOrvikThread())
            mContent->require("mTextChannel")->setText("IDS_IMPORTANT_MESSAGE");
        else if (shown->isSystemThread())
            mContent->require("mTextChannel")->setText("IDS_MAIL_SYSTEM");
        showIndicator(!shown->isRead());
        return;
    case MESSAGE_GROUP_CITY: {
        if (const Ref<City> city = core()->objectManager()->getCity(shown->cityID()))
            mContent->require("mTextChannel")->setLiteralText(city->getName());
        mContent->require("mImgCrest")->setImage(CITY_ICON);
        mContent->require("mTextSubChannel")->setLiteralText(shown->headline());
        // A city missing from the map has nothing unread.
        const auto count = unread.cities.find(shown->cityID());
        mUnread = count == unread.cities.end() ? 0 : count->second;
        break;
    }
    case MESSAGE_GROUP_CORPORATION:
        mContent->require("mTextSubChannel")->setLiteralText(shown->headline());
        mUnread = unread.corporation;
        break;
    // Every remaining group shares the support count.
    default:
        mUnread = unread.support;
        break;
    }
    showIndicator(mUnread > 0);
}

void MessageContainer::showIndicator(bool shown) {
    mIndicator->setVisible(shown);
    if (!shown)
        return;
    // The mark appears as an icon without a number, and either part may be absent from the
    // template.
    if (const Ref<FXElement> label = mIndicator->getChildByName("mLabel"))
        label->setVisible(false);
    if (const Ref<FXElement> icon = mIndicator->getChildByName("mIcon"))
        icon->setVisible(true);
}

std::optional<VCardDescriptor> MessageContainer::requestVCard() {
    const Ref<ThreadData> shown = thread();
    if (!shown)
        return std::nullopt;
    const std::string& ownID = core()->profileManager()->getUserID();
    std::string partner;
    // The loop runs to the end, so the last match wins: with participants A, the player and B, the
    // card of B is requested. If the player is alone, no request is made.
    for (const auto& participant : shown->participants()) {
        if (participant->getID() != ownID)
            partner = participant->getID();
    }
    if (partner.empty())
        return std::nullopt;
    return VCardDescriptor{
        .id = partner,
        .requestContainer = this,
        .containerFX = mContent,
        .cb = {this,
               [this](VCard& card, VCardRequest&) {
                   // Checked when the card arrives, because lines of other groups take their title
                   // from elsewhere and must keep it.
                   if (messageGroup() == MESSAGE_GROUP_PERSONAL)
                       mContent->require("mTextChannel")->setLiteralText(card.getUserName());
               }},
    };
}

std::optional<VCardDescriptorCorporation> MessageContainer::requestCorpVCard() {
    const Ref<ThreadData> shown = thread();
    // The first participant's id is used as the association's, so an empty list or a nil id leaves
    // nothing to ask for.
    if (!shown || shown->participants().empty() || shown->participants().front()->getID() == NIL_GUID)
        return std::nullopt;
    return VCardDescriptorCorporation{
        .id = shown->participants().front()->getID(),
        .requestContainer = this,
        .containerFX = mContent,
        .cb = {this,
               [this](VCardCorporation& card, VCardRequestCorporation&) {
                   mContent->require("mTextChannel")->setLiteralText(card.getCorporationName());
               }},
    };
}

void MessageContainer::setOrvik() {
    mContent->require("mImgSystem")->setImage("Icons/IcoOrvik-64");
}

void MessageContainer::setSystem() {
    const Ref<FXElement> icon = mContent->require("mImgSystem");
    icon->setImage("Shapes/ShpGameOptions");
    // The size is set explicitly after the image, so the shape appears at 48 by 48.
    icon->setWidth(SYSTEM_ICON_SIZE);
    icon->setHeight(SYSTEM_ICON_SIZE);
    icon->setColor(SYSTEM_TINT);
}

void MessageContainer::updateNotifications(const std::string& key) {
    const Ref<MessengerModel> model = MessengerModel::getInstance();
    // Without a stored setting for the key the image stays as it is. Visibility is not touched
    // here.
    if (isEmptyGroup() || model->getNotificationValue(key).isNone())
        return;
    mIndicator->setImage(model->isSwitchedOn(key) ? "SpriteUIIndicator" : "SpriteUIIndicatorGreyed");
}

void MessageContainer::setRead(int type) {
    if (type == READ_TYPE_ALL) {
        mIndicator->setVisible(false);
        return;
    }
    // Each topic read lowers the count, and the mark goes once none is left: 2 becomes 1 and stays
    // visible, then 0 hides it. A personal line starts at 0, so a single read gives -1 and hides
    // it too.
    --mUnread;
    showIndicator(mUnread > 0);
}

void MessageContainer::dispose() {
    mContent = nullptr;
    mIndicator = nullptr;
    FXElement::dispose();
}
