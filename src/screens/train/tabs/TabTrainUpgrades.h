#pragma once

#include "screens/base/AbstractTab.h"
#include "screens/train/upgrades/ICouponScreen.h"

class Train;
class TrainUpgradeContainer;

/// The page of `TrainDetails` that lists the upgrades of the train's engine and installs those that the player picks.
class TabTrainUpgrades final : public AbstractTab, public ICouponScreen {
public:
    TabTrainUpgrades(const Ref<Screen>& screenContainer, std::string trainID);
    ~TabTrainUpgrades() override;

    int couponsCount() const override { return mNumCoupons; }
    void takeCoupon(int amount = 1) override { mNumCoupons -= amount; }
    void returnCoupon(int amount = 1) override { mNumCoupons += amount; }

    /// A change of the player's money keeps the picks; anything else lists the upgrades anew.
    void updateScreen(const GameModel& model = {}) override;
    void updateByEvent(const Value& data) override;
    void onButtonClick(FXButton& button) override;
    void dispose() override;

private:
    void onLoadComplete() override;
    Ref<Train> train() const;
    void rebuild();
    void onPicked();
    void showTotals(int money);
    void buy();
    void onInstalled(const std::string& trainID);

    std::string mTrainID;
    std::vector<Ref<TrainUpgradeContainer>> mUpgradeContainer;
    /// Those that are left to lend.
    int mNumCoupons = 0;
    int mPrice = 0;
    /// From the order until the list shows its result.
    bool mIsBuying = false;
};
