#pragma once

#include "screens/base/Screen.h"

class FilterScreen;
class PrestigeHandler;

/// Where a player's prestige came from: the six categories with what each brought and the player's rank in it, for
/// all eras or one. Each row opens the players' ranking of its category.
class Prestige final : public Screen {
public:
    /// Without a user id, the player's own history.
    explicit Prestige(std::string userID = {}, std::string layout = sharedLayout("Prestige"));
    ~Prestige() override;

    void onButtonClick(FXButton& button) override;
    void dispose() override;

private:
    void onLoadComplete() override;
    void onHistory(const DataObject& answer);
    void openFilter();
    void onEntryChosen(Event& event);
    void onFilterDisposed(Event& event);
    void openRanking(int category);

    std::string mUserID;
    int mFilterType;
    int mChosenEntry = 0;
    Ref<PrestigeHandler> mHandler;
    Ref<FilterScreen> mFilterScreen;
};
