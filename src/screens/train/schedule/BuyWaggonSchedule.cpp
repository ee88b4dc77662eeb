/*
 * Lets the player order waggons of one type and tells the opener how it ended. Clicks change
 * mAmount, and updateDialog derives the price and the buttons from it, also when the player's
 * resources change. Confirming only hides the dialog: the purchase event then starts a reload of
 * the stock, after which the dialog closes and runs its callback, while a failure shows it again.
 * Because dispose empties both callbacks, whoever needs one copies it first.
 */
#include "screens/train/schedule/BuyWaggonSchedule.h"

#include "manager/core/Core.h"
#include "manager/core/CoreEvents.h"
#include "manager/core/MainZarventhal.h"
#include "manager/profile/ProfileManager.h"
#include "manager/properties/IPropertyManager.h"
#include "manager/train/TrainManager.h"
#include "manager/train/WaggonManager.h"
#include "region/trains/Train.h"
#include "screens/base/AbstractTab.h"
#include "screens/train/schedule/WaggonOfferView.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/lang/Locale.h"

#include <algorithm>

BuyWaggonSchedule::BuyWaggonSchedule(int good, int wanted, const Callback<>& onBought, const Callback<>& onCancelled,
                                     const std::string& trainID, const Ref<AbstractTab>& opener)
    : mTypeID(good), mWaggonNum(wanted), mOkCB(onBought), mNoCB(onCancelled), mOpener(opener),
      mFreeWaggons(core()->waggonManager()->getFreeWaggonAmount(good)),
      mMaxWaggons(core()->trainManager()->getTrain(trainID)->trainUpgrade()->maxNumWaggons()) {
    loadXML(sharedLayout("ConfirmationWaggons"));
}

void BuyWaggonSchedule::onLoadComplete() {
    Screen::onLoadComplete();
    WaggonOfferView::showQuestion(*this, mTypeID, mFreeWaggons > 0);
    // Starts with the wanted number, cut to what is affordable but at least 1. With 6 wanted, room
    // for 7, 400 in money and a price of 100, it starts at 4; with 50 in money it still shows 1,
    // and the confirm button then depends on the coupons.
    mAmount = std::max(std::min(mWaggonNum, affordableAmount()), 1);
    mCoupons = core()->profileManager()->getCouponWaggons();
    require("mCoupon")->setVisible(mCoupons > 0);
    require("mCoupon.mIndicatorValue")->setText(Locale::number(mCoupons));

    registerEventListener(core(), CoreEvents::EVENT_WAGGON_BOUGHT, {this, &BuyWaggonSchedule::onWaggonBought});
    registerEventListener(core(), CoreEvents::EVENT_RECOURCES_UPDATE, {this, &BuyWaggonSchedule::updateDialog});
    MainZarventhal::getInstance()->showMap(true);
    updateDialog();
}

int BuyWaggonSchedule::waggonPrice() const {
    return core()->propertyManager()->getProperty("const_factories", mTypeID)["waggonPrice"].toInt();
}

/// Up to what the train can pull, and without coupons.
int BuyWaggonSchedule::affordableAmount() const {
    const int missing = mMaxWaggons - core()->waggonManager()->getFreeWaggonAmount(mTypeID);
    // Raising the price to at least 1 avoids a division by zero.
    return std::min(missing, core()->profileManager()->getMoney() / std::max(waggonPrice(), 1));
}

bool BuyWaggonSchedule::canPayFor(int amount) const {
    // Coupons pay first: 3 waggons at 100 with 1 coupon need more than 200. Calculating in double
    // keeps large orders from overflowing an int.
    return core()->profileManager()->getMoney() > double(waggonPrice()) * (amount - mCoupons);
}

void BuyWaggonSchedule::updateDialog() {
    // With more coupons than waggons the difference is negative, so the shown price is held at 0.
    WaggonOfferView::showOrder(*this, mAmount, double(waggonPrice()) * std::max(mAmount - mCoupons, 0),
                               core()->profileManager()->getMoney());
    require("mBtConfirm")->setEnable(canPayFor(mAmount));
    // Tests the next amount rather than the present one, so the button goes off before the order
    // becomes too dear.
    require("mBtPlus")->setEnable(mAmount < mMaxWaggons && canPayFor(mAmount + 1));
    require("mBtMinus")->setEnable(mAmount > 1);
}

void BuyWaggonSchedule::onButtonClick(FXButton& button) {
    if (button.hasName("mBtConfirm")) {
        buy();
    } else if (button.hasName("mBtPlus")) {
        if (mAmount < mMaxWaggons && canPayFor(mAmount + 1))
            changeAmount(1);
    } else if (button.hasName("mBtMinus")) {
        if (mAmount > 1)
            changeAmount(-1);
    } else {
        // Any other button closes the dialog, but "mBtLogout" does so without telling the opener.
        // The callback is copied because dispose clears mNoCB.
        const Callback<> onCancelled = button.hasName("mBtLogout") ? Callback<>() : mNoCB;
        dispose();
        onCancelled();
    }
}

void BuyWaggonSchedule::changeAmount(int step) {
    mAmount += step;
    updateDialog();
}

void BuyWaggonSchedule::buy() {
    // The money may have gone since the button was last enabled.
    if (!canPayFor(mAmount))
        return;
    if (const Ref<AbstractTab> opener = mOpener.lock())
        opener->addPreloader();
    // Success is not reported through this call but through EVENT_WAGGON_BOUGHT. The dialog
    // therefore has to stay alive, merely hidden, to hear it or to return after a failure.
    core()->waggonManager()->buyWaggon(mTypeID, mAmount, {}, {this, &BuyWaggonSchedule::onBuyFailed});
    setVisible(false);
}

void BuyWaggonSchedule::onBuyFailed() {
    removeOpenerPreloader();
    setVisible(true);
}

void BuyWaggonSchedule::onWaggonBought() {
    core()->waggonManager()->reloadWaggonData({this, &BuyWaggonSchedule::onStockReloaded});
}

void BuyWaggonSchedule::onStockReloaded() {
    const Callback<> onBought = mOkCB;
    // The opener's spinner goes before the callback runs, as the callback may change the opener at
    // once.
    removeOpenerPreloader();
    dispose();
    onBought();
}

void BuyWaggonSchedule::removeOpenerPreloader() const {
    if (const Ref<AbstractTab> opener = mOpener.lock(); opener && !opener->isClosing())
        opener->removePreloader();
}

void BuyWaggonSchedule::dispose() {
    mOkCB = {};
    mNoCB = {};
    Screen::dispose();
}
