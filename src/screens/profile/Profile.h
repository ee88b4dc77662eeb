#pragma once

#include "screens/base/Screen.h"

class AbstractTab;
class Message;
class TabGroup;
struct GameModel;

/// A player's profile: the profile page for anybody, and for the player's own profile also the prestige history and
/// the avatar editor.
class Profile final : public Screen {
public:
    static constexpr int TAB_PROFILE = 1;
    static constexpr int TAB_PRESTIGE = 2;
    static constexpr int TAB_AVATAR = 3;

    /// `message` is the chat line that the profile was opened for; only the profile page shows then.
    explicit Profile(std::string userID, int initialState = TAB_PROFILE, Ref<Message> message = nullptr);
    ~Profile() override;

    /// Whether the profile is the player's own.
    bool isOwn() const;
    /// Null until the layout has loaded.
    Ref<AbstractTab> getCurrentTab() const;

    /// A refreshed card reaches the profile page while that shows.
    void updateUI(const GameModel& model);
    void onButtonClick(FXButton& button) override;
    void dispose() override;

private:
    void onLoadComplete() override;
    void showPlatformButtons();
    void selectInitialTab();

    std::string mUserID;
    int mTabState;
    Ref<Message> mMsg;
    Ref<TabGroup> mTabGroup;
};
