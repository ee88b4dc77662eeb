#pragma once

#include "manager/message/UnreadThreads.h"
#include "system/basic/RootObject.h"

class MessageData;
class ThreadData;

/// Keeps the unread counts, and asks the server for new mail. What it brings becomes notifications, answers to friend
/// requests and the advisor's popups; the HUD's two badges follow every answer.
class MailPoll final : public RootObject {
public:
    static constexpr int MESSAGE_TIMER_DELAY = 10000;

    void start();
    void poll();

    UnreadThreads& unread() { return mUnreadThreads; }
    /// A thread was read or deleted.
    void lower(MessageGroup group, const std::string& cityID);
    /// The unread topics of forums whose notifications are off, which the badge leaves out.
    int notificationsOffThreadsNumber() const { return mNotificationsOffThreadsNumber; }
    void setNotificationsOffThreadsNumber(int count);

    void dispose() override;

private:
    void onAnswer(const DataObject& answer);
    void receive(const Value& data);
    static void notifyOf(const MessageData& message);
    int mailBadge() const;

    UnreadThreads mUnreadThreads;
    int mNotificationsOffThreadsNumber = 0;
    /// The advisor's messages, which the badge leaves out too.
    int mUnreleasedMessageCount = 0;
    /// The threads of polled messages by id, apart from the listed ones, so that each message is held once.
    std::map<std::string, Ref<ThreadData>> mThreadsPersonal;
};
