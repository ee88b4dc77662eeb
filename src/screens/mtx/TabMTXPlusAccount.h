#pragma once

#include "screens/base/AbstractTab.h"

/// The offer of the Plus account, or of extending it.
class TabMTXPlusAccount final : public AbstractTab {
public:
    explicit TabMTXPlusAccount(const Ref<Screen>& container);

    void updateScreen(const GameModel& model = {}) override;
    void onButtonClick(FXButton& button) override;

private:
    void onLoadComplete() override;
    void buy(int price);

    Value mAccounts;
};
