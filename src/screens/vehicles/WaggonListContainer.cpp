/*
 * Turns the stepper's value into a trade of one good: above 0 is a purchase, below 0 a sale. Each
 * valid move recomputes the price, tells the page by events whether the trade can be offered, and
 * sets the confirm button. A confirmed trade is booked into the row's own counts at once, and a
 * failed one reads them from the waggon manager again.
 */
#include "screens/vehicles/WaggonListContainer.h"

#include "base/Numbers.h"
#include "base/Palette.h"
#include "enums/vestrel/EffectTypes.h"
#include "enums/vestrel/SitterRights.h"
#include "manager/core/Core.h"
#include "manager/profile/ProfileManager.h"
#include "manager/properties/IPropertyManager.h"
#include "manager/station/BuildingManager.h"
#include "manager/train/WaggonManager.h"
#include "manager/train/waggonData.h"
#include "rules/WaggonRules.h"
#include "screens/base/Popup.h"
#include "screens/controls/ValueControl.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXScreen.h"
#include "system/lang/Locale.h"
#include "utils/Utils.h"

namespace {

/// The palette's tones for money on paper: what is spent, and what comes in.
constexpr std::uint32_t COST_COLOR = palette::BAD;
constexpr std::uint32_t PROCEEDS_COLOR = palette::GOOD;

} // namespace

WaggonListContainer::WaggonListContainer(const FXScreen& host, int typeID, int amount, int idleWagons)
    : WaggonRowView(host, typeID), mAmount(amount), mIdleWagons(idleWagons),
      mWaggonPrice(core()->propertyManager()->getProperty("const_factories", typeID)["waggonPrice"].toInt()) {
    mVC = make<ValueControl>(stepper(), 0, MAX_WAGGON_TRADE, 1, 0);
    registerEventListener(mVC, ValueControl::VALUE_CHANGED, {this, &WaggonListContainer::onStepperChange});
    registerEventListener(mBtOK, FXButton::BUTTON_UP, {this, &WaggonListContainer::onConfirm});
    // Needs the stepper made above. The events it sends from here do not reach the page, which
    // registers its listeners after construction.
    updateView();
}

WaggonListContainer::~WaggonListContainer() = default;

void WaggonListContainer::updateView() {
    mBuyNum = 0;
    mPrice = 0;
    showAmount(mAmount);

    // Only free waggons can be sold: with 4 free, the stepper goes down to -4.
    mVC->setRange(-mIdleWagons, MAX_WAGGON_TRADE);
    mVC->enable(true);
    mVC->setValue(0);
    // mBuyNum is already 0 here, so this disables the confirm button and reports the row at rest.
    updateControlStatus();
    updatePrice(false);

    std::string name = translate("IDS_RESS_" + Utils::ndigits(getWaggonType(), 3));
    if (mIdleWagons > 0)
        name += " (" + translate("IDS_UNUSED") + std::to_string(mIdleWagons) + ")";
    showName(name);
}

void WaggonListContainer::onStepperChange() {
    if (mVC->isValid())
        updatePrice(true);
}

void WaggonListContainer::updatePrice(bool isStepperChange) {
    mBuyNum = toInt32(mVC->getValue());
    const int coupons = core()->profileManager()->getCouponWaggons();
    mPrice = static_cast<int>(waggonTradePrice(mWaggonPrice, mBuyNum, coupons));
    // The coupon mark needs a purchase whose price has come down to 0 while the player holds
    // coupons.
    require("mBtOK.mCoupon")->setVisible(mBuyNum > 0 && mPrice == 0 && coupons > 0);

    const Ref<FXElement> forbidden = require("mBtOK.mForbidden");
    forbidden->setVisible(mBuyNum < 0 && !maySell());
    // The sign is turned for display: a cost of 500 is shown as -500, and proceeds of 300, held as
    // -300, as 300.
    showCosts(mBuyNum == 0 ? "" : Locale::currency(-mPrice), mBuyNum > 0 ? COST_COLOR : PROCEEDS_COLOR);

    // Back at 0, the row sends STATUS_PENDING first and then, from updateControlStatus,
    // STATUS_AT_REST. This order leaves the other rows unlocked at the end.
    if (isStepperChange) {
        dispatchStatus(STATUS_PENDING);
        updateControlStatus();
    }
}

bool WaggonListContainer::isTooDear() const {
    return mBuyNum > 0 && mPrice > core()->profileManager()->getMoney();
}

// Compares the proceeds with the room left under the limit: with a limit of 1000 and money of 900
// there is room for 100, so 150 is too much and 100 still fits.
bool WaggonListContainer::isTooRich() const {
    const int money = core()->profileManager()->getMoney();
    return mBuyNum < 0 && -mPrice > core()->effectManager()->getEffect(EffectTypes::MAX_MONEY) - money;
}

// A value of 0 is reported as COULD_BUY, which clears the page's hint.
void WaggonListContainer::updateControlStatus() {
    if (isTooDear() || isTooRich())
        dispatchEvent(isTooDear() ? DO_NOT_BUY : DO_NOT_SELL, Value::record({{"type", isTooDear() ? 1 : -1}}));
    else
        dispatchEvent(mBuyNum < 0 ? COULD_SELL : COULD_BUY);
    // What the player cannot pay, and proceeds that the bank would not take, are not offered: the hint says why.
    mBtOK->setEnable(mayConfirm());
    if (mBuyNum == 0)
        dispatchStatus(STATUS_AT_REST);
}

void WaggonListContainer::dispatchStatus(int status) {
    dispatchEvent(STATUS_EVENT, Value::record({{"target", this}, {"status", status}}));
}

// Unlocking alone does not enable the button: mayConfirm still wants a value other than 0 that
// passes both money checks.
void WaggonListContainer::statusHandle(bool enable) {
    mVC->enable(enable);
    mBtOK->setEnable(enable && mayConfirm());
    require("mBtOK.mCoupon")->setVisible(false);
}

// Sitter rights are not asked here. For a sale without the right the button stays enabled, and
// onConfirm answers the tap with a popup.
bool WaggonListContainer::mayConfirm() const {
    return mBuyNum != 0 && !isTooDear() && !isTooRich();
}

bool WaggonListContainer::maySell() {
    return !core()->isSitterMode() || core()->hasSitterRights(SitterRights::SELL_TRAINS_WAGGONS);
}

void WaggonListContainer::onConfirm() {
    const Ref<WaggonManager> waggons = core()->waggonManager();
    if (mBuyNum > 0) {
        if (mPrice > core()->profileManager()->getMoney())
            return Popup::showPopup("IDS_MESSAGE_TEXT_NO_MONEY");
        waggons->buyWaggon(getWaggonType(), mBuyNum, {}, {this, &WaggonListContainer::onTradeFailed});
    } else if (mBuyNum < 0) {
        if (!maySell())
            return Popup::showPopup("IDS_MESSAGE_TEXT_NO_RIGHTS_FOR_SITTER");
        waggons->sellWaggon(getWaggonType(), -mBuyNum, {}, {this, &WaggonListContainer::onTradeFailed});
    }
    // mBuyNum is negative in a sale: 10 owned with 4 free and a value of -3 become 7 and 1, while
    // the manager was given 3. This has to precede updateView, which sets mBuyNum to 0.
    mAmount += mBuyNum;
    mIdleWagons += mBuyNum;
    updateView();
    dispatchStatus(STATUS_AT_REST);
}

/// The stock was left as it was, so the row shows it again.
void WaggonListContainer::onTradeFailed() {
    // The manager's counts replace the ones booked in advance by onConfirm.
    const auto& stock = core()->waggonManager()->getWaggons();
    if (const auto found = stock.find(getWaggonType()); found != stock.end()) {
        mAmount = found->second->getAmount();
        mIdleWagons = found->second->getFree();
    }
    updateView();
}

void WaggonListContainer::dispose() {
    mVC = kill(mVC);
    WaggonRowView::dispose();
}
