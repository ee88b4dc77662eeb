#pragma once

#include "screens/base/Screen.h"

class LotteryPrizeContainer;

/// The lottery's prize list: the player's lottery level and the way to the next, the coins held, and every prize with
/// whether it can be won now.
class LotteryDetails final : public Screen {
public:
    LotteryDetails();
    ~LotteryDetails() override;

    void onButtonClick(FXButton& button) override;
    void dispose() override;

private:
    void onLoadComplete() override;
    void fill();
    void showLevel();
    void showCoins();
    void showPrizes();
    void useVoucher(const std::string& prize);

    std::vector<Ref<LotteryPrizeContainer>> mRows;
};
