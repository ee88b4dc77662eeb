/*
 * Offers the starter package and carries out its purchase. The server tells whether the package is
 * free and whether it was bought; the tab adds the prestige limit and the end of the game. Two
 * buttons stand for the one offer, and the answer decides which of them shows. updateScreen only
 * sends the question, onStarterPack fills the tab, and a purchase ends by asking again.
 */
#include "screens/mtx/TabMTXStarterPackage.h"

#include "enums/vestrel/BuildingTypes.h"
#include "manager/analytics/TrackingEvents.h"
#include "manager/core/Core.h"
#include "manager/game/GameManager.h"
#include "manager/options/OptionTypes.h"
#include "manager/options/OptionsManager.h"
#include "manager/profile/AccountManager.h"
#include "manager/profile/MtxActionManager.h"
#include "manager/profile/ProfileManager.h"
#include "manager/properties/IPropertyManager.h"
#include "manager/station/BuildingManager.h"
#include "manager/train/TrainManager.h"
#include "manager/train/WaggonManager.h"
#include "screens/mtx/MTXDialog.h"
#include "screens/mtx/ShopOffers.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/lang/Locale.h"
#include "system/network/DataObject.h"

namespace {

/// The package is for players whose prestige is within that of this level.
constexpr int PRESTIGE_LIMIT_LEVEL = 3;

// The label, the check of the balance, the popup and the tracking all take the price from here, so
// they follow the same source.
int starterPrice() {
    return MtxActionManager::getActionCosts(MtxActions::STARTER_PACK);
}

} // namespace

TabMTXStarterPackage::TabMTXStarterPackage(const Ref<Screen>& container)
    : AbstractTab(container, sharedLayout("MTXTabOffersTabStarterPackage")),
      mLevels(core()->propertyManager()->getProperty("const_level")) {}

// The limit itself still counts as within: with a limit of 500, a prestige of 500 gets the offer
// and 501 does not.
bool TabMTXStarterPackage::isOffered(bool hasBought, int prestige, int prestigeLimit) {
    return !hasBought && prestige <= prestigeLimit;
}

void TabMTXStarterPackage::onLoadComplete() {
    AbstractTab::onLoadComplete();
    const Ref<FXButton> buy = require<FXButton>("mBtBuy");
    buy->require("mValue")->setLiteralText(Locale::number(starterPrice()));
    // Both buttons start disabled, because only the server's answer in onStarterPack settles
    // whether the package is offered.
    buy->setEnable(false);
    require<FXButton>("mBtBuyCoupon")->setEnable(false);
    const int engineHouse = core()->effectManager()->getMaxBuildingLevel(BuildingTypes::ENGINE_HOUSE);
    require("mTextAdvantage01")->setLiteralText(translate("IDS_STARTER_FEATURE_1", {engineHouse}));
    updateScreen();
}

int TabMTXStarterPackage::prestigeLimit() const {
    return mLevels[PRESTIGE_LIMIT_LEVEL]["prestige"].toInt(0);
}

void TabMTXStarterPackage::updateScreen(const GameModel& /*model*/) {
    serverCall("Payment", "getStarterPack", {}, {this, &TabMTXStarterPackage::onStarterPack});
}

void TabMTXStarterPackage::onStarterPack(const DataObject& answer) {
    // Kept in a member because onBought needs it later to tell a free package from one paid with
    // gold.
    mFree = answer.value["freeStarterPacket"].toInt() == 1;
    const bool hasBought = answer.value["hasBought"].toInt() == 1;
    require("mTextDuration")->setText("IDS_BUY_ONCE");
    const bool offered = isOffered(hasBought, core()->profileManager()->getPrestige(), prestigeLimit());
    const Ref<FXButton> buy = require<FXButton>("mBtBuy");
    const Ref<FXButton> coupon = require<FXButton>("mBtBuyCoupon");
    // Both buttons get the same state, though only one is visible: the coupon button if the
    // package is free, the buy button otherwise.
    buy->setEnable(offered);
    coupon->setEnable(offered);
    coupon->setVisible(mFree);
    buy->setVisible(!mFree);
    if (mFree)
        coupon->setText(hasBought ? "IDS_ALREADY_BOUGHT" : "IDS_ACHIEVEMENTS_CONVERT");
    else
        buy->setText(hasBought ? "IDS_ALREADY_BOUGHT" : "IDS_BUY");
    // This has to follow setEnable(offered), which would otherwise enable the button again.
    if (core()->gameManager()->isGameOver()) {
        buy->setEnable(false);
        buy->setClickable(false);
    }
}

void TabMTXStarterPackage::onButtonClick(FXButton& button) {
    if (button.hasName("mBtBuyCoupon")) {
        // The button stays disabled until the next answer in onStarterPack sets its state again.
        button.setEnable(false);
        buy();
    } else if (button.hasName("mBtBuy")) {
        button.setEnable(false);
        const int price = starterPrice();
        // A balance equal to the price is enough: at a price of 100, a player with 100 gold gets
        // the popup and one with 99 is sent to the shop.
        if (price <= core()->profileManager()->getMTX())
            MTXDialog::showMTXPopup(AccountManager::BUY_STARTER_PACKAGE, {this, [this](int) { buy(); }}, {},
                                    {.mtx = price});
        else
            ShopOffers::offerShop();
    }
    AbstractTab::onButtonClick(button);
}

// Reached straight from the coupon button, but for gold only once the popup is confirmed. The
// request names neither price nor kind.
void TabMTXStarterPackage::buy() {
    serverCall("Payment", "buyStartPack", {}, {this, &TabMTXStarterPackage::onBought});
}

void TabMTXStarterPackage::onBought(const DataObject& /*answer*/) {
    // Only gold spent is a purchase: the free package is none.
    if (!mFree)
        core()->trackPurchase(TrackingEvents::GOLD_ACCOUNT_STARTER_PACK, starterPrice());
    // The answer's content is not used; trains and buildings are brought up to date through their
    // managers instead.
    core()->trainManager()->updateAll();
    core()->effectManager()->updateAllBuildings(core()->profileManager()->getUserID());
    core()->optionsManager()->setOption(OptionTypes::STARTER_PACKAGE_USED, "1", true);
    core()->waggonManager()->addStarterPackage();
    // The new answer may change mFree, so this comes after the tracking that depends on it.
    updateScreen();
}
