#pragma once

#include "screens/base/IMoneyDataScreen.h"
#include "screens/base/Screen.h"
#include "screens/train/buy/EnginePurchase.h"
#include "screens/train/upgrades/ICouponScreen.h"

class EngineCarousel;
class FilterScreen;
class Texture;
class TrainBuyUpgradeContainer;
class ValueControl;

/// The showroom: the player browses the engines of an era, picks skin, upgrades, amount and home city, and buys. It
/// stands on the UI's root, above the HUD, and closes with a purchase.
class TrainBuy final : public Screen, public ICouponScreen, public IMoneyDataScreen {
public:
    /// It opens on the era's best researched engine, or with `next` on the one after that.
    explicit TrainBuy(bool next = false);
    ~TrainBuy() override;

    void next();
    void previous();
    int getNextIdx() const;
    int getPrevIdx() const;
    void updateTechs();

    /// The first engine's upgrades may also take the coupons that are reserved for the further engines.
    int couponsCount() const override { return mNumCoupons + mTrainsAmountReservedCoupons; }
    void takeCoupon(int amount = 1) override { mNumCoupons -= amount; }
    void returnCoupon(int amount = 1) override { mNumCoupons += amount; }

    void updateUI(const GameModel& model) override;
    void onButtonClick(FXButton& button) override;
    void onRadioButtonClick(FXRadioButton& radio) override;
    void onImageClick(FXImage& image) override;
    void dispose() override;

private:
    using Upgrades = std::vector<Ref<TrainBuyUpgradeContainer>>;

    void onLoadComplete() override;
    void onResize() override;
    void onBackgroundLoaded(const Ref<Texture>& texture);
    void listEngines(int era);
    void listCities();
    int engineID() const { return mTrainTypes.at(mTrainIdx); }
    void selectEngine(int index);
    void showEngine();
    void showSkins();
    void showSkinTexts();
    void selectSkin(int skinID);
    void showFigures();
    void onUpgradeTicked();
    Upgrades tickedUpgrades() const;
    void openCityChooser();
    void onCityChosen(Event& event);

    // TrainBuyOrder.cpp
    int amount() const;
    EnginePurchase purchase() const;
    void limitAmount();
    void updateOrder();
    void updatePrice();
    void showBuyButtons();
    int goldPrice() const;
    void checkConditions(int money);
    void showHint();
    void followHint();
    void askForMoney();
    void askForGold();
    void offerBonusEngine();
    void buyForMoney();
    void buyAheadOfResearch(int gold);
    void buySkin(int gold);
    void sendOrder(const Value& engine, const Value& upgrades, bool withGold);
    void onOrderAnswered(const DataObject& answer);
    void onOrderFailed();

    int mEraSelected = 0;
    std::vector<int> mTrainTypes;
    int mTrainIdx = 0;
    int mSkin = 0;
    /// The shown engine's row of "const_trains".
    Value mTrainProperties;
    Value mSelectedCity;
    ValueList mBtFilterItems;
    Upgrades mUpgrades;
    Ref<ValueControl> mVC;
    Ref<EngineCarousel> mCarousel;
    Ref<FilterScreen> mFilterScreen;
    Ref<Texture> mBackground;

    long long mPrice = 0;
    /// The coupons that neither a row holds nor the further engines of the order will use.
    int mNumCoupons = 0;
    int mTrainsAmountReservedCoupons = 0;
    EnginePurchase::Obstacle mCurrentError = EnginePurchase::Obstacle::NONE;
    bool mIsOrdering = false;
    /// The gold of the order under way that buys ahead of research, reported once the server has sold it.
    int mGoldOfOrder = 0;
};
