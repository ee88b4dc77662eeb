#pragma once

#include "screens/base/Screen.h"

#include <map>
#include <set>

class FXText;
class FXDefaultTextInput;
class FXTextInput;
class MessageData;
class ThreadData;
class VCard;

/// One mail thread as a column of speech bubbles: a conversation, a forum topic or a support ticket. The player
/// answers it, deletes it, and accepts or declines the friend requests and association invitations that come as mail.
class MessengerChat final : public Screen {
public:
    explicit MessengerChat(std::string threadID);

    const std::string& threadID() const { return mThreadID; }
    /// A temporary thread takes the server's id with its first message.
    void appendOwnMessage(MessageData& message, ThreadData& thread);

    void onButtonClick(FXButton& button) override;
    void onTextInputChange(FXTextInput& input) override;
    void dispose() override;

private:
    void onLoadComplete() override;
    Ref<ThreadData> thread() const;
    void setHeadline();
    void setConversationHeadline(const ThreadData& thread);
    void setUpControls(const ThreadData& thread);
    void loadMessages(int start);
    void buildList();
    /// Gives whether the message has a bubble.
    bool addMessage(const ThreadData& thread, const MessageData& message, std::string& lastDay);
    void needCard(const std::string& authorID);
    void onCard(VCard& card);
    void updateSendButton();
    void send();
    void confirmDelete();
    void answerRequest(const std::string& messageID, bool accept);
    void reload();
    void onLink(Event& event);
    void openChild(const Ref<FXScreen>& screen);

    std::string mThreadID;
    Ref<FXElement> mLb;
    Ref<FXElement> mBtSend;
    Ref<FXElement> mBtDelete;
    Ref<FXDefaultTextInput> mInput;
    std::map<std::string, std::vector<Ref<FXElement>>> mSenderTexts;
    int mPendingCards = 0;
    bool mCardsRequested = false;
    Weak<FXScreen> mChild;
    /// Requests answered here, whose mail the thread's record keeps until it is listed again.
    std::set<std::string> mAnsweredRequests;
};
