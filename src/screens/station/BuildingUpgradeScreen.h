#pragma once

#include "screens/base/IMoneyDataScreen.h"
#include "screens/station/AbstractBuildingUpgradeScreen.h"

class CountDown;
class TimerObject;

/// Compares a building's level with the next, and starts, finishes or cancels its upgrade. Whether an upgrade is
/// running is settled when the screen loads: whatever changes that also closes the screen.
class BuildingUpgradeScreen final : public AbstractBuildingUpgradeScreen, public IMoneyDataScreen {
public:
    BuildingUpgradeScreen(int buildingType, std::string userID);
    ~BuildingUpgradeScreen() override;

    /// The gold price of the early finish, as shown.
    int currentMTXUpgradeCosts() const { return mCurrentMTXUpgradeCosts; }

    void updateUI(const GameModel& model) override;
    void onButtonClick(FXButton& button) override;
    void dispose() override;

private:
    void onLoadComplete() override;
    void showNextLevel();
    void showRunningUpgrade();
    void showOffer();
    void showCoupons(std::string_view buttonName, int count);
    void updateGoldPrice();
    void updateAvailability(int money);
    /// The id of the text that says why no upgrade can start; empty when one can.
    std::string_view obstacle(int money) const;
    void lockPurchases();

    bool wasRunning() const { return mRemainingTime != 0; }
    bool needsSecondCrew() const;
    void onUpgradeButton(FXButton& button);
    void onInstantButton();
    /// `crewGold` is what the player has agreed to pay for a second crew.
    void askToFinish(std::optional<int> crewGold);
    /// Each calls `reportPurchase` once the server has carried it out.
    void build(const std::function<void()>& reportPurchase = {});
    void finish(const std::function<void()>& reportPurchase = {});
    void onFinished();
    void cancel();
    void afterAction();

    std::string mUserID;
    int mMinimumGoldPrice;
    int mRemainingTime = 0;
    int mBuildingFreeCoupons = 0;
    int mCurrentMTXUpgradeCosts = -1;
    Ref<CountDown> mCounter;
    Ref<TimerObject> mMTXUpdateTimer;
};
