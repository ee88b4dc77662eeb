#pragma once

#include "screens/base/IPopupOverlay.h"
#include "screens/base/Screen.h"

/// Tells the player that someone else in the world has won the jackpot. It shows nothing until the winner's card has
/// arrived, and disposes itself when there is none.
class LotteryJackpotOther final : public Screen, public IPopupOverlay {
public:
    LotteryJackpotOther(int amount, std::string userID, bool useBackButton = false);

    void onButtonClick(FXButton& button) override;
    void dispose() override;

private:
    void onCardAnswer(const DataObject& answer);
    void onLoadComplete() override;

    int mAmount;
    std::string mUserID;
    std::string mUserName;
    int mStartAmount;
};
