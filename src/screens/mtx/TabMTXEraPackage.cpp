/*
 * Offers the era package for gold while the era is young. The server's permission and the layout
 * arrive independently, and each calls updateScreen(), which waits for the layout and then sets
 * the button, price and countdown from the current state. Buying goes through MTXDialog to the
 * AccountManager; a success locks the button and refreshes the station and the accounts.
 */
#include "screens/mtx/TabMTXEraPackage.h"

#include "enums/vestrel/BuildingTypes.h"
#include "manager/core/Core.h"
#include "manager/game/GameManager.h"
#include "manager/profile/AccountManager.h"
#include "manager/station/BuildingManager.h"
#include "manager/station/IStation.h"
#include "screens/mtx/MTXDialog.h"
#include "screens/mtx/ShopOffers.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/lang/Locale.h"
#include "utils/timer/CountDown.h"

#include <algorithm>

// The age of the era is noted once, as the page is built. An offer that was open then stays
// buyable here even if its countdown reaches zero meanwhile.
TabMTXEraPackage::TabMTXEraPackage(const Ref<Screen>& container)
    : AbstractTab(container, sharedLayout("MTXTabOffersTabEraPackage")), mEraWasYoung(isAvailable()) {
    core()->accountManager()->isAllowedEraPackage(core()->gameManager()->getEra(),
                                                  {this, &TabMTXEraPackage::onAllowed});
}

TabMTXEraPackage::~TabMTXEraPackage() = default;

bool TabMTXEraPackage::isAvailable() {
    return core()->gameManager()->getEraTime() < SALE_SECONDS;
}

// One failed condition is enough to lock the button: an allowed offer in a young era is still
// refused once it has been bought or the game is over.
bool TabMTXEraPackage::isBuyable(bool allowed, bool gameOver, bool eraWasYoung, bool bought) {
    return allowed && !gameOver && eraWasYoung && !bought;
}

void TabMTXEraPackage::onAllowed(bool allowed) {
    mAllowed = allowed;
    updateScreen();
}

void TabMTXEraPackage::onLoadComplete() {
    AbstractTab::onLoadComplete();
    updateScreen();
}

void TabMTXEraPackage::updateScreen(const GameModel& /*model*/) {
    // onAllowed() may run before the layout is there. Its answer is kept in mAllowed, and
    // onLoadComplete() calls this method again.
    if (!screenLoaded())
        return;
    const Ref<FXButton> button = require<FXButton>("mBtMTX");
    button->setText("IDS_BUY");
    button->require("mValue")->setLiteralText(Locale::number(PRICE));
    const bool buyable = isBuyable(mAllowed, core()->gameManager()->isGameOver(), mEraWasYoung, mBought);
    button->setEnable(buyable);
    button->setClickable(buyable);
    // The method runs several times, so the previous countdown is ended before a new one takes
    // over the same label.
    kill(mCountDown);
    // Past the end of the sale the difference is negative, and the countdown starts at 0 instead.
    const double left = std::max(0, SALE_SECONDS - core()->gameManager()->getEraTime());
    mCountDown = make<CountDown>(left, require("mRemainingTime")->require("mLabel"));
    const int engineHouse = core()->effectManager()->getMaxBuildingLevel(BuildingTypes::ENGINE_HOUSE);
    require("mTextAdvantage02")->setLiteralText(translate("IDS_ERA_PACK_02", {engineHouse}));
}

void TabMTXEraPackage::onButtonClick(FXButton& button) {
    // The dialog gets the same PRICE that the button shows, because BUY_ERA_PACKAGE is priced by
    // its caller.
    if (button.hasName("mBtMTX"))
        MTXDialog::showMTXPopup(AccountManager::BUY_ERA_PACKAGE, {this, [this](int) { buy(); }}, {}, {.mtx = PRICE});
    AbstractTab::onButtonClick(button);
}

void TabMTXEraPackage::buy() {
    core()->accountManager()->buyEraPackage({this, &TabMTXEraPackage::onBought});
}

/// The server answers false to refuse.
void TabMTXEraPackage::onBought(bool bought) {
    if (!bought)
        return;
    // Remembered here so that the button locks at once, without asking the server again whether
    // the package is allowed.
    mBought = true;
    updateScreen();
    if (const Ref<AbstractGameOverlay> hud = core()->gameOverlay())
        if (IStation* station = hud->getStation())
            station->updateStation();
    // The offer brings a week of the Plus account.
    core()->accountManager()->updateAccounts({this, [] { ShopOffers::announceAccounts(); }});
}

void TabMTXEraPackage::dispose() {
    kill(std::exchange(mCountDown, nullptr));
    AbstractTab::dispose();
}
