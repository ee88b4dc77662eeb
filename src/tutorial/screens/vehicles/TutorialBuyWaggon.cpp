#include "tutorial/screens/vehicles/TutorialBuyWaggon.h"

#include "manager/properties/IPropertyManager.h"
#include "screens/train/schedule/WaggonOfferView.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/lang/Locale.h"
#include "tutorial/manager/TutorialAccount.h"
#include "tutorial/manager/TutorialCore.h"

#include <algorithm>

namespace {

/// In layout units: the bars at the top of the screen that an upright question stands below.
constexpr double TOP_ROOM = 104;

void showLook(FXElement& button, bool enabled) {
    button.setFixedState(false);
    button.setState(enabled ? "default" : "disabled");
    button.setFixedState(!enabled);
}

} // namespace

int TutorialBuyWaggon::affordableAmount(int pull, int free, int price, int money) {
    const int missing = pull - free;
    if (double(missing) * price < money)
        return std::min(missing, pull);
    int number = price > 0 ? money / price : missing;
    if (number + free > pull)
        number = missing;
    return std::min(number, pull);
}

TutorialBuyWaggon::TutorialBuyWaggon(int typeID, int amount, int freeAmount, int trainCanpull,
                                     const Callback<int>& okCB, const Callback<>& noCB, std::string trainID)
    : mTypeID(typeID), mWaggonNum(amount), mFreeWaggons(freeAmount), mMaxWaggons(trainCanpull), mOkCB(okCB),
      mNoCB(noCB), mTrainID(std::move(trainID)) {
    loadXML(sharedLayout("ConfirmationWaggons"));
}

int TutorialBuyWaggon::waggonPrice() const {
    const Ref<TutorialCore> tutorial = TutorialCore::existing();
    return tutorial ? tutorial->propertyManager()->getProperty("const_factories", mTypeID)["waggonPrice"].toInt() : 0;
}

int TutorialBuyWaggon::money() const {
    const Ref<TutorialCore> tutorial = TutorialCore::existing();
    return tutorial && tutorial->tutorialAccount() ? tutorial->tutorialAccount()->money() : 0;
}

void TutorialBuyWaggon::onLoadComplete() {
    TutorialScreen::onLoadComplete();
    WaggonOfferView::showQuestion(*this, mTypeID, mFreeWaggons > 0);
    // Coupons are the running game's.
    if (const Ref<FXElement> coupon = searchElementByName("mCoupon"))
        coupon->setVisible(false);
    mAmount = std::max(std::min(affordableAmount(mMaxWaggons, mFreeWaggons, waggonPrice(), money()), mWaggonNum), 1);
    updateStepperLooks();
    mLoaded = true;
    // The train's capacity fixes the number.
    require("mBtMinus")->setEnable(false);
    require("mBtPlus")->setEnable(false);
    showPrice();
    updateScreen();
    keepFootFree();
}

void TutorialBuyWaggon::keepFootFree() {
    // Upright, the question stands high, just below the bars, so that the conductor keeps his place and his words
    // at the foot of the screen beneath it.
    const Ref<FXElement> panel = searchElementByName("mImgPanel");
    if (!isPortrait() || !panel)
        return;
    calc();
    panel->calc();
    const double scale = panel->getAbsoluteScaleY();
    const double top = (panel->getAbsoluteY() - getAbsoluteY()) / (scale > 0 ? scale : 1);
    if (top > TOP_ROOM)
        panel->setY(panel->y() - (top - TOP_ROOM));
}

void TutorialBuyWaggon::showPrice() {
    WaggonOfferView::showOrder(*this, mAmount, double(waggonPrice()) * mAmount, money());
}

void TutorialBuyWaggon::updateDialog() {
    updateScreen();
    updateStepperLooks();
}

void TutorialBuyWaggon::updateScreen(const Value&) {
    require("mTextBalance")->setText(Locale::currency(money()));
    // The button stays enabled, so that the arrow can point at it; a tap while the money is short does nothing.
    showLook(*require("mBtConfirm"), canPay(mAmount, waggonPrice(), money()));
}

void TutorialBuyWaggon::updateStepperLooks() {
    const bool canAddOne = canPay(mAmount + 1, waggonPrice(), money()) && mAmount != mMaxWaggons;
    // While the train's capacity fixes the number, neither button looks as if it could change it.
    const Ref<FXElement> plus = require("mBtPlus");
    const Ref<FXElement> minus = require("mBtMinus");
    showLook(*plus, canAddOne && plus->enabled());
    showLook(*minus, mAmount > 1 && minus->enabled());
}

void TutorialBuyWaggon::update(double delta) {
    if (mLoaded && !isClosing())
        updateStepperLooks();
    TutorialScreen::update(delta);
}

void TutorialBuyWaggon::changeAmount(int step) {
    const int wanted = mAmount + step;
    if (step > 0 && (!canPay(wanted, waggonPrice(), money()) || wanted > mMaxWaggons))
        return;
    if (step < 0 && mAmount <= 1)
        return;
    mAmount = wanted;
    showPrice();
    updateStepperLooks();
}

void TutorialBuyWaggon::onButtonClick(FXButton& button) {
    if (button.hasName("mBtConfirm")) {
        if (!canPay(mAmount, waggonPrice(), money()))
            return;
        const Callback<int> onBought = std::exchange(mOkCB, {});
        const int bought = mAmount;
        TutorialScreen::onButtonClick(button);
        mNoCB = {};
        onBought(bought);
        if (!isClosing())
            dispose();
    } else if (button.hasName("mBtLogout")) {
        mOkCB = {};
        mNoCB = {};
        reportToTutorial(button);
        if (!isClosing())
            dispose();
    } else if (button.hasName("mBtPlus") || button.hasName("mBtMinus")) {
        changeAmount(button.hasName("mBtPlus") ? 1 : -1);
        reportToTutorial(button);
    } else {
        // A close: the stop is not planned, and no lesson waits for it.
        const Callback<> onCancelled = std::exchange(mNoCB, {});
        mOkCB = {};
        if (!isClosing())
            dispose();
        onCancelled();
    }
}

void TutorialBuyWaggon::dispose() {
    if (isClosing())
        return;
    mLoaded = false;
    mOkCB = {};
    mNoCB = {};
    TutorialScreen::dispose();
}
