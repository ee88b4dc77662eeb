/*
 * Fills the Plus account tab and sells the account or its extension. updateScreen sets everything
 * on the tab from the account and game managers, so it runs once after loading and again after a
 * purchase. A tap on the button asks for confirmation in a popup, which leads to buy(). What
 * follows a purchase waits for the account manager's callback.
 */
#include "screens/mtx/TabMTXPlusAccount.h"

#include "base/Numbers.h"
#include "enums/vestrel/PaymentAccountTypes.h"
#include "manager/analytics/TrackingEvents.h"
#include "manager/core/Core.h"
#include "manager/game/GameManager.h"
#include "manager/profile/AccountManager.h"
#include "manager/properties/IPropertyManager.h"
#include "manager/quest/QuestController.h"
#include "manager/quest/QuestSteps.h"
#include "screens/mtx/MTXDialog.h"
#include "screens/mtx/ShopOffers.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/lang/Locale.h"

namespace {

/// The margin in which the clock of the time left stands.
constexpr double CLOCK_ROOM = 48;

} // namespace

TabMTXPlusAccount::TabMTXPlusAccount(const Ref<Screen>& container)
    : AbstractTab(container, sharedLayout("MTXTabOffersTabPlusAccount")),
      mAccounts(core()->propertyManager()->getProperty("const_payment_accounts")) {}

void TabMTXPlusAccount::onLoadComplete() {
    AbstractTab::onLoadComplete();
    updateScreen();
}

// The model is ignored: the state is read from the managers on each call, so the default argument
// is enough.
void TabMTXPlusAccount::updateScreen(const GameModel& /*model*/) {
    const Ref<AccountManager> accounts = core()->accountManager();
    const bool hasAccount = accounts->hasMtxAccount(PaymentAccountTypes::PLUS);
    const Ref<FXButton> button = require<FXButton>("mBtMTX");
    button->setText(hasAccount ? "IDS_BUY_EXTEND_BUTTON" : "IDS_BUY");
    const bool over = core()->gameManager()->isGameOver();
    button->setEnable(!over);
    button->setClickable(!over);
    const Ref<FXElement> duration = require("mTextDuration");
    duration->require("mIcon")->setVisible(hasAccount);
    // The margin is set in both cases, so the text moves back to the left edge when the clock icon
    // is hidden.
    duration->setPropertyAndInvalidate(PROPERTY_MARGIN_LEFT, hasAccount ? CLOCK_ROOM : 0);
    if (hasAccount) {
        duration->setLiteralText(
            translate("IDS_REMAINING_SHORT",
                      {Locale::countdownDHNS(accounts->getRemainingMtxAccountTime(PaymentAccountTypes::PLUS))}));
    } else {
        // The table holds days, while countdownDays is given seconds: an entry of 7 goes in as 7 *
        // SECONDS_PER_DAY.
        const double days = mAccounts[PaymentAccountTypes::PLUS]["duration_days"].toDouble();
        duration->setLiteralText(translate("IDS_DURATION_TIME", {Locale::countdownDays(SECONDS_PER_DAY * days)}));
    }
    // The price label is optional, unlike the elements fetched with require.
    if (const Ref<FXElement> value = button->getElementByName("mValue"))
        value->setLiteralText(Locale::number(accounts->getAccountCosts(PaymentAccountTypes::PLUS, true)));
}

void TabMTXPlusAccount::onButtonClick(FXButton& button) {
    if (button.hasName("mBtMTX")) {
        const int price = core()->accountManager()->getAccountCosts(PaymentAccountTypes::PLUS, true);
        MTXDialog::showMTXPopup(AccountManager::BUY_PLUS_ACC, {this, &TabMTXPlusAccount::buy}, {}, {.mtx = price});
    }
    AbstractTab::onButtonClick(button);
}

// The price is captured by value, as the callback may run after this call has returned. The redraw
// then finds the account and turns the offer into an extension.
void TabMTXPlusAccount::buy(int price) {
    core()->accountManager()->buyAccount(PaymentAccountTypes::PLUS,
                                         {this, [this, price] {
                                              core()->trackPurchase(TrackingEvents::GOLD_ACCOUNT_PLUS, price);
                                              core()->questCtrl()->solveStepQuest(QuestSteps::PLUS_BOUGHT);
                                              updateScreen();
                                              ShopOffers::announceAccounts();
                                          }});
}
