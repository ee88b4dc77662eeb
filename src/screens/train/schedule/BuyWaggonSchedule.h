#pragma once

#include "screens/base/IPopupOverlay.h"
#include "screens/base/Screen.h"

class AbstractTab;

/// Offers the waggons that a planned stop lacks. Its opener adds it to the UI's root.
class BuyWaggonSchedule final : public Screen, public IPopupOverlay {
public:
    /// `onBought` runs once the stock has been reloaded. The opener's spinner shows while the order is under way.
    BuyWaggonSchedule(int good, int wanted, const Callback<>& onBought, const Callback<>& onCancelled,
                      const std::string& trainID, const Ref<AbstractTab>& opener = {});

    void onButtonClick(FXButton& button) override;
    void dispose() override;

private:
    void onLoadComplete() override;
    void updateDialog();
    void changeAmount(int step);
    int affordableAmount() const;
    int waggonPrice() const;
    bool canPayFor(int amount) const;

    void buy();
    void onBuyFailed();
    void onWaggonBought();
    void onStockReloaded();
    void removeOpenerPreloader() const;

    int mTypeID;
    int mWaggonNum;
    Callback<> mOkCB;
    Callback<> mNoCB;
    Weak<AbstractTab> mOpener;
    int mFreeWaggons;
    int mMaxWaggons;
    int mCoupons = 0;
    int mAmount = 0;
};
