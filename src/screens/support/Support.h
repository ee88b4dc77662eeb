#pragma once

#include "screens/base/Screen.h"

#include <optional>
#include <string>

struct GameModel;

/// The help desk: links to the answers and the forum, the game rules, and the player's support tickets.
class Support final : public Screen {
public:
    Support();

    void updateUI(const GameModel& model);
    /// Opens a page of the support over it, in place of the one open.
    void addScreen(const Ref<FXScreen>& page);
    void onButtonClick(FXButton& button) override;
    void dispose() override;

private:
    void onLoadComplete() override;
    void onPageClosed();
    /// Where the links lead, as the settings name them; empty where they name nothing.
    static std::string answersUrl();
    static std::string forumUrl();

    Weak<FXScreen> mPage;
    std::optional<std::vector<std::string>> mThreadIDs;
};
