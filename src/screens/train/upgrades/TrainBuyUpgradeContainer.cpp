/*
 * Drives an upgrade cell that the host has already built, from the tech's constant row to the
 * events of its check box. onCreate() settles the price first, then whether the cell is open,
 * locked or built in; a cell that is not researched gets no click listener. Clicks and
 * forceSelectionEvent() share one path: set mSelected, let the base class handle the coupon, then
 * dispatch a record of the selection.
 */
#include "screens/train/upgrades/TrainBuyUpgradeContainer.h"

#include "base/Numbers.h"
#include "manager/core/Core.h"
#include "manager/train/ItemIDUtil.h"
#include "manager/train/TechManager.h"
#include "manager/train/TrainManager.h"
#include "region/trains/Train.h"
#include "screens/train/TrainDiscounts.h"
#include "system/UI/fxUI/FXCheckBox.h"

#include <algorithm>

TrainBuyUpgradeContainer::TrainBuyUpgradeContainer(const Ref<FXElement>& element, int techID, UpgradeTarget tech,
                                                   ICouponScreen* parentScreen, bool doHandleFreeCoupon)
    : AbstractUpgradeContainer({}, parentScreen, doHandleFreeCoupon), mTechID(techID), mTarget(std::move(tech)),
      mConstData(ItemIDUtil::getConstData(techID)) {
    mContainer = element;
}

void TrainBuyUpgradeContainer::onCreate() {
    AbstractUpgradeContainer::onCreate();
    const std::optional<int> discount = TrainDiscounts::upgrades();
    const int cost = mConstData["cost"].toInt();
    // The discount is rounded, not the price: a cost of 250 at 25 percent gives 62.5, rounded up
    // to 63, so the price is 187. Without a discount the cost stays as it is.
    mConstCost = cost - toInt32(roundHalfUp(cost * (discount.value_or(0) / 100.0)));
    setPrice(mConstCost);
    showEffect(mConstData, "+");

    mResearched = core()->techManager()->isTechnologyResearched(mTechID);
    if (mResearched) {
        mContainer->require("mDiscount")->setVisible(discount.has_value());
        registerEventListener(checkBox(), FXButton::BUTTON_UP, {this, &TrainBuyUpgradeContainer::onUpgradeActivate});
    } else {
        lock(*checkBox());
    }

    // A train's ID wins over a type: with both given, buildIn alone decides.
    const bool isForType = mTarget.trainType != 0 && mTarget.trainID.empty();
    mAlreadyBuiltIn = mTarget.buildIn || (isForType && isOnEveryTrainOfType());
    if (mAlreadyBuiltIn)
        showBuiltIn();
}

Ref<FXCheckBox> TrainBuyUpgradeContainer::checkBox() const {
    return mContainer->require<FXCheckBox>("mCheckUpgrade");
}

// True for a type without trains as well, since all_of holds for an empty list.
bool TrainBuyUpgradeContainer::isOnEveryTrainOfType() const {
    return std::ranges::all_of(core()->trainManager()->getTrainsByType(mTarget.trainType),
                               [this](const Ref<Train>& train) { return train->trainUpgrade()->isInstalled(mTechID); });
}

void TrainBuyUpgradeContainer::showBuiltIn() {
    const Ref<FXCheckBox> box = checkBox();
    box->setPressed(true);
    lock(*box);
    box->setClickable(false);
    box->require("mImgFakeCheck")->setVisible(true);
}

void TrainBuyUpgradeContainer::onUpgradeActivate() {
    mSelected = !mSelected;
    // The coupon comes before the event, because describeSelection() reads price() at that moment.
    handleFreeCoupon();
    dispatchEvent(UPDATE_EVENT, describeSelection().set("container", this));
}

// KEEP leaves mSelected alone but still refreshes the check box. The coupon is handled even with
// noDispatch; just the event is left out.
void TrainBuyUpgradeContainer::forceSelectionEvent(Selection selected, bool noDispatch) {
    if (selected != KEEP)
        mSelected = selected == SELECT;
    checkBox()->setButtonState(mSelected);
    handleFreeCoupon();
    if (!noDispatch)
        dispatchEvent(UPDATE_EVENT, describeSelection());
}

Value TrainBuyUpgradeContainer::describeSelection() const {
    return Value::record(
        {{"techID", mTechID}, {"trainID", mTarget.trainID}, {"trainType", mTarget.trainType}, {"price", price()}});
}
