#pragma once

#include "manager/message/MessageProperties.h"
#include "manager/message/ThreadStore.h"
#include "manager/message/UnreadThreads.h"
#include "system/basic/RootObject.h"

class MailPoll;
class MessageData;
class MessageParticipantsData;
class ThreadData;
struct GameModel;

/// What the player writes to the support.
struct SupportMessage {
    static constexpr int NEW_TICKET = -1;

    int ticketID = NEW_TICKET;
    std::string language;
    std::string nick;
    std::string email;
    std::string title;
    std::string text;
    int state = 0;
    Value details = Value::list();
};

/// The entry point of the game's mail: conversations, forums and support tickets. A call that fails changes nothing
/// and runs no callback. A listing replaces the records of conversations and tickets, so look threads up by id.
class MessageController final : public RootObject {
public:
    using SentCallback = Callback<MessageData&, ThreadData&>;

    MessageController();

    /// Lists the threads and starts the poll for new mail. Never calls back.
    void init(const Value& data = {}, const Callback<>& onReady = {});
    /// Takes the events of the association, the push server and the ignore list.
    void handleData(const GameModel& model);

    void updateAllThreads(const Callback<>& cb = {});
    void updateSupportThreads(const Callback<>& cb = {});
    /// Loads up to `amount` messages from `start` (seconds from now) backwards, and tells whether any were added.
    void loadThreadMessages(const std::string& threadID, int start, int amount, const Callback<bool>& cb = {});
    /// A temporary thread gets its id by this. `title` names a new forum topic.
    void sendMessage(const std::string& text, const Ref<ThreadData>& thread, const SentCallback& cb = {},
                     const std::string& title = {});
    void sendMessageSupport(const SupportMessage& message, const Callback<>& cb = {});
    /// For the empty GUID it lists the threads again.
    void deleteThread(const std::string& threadID, const Callback<>& cb = {});
    /// The thread's record keeps the message until it is listed again.
    void deleteMessage(const std::string& messageID, const std::string& threadID, const Callback<>& cb = {});

    void addTemporaryThread(const Ref<ThreadData>& thread);
    /// A conversation with these participants that the server does not know yet, kept as a temporary thread.
    Ref<ThreadData> addNewChat(const ValueList& participants);
    void removeTemporaryThread(std::string_view threadID);

    Ref<MessageParticipantsData> getParticipant(const std::string& userID);
    Ref<ThreadData> getThreadById(std::string_view threadID) const;
    /// A conversation in which all of them, and perhaps others, take part.
    Ref<ThreadData> getThreadByParticipants(const std::vector<std::string>& userIDs) const;
    /// Newest first, followed by the topics of forums whose notifications are off.
    std::vector<std::string> getAllThreadIDs() const;
    /// Newest first. `key` is the id of a forum's city or association.
    std::vector<std::string> getThreadIdsByGroup(MessageGroup group, const std::string& key = {}) const;

    const UnreadThreads& unreadThreads() const;
    /// Polls now.
    void updateUnreadMessages();
    /// For `ThreadData::read`.
    void readThread(MessageGroup group, const std::string& threadID, const std::string& cityID);
    /// After the forum's notifications were switched.
    void updateNotificationsOffThreadsNumber(const std::string& forumKey);
    int getUnreadThreadsByThreadGroupID(const std::string& forumKey) const;
    void getUnreadByThread(const std::string& threadID, MessageGroup group, const Callback<int>& cb);

    void dispose() override;

private:
    void call(const MessageProperties::FunctionsByGroup& action, MessageGroup group, const ValueList& parameters,
              const ServerCallback& onAnswer);
    /// The same, with the busy spinner on the active screen.
    void load(const MessageProperties::FunctionsByGroup& action, MessageGroup group, const ValueList& parameters,
              const ServerCallback& onAnswer);
    void onThreadsListed(const Value& listing);
    /// Gives the number of unread ones.
    int fileTopics(const Value& summaries, MessageGroup group, const std::string& forumKey);
    void onMessageSent(const Value& sent, const Ref<ThreadData>& thread, const SentCallback& cb);
    void fileAfterSending(const Ref<ThreadData>& thread, const MessageData& message);
    void forgetDeletedThread(const std::string& threadID);

    ThreadStore mThreads;
    std::map<std::string, Ref<MessageParticipantsData>> mParticipants;
    Ref<MailPoll> mPoll;
};
