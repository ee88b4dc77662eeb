#pragma once

#include "screens/base/IMoneyDataScreen.h"
#include "screens/base/Screen.h"
#include "screens/train/upgrades/ICouponScreen.h"

class FXListBox;
class FilterScreen;
class Train;
class TrainBuyUpgradeContainer;
class TrainTypeUpgradeContainer;

/// Installs upgrades on many trains at once: every train in service, or every train in the museum, in one block for
/// each engine type. The player ticks upgrades of single trains or of a whole type; the coupons go to the dearest
/// ticks. Confirming sends one order for each train, and the screen closes when all of them have been read back.
class TrainsMultiUpgrades final : public Screen, public ICouponScreen, public IMoneyDataScreen {
public:
    explicit TrainsMultiUpgrades(bool isMuseum);
    ~TrainsMultiUpgrades() override;

    /// The screen hands out the coupons itself, so its cells take none.
    int couponsCount() const override { return 0; }
    void takeCoupon(int) override {}
    void returnCoupon(int) override {}

    /// A change of the player's money enables or disables the order.
    void updateUI(const GameModel& model) override;
    void onButtonClick(FXButton& button) override;
    void dispose() override;

    int price() const { return mPrice; }
    const std::vector<Ref<TrainTypeUpgradeContainer>>& blocks() const { return mVecTrainTypeUpgradeContainer; }
    /// Ticks or unticks everything that can be ticked.
    void selectAll(bool value);
    /// Ticks, block by block and train by train, the dearest upgrades that coupons and money pay for.
    void autoSelect();

private:
    void onLoadComplete() override;
    void fillList();
    void enableSortButtons();
    void onUpgradeSelected(Event& event);
    std::vector<Ref<TrainBuyUpgradeContainer>> trainCells() const;
    void setCoupons();
    void updatePrice();
    void buyAvailiability(int money);
    void openFilterScreen();
    void onItemChoosen(Event& event);
    void closeFilterScreen();
    void upgradeTrains();
    void onUpgraded(const Ref<Train>& train);
    void onReadBack();
    void onUpgradeFailed();
    void removePreloader();

    bool mIsMuseum;
    std::vector<Ref<TrainTypeUpgradeContainer>> mVecTrainTypeUpgradeContainer;
    int mPrice = 0;
    int mSelectedUpgrades = 0;
    int mToUpgrade = 0;
    int mUpgraded = 0;
    int mSelectedFilter = 0;
    bool mDescendingTrain = false;
    std::string mTrainFilter;
    Ref<FilterScreen> mFilterScreen;
    bool mShowsPreloader = false;
    Ref<FXListBox> mLbTrains;
    Ref<FXButton> mBtConfirm;
};
