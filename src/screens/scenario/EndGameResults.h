#pragma once

#include "screens/base/Screen.h"

class FXListBox;
class ScreenLoader;

/// The final rankings of a world: its players, its associations and its ten first cities.
class EndGameResults final : public Screen {
public:
    static constexpr int STATE_PLAYERS = 0;
    static constexpr int STATE_ASSOCIATIONS = 1;
    static constexpr int STATE_METROPOLI = 2;
    /// The places among the players that lead to the question of a rating.
    static constexpr int RATED_PLAYER_PLACES = 100;

    EndGameResults();
    ~EndGameResults() override;

    /// Whether the list shows the player among the first hundred, the own association first, or the home town first.
    static bool qualifiesForRating(int state, const std::vector<std::string>& ids, const std::string& own);

    void onButtonClick(FXButton& button) override;
    void onListBoxChange(FXListBox& list) override;
    void dispose() override;

private:
    void onLoadComplete() override;
    void onEndscreen(const DataObject& answer);
    void selectList(FXButton& button);
    void buildList();
    void openSubScreen(const Ref<Screen>& screen);
    void onSubScreenDisposed(Event& event);

    int mState = STATE_PLAYERS;
    Ref<FXListBox> mList;
    Weak<FXButton> mSelectedButton;
    Value mPlayerRanks;
    Value mCorporationRanks;
    Ref<ScreenLoader> mScreenLoader;
    Ref<Screen> mSubScreen;
};
