/*
 * Lets the player choose a number of tokens for one location, shows what they cost and orders
 * them. Each change of the stepper redraws the price, the button opens the payment popup, and its
 * confirmation sends the server call. The answer goes to the caller's callback before the screen
 * is killed.
 */
#include "screens/factory/InstantLoading.h"

#include "base/Numbers.h"
#include "manager/core/Core.h"
#include "manager/profile/ProfileManager.h"
#include "screens/controls/ValueControl.h"
#include "screens/mtx/MTXDialog.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/lang/Locale.h"

#include <algorithm>

namespace {

constexpr int MAX_TOKEN_ORDER = 1000;

int goldForTokens(int tokens) {
    return tokens * MtxActionManager::getActionCosts(MtxActions::TRAIN_CANCEL_WAIT);
}

} // namespace

InstantLoading::InstantLoading(std::string locationID, Callback<int> onBought)
    : mLocationID(std::move(locationID)), mOnBought(std::move(onBought)) {
    loadXML(sharedLayout("InstantLoading"));
}

InstantLoading::~InstantLoading() = default;

void InstantLoading::showHeldTokens(FXElement& details, int count) {
    constexpr int TOKEN_ROW_HEIGHT = 88;
    const Ref<FXElement> group = details.require("mGroupInstantLoading");
    group->setVisible(count > 0);
    group->setHeight(count > 0 ? TOKEN_ROW_HEIGHT : 0);
    group->require("mTextInstantLoading")->setText(std::to_string(count));
}

void InstantLoading::onLoadComplete() {
    Screen::onLoadComplete();
    mValueControl = make<ValueControl>(require("mStepperAmount"), 1, MAX_TOKEN_ORDER, 1, 1);
    mValueControl->addEventListener(ValueControl::VALUE_CHANGED, {this, &InstantLoading::showPrice});
    mValueControl->enable(true);
    // Called once by hand so that the price and the coupon mark are filled before the stepper
    // first changes.
    showPrice();
}

int InstantLoading::amount() const {
    return toInt32(mValueControl->getValue());
}

void InstantLoading::showPrice() {
    require("mBtInstantLoading.mValue")->setText(Locale::number(goldForTokens(amount())));
    // The price above covers the whole amount; coupons count only here and in askForGold(). With 5
    // coupons and an amount of 3 the mark reads 2, and from an amount of 5 on it is hidden.
    const int couponsLeft = core()->profileManager()->getCouponInstantLoading() - amount();
    const auto mark = require("mBtInstantLoading.mCoupon");
    mark->setVisible(couponsLeft > 0);
    mark->require("mIndicatorValue")->setText(std::to_string(couponsLeft));
}

void InstantLoading::onButtonClick(FXButton& button) {
    if (button.hasName("mBtInstantLoading"))
        askForGold();
    Screen::onButtonClick(button);
}

void InstantLoading::askForGold() {
    const int tokens = amount();
    // For 10 tokens and 4 coupons, 6 remain to be paid; with 12 coupons the lower bound keeps this
    // at 0. buy() still gets all 10, fixed now, so moving the stepper later does not change the
    // order.
    const int unpaid = std::max(0, tokens - core()->profileManager()->getCouponInstantLoading());
    MTXDialog::showMTXPopup(MtxActions::TRAIN_CANCEL_WAIT, {this, [this, tokens] { buy(tokens); }}, {},
                            {.mtx = goldForTokens(unpaid)}, unpaid == 0);
}

void InstantLoading::buy(int tokens) {
    serverCall("Location", "AddInstantLoadingToken", {mLocationID, tokens}, {this, &InstantLoading::onAnswer});
}

void InstantLoading::onAnswer(const DataObject& answer) {
    mOnBought(answer.value.toInt());
    kill(Ref(this));
}

void InstantLoading::dispose() {
    mValueControl = kill(mValueControl);
    mOnBought = {};
    Screen::dispose();
}
