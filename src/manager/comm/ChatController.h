#pragma once

#include "manager/comm/AbstractChatController.h"
#include "manager/comm/ChatProperties.h"

#include <map>

class ChannelHandle;
class CompositeChannelHandle;
class User;
struct GameModel;
struct MessageEvent;

/// The state behind the HUD's chat: its channels and conversations, their lines, and which of them is current.
class ChatController final : public AbstractChatController {
public:
    enum State { CONNECTED, DISCONNECTED };
    /// By short name.
    using Channels = std::map<std::string, Ref<ChannelHandle>>;
    /// By user id.
    using UserChats = std::map<std::string, Ref<User>>;

    /// On the controller, when a private line was filed late because its sender's name had to be fetched.
    static constexpr const char* EVENT_CONVERSATION_STARTED = "conversationStarted";

    ChatController();

    /// Takes the state of the connection, and the lines that arrive.
    void handleData(const GameModel& model);

    /// Does nothing for a short name that is known already.
    void addChannel(const std::string& name, const std::string& displayName, ChatProperties::ChannelType type,
                    bool addToComposite = false, const std::string& color = {}, const std::string& prefix = {});
    void removeChannel(const std::string& name);
    /// Empties every channel's lines; the server's answer to the join fills them again.
    void selectChannel(const std::string& name);
    /// Makes that conversation the current one.
    void addPrivateChat(const std::string& name, const std::string& userID);
    void setStateBySelectedChannel(ChatProperties::ChannelType selectedChannel);

    // False when there is nothing to send it to.
    bool sendMessageToChannel(const std::string& text);
    bool sendMessageToUser(const std::string& text);

    Ref<ChannelHandle> currentChannel() const { return mCurrentChannel; }
    Ref<CompositeChannelHandle> compositeChannel() const { return mCompositeChannel; }
    Ref<User> currentUserChat() const { return mCurrentUserChat; }
    State state() const { return mState; }
    ChatProperties::ChatState chatState() const { return mChatState; }
    const Channels& channels() const { return mChannels; }
    const UserChats& userChats() const { return mUserChats; }
    /// The caption under which the chat shows what is current.
    const std::string& currentChannelName() const { return mCurrentChannelName; }
    void setCurrentChannelName(std::string name) { mCurrentChannelName = std::move(name); }

    void dispose() override;

private:
    void receive(const MessageEvent& event);
    void receivePrivate(const Ref<Message>& message);
    void onSenderCard(const std::string& senderID, const Value& cards);
    void addToConversation(User& partner, const Ref<Message>& message);
    void offer(const Ref<Message>& message);
    void recordOwnMessage(const std::string& text);
    Ref<User> conversationWith(const std::string& name, const std::string& userID);

    Ref<ChannelHandle> mCurrentChannel;
    Ref<User> mCurrentUserChat;
    Ref<CompositeChannelHandle> mCompositeChannel;
    State mState = CONNECTED;
    ChatProperties::ChatState mChatState = ChatProperties::STATE_CHANNEL;
    bool mColorToggle = false;
    std::string mCurrentChannelName;
    Channels mChannels;
    UserChats mUserChats;
    /// Private lines by sender, while the sender's card is on its way.
    std::map<std::string, std::vector<Ref<Message>>> mAwaitingCard;
};
