#pragma once

#include "screens/base/IPopupOverlay.h"
#include "screens/base/Screen.h"

#include <string>

class MinigameSearchModel;
class MinigameSearchRewardModel;

/// What a find popup says, from how far the game has come.
struct FoundPresentText {
    int kind = 0;
    /// The two numbers of the caption: presents found, and out of how many.
    int found = 0;
    int outOf = 0;
    /// The number that the text under the prize tells, where the kind has one.
    int told = 0;
};

/// The ordinary presents are all but the last, special one; a game may hold any
/// number of them.
FoundPresentText foundPresentText(int amountFound, int amountTotal);

/// Shows the prize that a present just found has unlocked, and lets the player
/// redeem it at once.
class MinigameSearchItemFound final : public Screen, public IPopupOverlay {
public:
    /// An ordinary present, the last ordinary one, the special one.
    static constexpr int SCREEN_TYPE_NORMAL = 0;
    static constexpr int SCREEN_TYPE_ALL_NORMAL = 1;
    static constexpr int SCREEN_TYPE_FINAL = 2;

    /// `game` holds the `MinigameSearchModel`.
    explicit MinigameSearchItemFound(const Value& game, bool useBackButton = false);

    void onButtonClick(FXButton& button) override;
    void dispose() override;

    int kind() const { return mKind; }

private:
    void onLoadComplete() override;
    void onRedeemed();

    Ref<MinigameSearchModel> mGame;
    int mKind = SCREEN_TYPE_NORMAL;
    Ref<MinigameSearchRewardModel> mPrize;
};
