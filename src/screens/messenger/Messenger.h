#pragma once

#include "base/GUIDUtil.h"
#include "screens/base/Screen.h"

class MessengerNewChat;
class TabGroup;
struct GameModel;

/// The mail screen: the chats tab with the conversations and forums, and the contacts tab.
class Messenger final : public Screen {
public:
    static constexpr int STATE_CHATS = 0;
    static constexpr int STATE_CONTACTS = 1;

    /// `preselectedID` is a player (group 0), whose conversation opens at once, or a city (group 1), whose forum does.
    explicit Messenger(int tabState = STATE_CHATS, std::string preselectedID = NIL_GUID, int preselectedGroup = 0);

    /// Opens a forum of the chats tab or, with `openContact`, the chooser of a new conversation.
    void deeplink(int messageGroup, const std::string& id, bool openContact = false);
    void updateUI(const GameModel& model);
    void onButtonClick(FXButton& button) override;
    void dispose() override;

private:
    void onLoadComplete() override;
    void selectTab(int state);
    void onNewChatClosed();

    Ref<TabGroup> mTabGroup;
    int mTabState;
    Weak<MessengerNewChat> mNewChat;
    std::string mPreselectedID;
    int mPreselectedGroup;
};
