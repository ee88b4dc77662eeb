#pragma once

#include "screens/base/IPopupOverlay.h"
#include "screens/base/Screen.h"

#include <vector>

class MinigameSearchModel;
class MinigameSearchRewardModel;

/// A row of the prize list: its prize, and whether the prize before it is
/// found, which reveals this one.
struct PrizeRow {
    Ref<MinigameSearchRewardModel> prize;
    bool previousFound = true;
};

/// The rows of a game's prizes in order. The special prize has a row only once
/// all the others are unlocked.
std::vector<PrizeRow> prizeRows(const MinigameSearchModel& game);

/// Every prize of the running search game, each redeemable once its present is
/// found.
class MinigameSearchRedeemPrize final : public Screen, public IPopupOverlay {
public:
    explicit MinigameSearchRedeemPrize(bool useBackButton = false);

    /// Fills the list again from the game.
    void fillListBox();
    void dispose() override;

private:
    void onLoadComplete() override;

    Ref<MinigameSearchModel> mGame;
};
