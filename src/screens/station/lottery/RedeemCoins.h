#pragma once

#include "screens/base/Screen.h"

/// Trades a full set of the three lottery coins for money, prestige or research points.
class RedeemCoins final : public Screen {
public:
    static constexpr int RESEARCH_FACTOR = 2;

    RedeemCoins();

    void onButtonClick(FXButton& button) override;

private:
    void onLoadComplete() override;
    void exchange(int resourceType);
    void onExchangeFailed();
    void enableChoices(bool enable);

    int mMoney = 0;
    int mResearch = 0;
    int mPrestige = 0;
    /// An exchange is under way. The request layer lets an identical call through when its parameter is 0 (money).
    bool mExchanging = false;
};
