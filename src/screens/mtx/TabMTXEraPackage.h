#pragma once

#include "screens/base/AbstractTab.h"

class CountDown;

/// The era's special offer, on sale in the first day of an era.
class TabMTXEraPackage final : public AbstractTab {
public:
    static constexpr int PRICE = 250;
    static constexpr int SALE_SECONDS = 86400;

    explicit TabMTXEraPackage(const Ref<Screen>& container);
    ~TabMTXEraPackage() override;

    /// Whether the current era is still in its first day.
    static bool isAvailable();
    /// Whether the offer can be bought.
    static bool isBuyable(bool allowed, bool gameOver, bool eraWasYoung, bool bought);

    void updateScreen(const GameModel& model = {}) override;
    void onButtonClick(FXButton& button) override;
    void dispose() override;

private:
    void onLoadComplete() override;
    void onAllowed(bool allowed);
    void buy();
    void onBought(bool bought);

    bool mAllowed = false;
    bool mEraWasYoung;
    bool mBought = false;
    Ref<CountDown> mCountDown;
};
