/*
 * Polls the server on a repeating timer and merges each answer into the unread counts. `onAnswer`
 * first passes every new message to `receive`, which files it in a thread and raises a
 * notification or an event, and then updates the totals and sends both badge values. The counts
 * are shared with the callers of `unread` and `lower`, which change them between polls.
 */
#include "manager/message/MailPoll.h"

#include "enums/vestrel/MessageType.h"
#include "manager/comm/FriendManager.h"
#include "manager/core/Core.h"
#include "manager/core/CoreEvents.h"
#include "manager/interfaces/SMSData.h"
#include "manager/message/MessageData.h"
#include "manager/message/MessageParticipantsData.h"
#include "manager/message/ThreadData.h"
#include "utils/Utils.h"
#include "utils/timer/TimerManager.h"

#include <algorithm>

// The result refers to the stored count, so callers can change it in place. Asking for an unknown
// city adds it with 0; the other groups ignore `cityID`.
int& UnreadThreads::of(MessageGroup group, const std::string& cityID) {
    switch (group) {
    case MessageProperties::MESSAGE_GROUP_CITY:
        return cities[cityID];
    case MessageProperties::MESSAGE_GROUP_CORPORATION:
        return corporation;
    case MessageProperties::MESSAGE_GROUP_SUPPORT:
        return support;
    default:
        return personal;
    }
}

void MailPoll::start() {
    TimerManager::getInstance()->addRepeatingTimer(MESSAGE_TIMER_DELAY, {this, &MailPoll::poll});
}

void MailPoll::poll() {
    serverCall("GUI", "getUnread", {}, {this, &MailPoll::onAnswer});
}

void MailPoll::lower(MessageGroup group, const std::string& cityID) {
    int& count = mUnreadThreads.of(group, cityID);
    count = std::max(count - 1, 0);
}

void MailPoll::setNotificationsOffThreadsNumber(int count) {
    mNotificationsOffThreadsNumber = std::max(count, 0);
}

/// The server's figures only raise the counts; reading lowers them.
void MailPoll::onAnswer(const DataObject& answer) {
    const Value& news = answer.value;
    // Messages go first, because `receive` changes `mUnreleasedMessageCount`, which the badge
    // below subtracts.
    for (const Value& message : news["messages"]["messages"].items())
        receive(message);
    // With 3 held, a report of 1 leaves 3 and a report of 5 gives 5.
    mUnreadThreads.corporation = std::max(mUnreadThreads.corporation, news["corporation"].toInt());
    mUnreadThreads.personal = std::max(mUnreadThreads.personal, news["messages"]["unreadThreads"].toInt());
    mUnreadThreads.support = std::max(mUnreadThreads.support, news["support"].toInt());

    core()->dispatchEvent(CoreEvents::UNREAD_MESSAGES_GAMEOVERLAY, Value::record({{"value", mailBadge()}}));
    core()->dispatchEvent(CoreEvents::UNREAD_SUPPORT_MESSAGES_GAMEOVERLAY,
                          Value::record({{"value", mUnreadThreads.support}}));
}

int MailPoll::mailBadge() const {
    // Support threads are left out, as they have their own badge. Counts of 2, 3 and one city's 1
    // make 6; with 1 topic switched off and 2 unreleased messages the badge shows 3.
    int unread = mUnreadThreads.corporation + mUnreadThreads.personal;
    for (const auto& [cityID, count] : mUnreadThreads.cities)
        unread += count;
    return std::max(unread - mNotificationsOffThreadsNumber - mUnreleasedMessageCount, 0);
}

void MailPoll::receive(const Value& data) {
    const auto friends = core()->friendManager();
    const int type = data["type"].toInt();
    // This comes before the check for ignored users, so an answer to a friend request takes effect
    // even if its author is ignored.
    if (type == MessageType::FRIEND_ACCEPTED || type == MessageType::FRIEND_DECLINED)
        friends->handleFriendRequest(data["senderID"].toString(), type == MessageType::FRIEND_ACCEPTED);
    if (friends->isUserIgnored(data["author"].toString()))
        return;

    // The reference points into the map, so filling an empty slot below also stores the new thread
    // for later replies.
    Ref<ThreadData>& thread = mThreadsPersonal[data["replyTo"].toString()];
    if (!thread)
        thread = make<ThreadData>(data, false, MessageProperties::MESSAGE_GROUP_PERSONAL);
    const Ref<MessageData> message = thread->addMessage(data);
    if (message->getAuthor()->getID() == Utils::ORVIK_GUID) {
        mUnreleasedMessageCount = std::max(mUnreleasedMessageCount + (data["releaseDate"].toInt() <= 0 ? 1 : -1), 0);
        core()->dispatchEvent(CoreEvents::EVENT_ORVIK_MESSAGE, message);
    } else {
        notifyOf(*message);
    }
}

void MailPoll::notifyOf(const MessageData& message) {
    const Value values = message.getData()["text"];
    // Mail that is already read matches none of the branches and stays silent, as do the types not
    // named here.
    if (message.getType() == MessageType::MAIL && !message.isRead())
        core()->notify(SMSData::SMS_MESSAGE, {message.getAuthor()->getID()});
    else if (message.getType() == MessageType::FRIEND)
        core()->notify(SMSData::NOTIFICATION_FRIEND_INVITATION_RECEIVED, {values[1], values[0]});
    else if (message.getType() == MessageType::CORPORATION_INVITE)
        core()->notify(SMSData::NOTIFICATION_ASSOCIATION_INVITATION_RECEIVED, {values[1], values[0]});
}

void MailPoll::dispose() {
    killArray(mThreadsPersonal);
    RootObject::dispose();
}
