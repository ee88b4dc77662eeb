/*
 * Handles what upgrade rows have in common: their price, the free coupon they borrow, and the
 * display of an upgrade's effect. A derived row sets mContainer and mSelected and calls
 * handleFreeCoupon after a selection change, which moves a coupon between row and host and adjusts
 * the price. A borrowed coupon leaves the row by deselection, by disposal, or by the host's
 * success event, and only the last does not return it.
 */
#include "screens/train/upgrades/AbstractUpgradeContainer.h"

#include "enums/vestrel/UpgradeTypes.h"
#include "manager/train/TrainUtils.h"
#include "screens/train/upgrades/ICouponScreen.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/lang/Locale.h"

// The host is cast across to EventDispatcher so that it can be held weakly and listened to. A null
// host, or one that is no EventDispatcher, leaves the row without a host.
AbstractUpgradeContainer::AbstractUpgradeContainer(const Ref<FXLibrary>& library, ICouponScreen* parentScreen,
                                                   bool doHandleFreeCoupon)
    : FXElement(library), mParentScreen(Ref(dynamic_cast<EventDispatcher*>(parentScreen))),
      mDoHandleFreeCoupon(doHandleFreeCoupon) {}

void AbstractUpgradeContainer::onCreate() {
    FXElement::onCreate();
    // Only the flag and mark are cleared, because a spent coupon must not go back to the host when
    // the row is disposed.
    if (const Ref<EventDispatcher> screen = mParentScreen.lock())
        registerEventListener(screen, EVENT_UPGRADE_SET_SUCCESS, {this, [this] { setUseCoupon(false); }});
}

std::string AbstractUpgradeContainer::figureName(int type) {
    switch (type) {
    case UpgradeTypes::POWER:
        return "IDS_POWER";
    case UpgradeTypes::SPEED:
        return "IDS_SPEED";
    case UpgradeTypes::RELIABILITY:
        return "IDS_RELIABILITY";
    case UpgradeTypes::ACCELERATION:
        return "IDS_ACCELERATION";
    default:
        return {};
    }
}

// Casts back on each call and yields null without a host, so callers must test the result.
ICouponScreen* AbstractUpgradeContainer::host() const {
    return dynamic_cast<ICouponScreen*>(mParentScreen.get());
}

void AbstractUpgradeContainer::handleFreeCoupon() {
    ICouponScreen* lender = host();
    // A selected row that already holds a coupon stops here; otherwise a repeated call would take
    // a second one.
    if (!mDoHandleFreeCoupon || !lender || (mSelected && mUsingFreeCoupon))
        return;
    // With one coupon left and two rows costing 500 each, the first pick takes it and costs 0, and
    // the second costs 500. Deselecting the first returns the coupon and restores its 500, but the
    // second keeps its price until its own selection changes.
    const bool takesCoupon = mSelected && lender->couponsCount() > 0;
    if (takesCoupon)
        lender->takeCoupon();
    else if (mUsingFreeCoupon)
        lender->returnCoupon();
    setPrice(takesCoupon ? 0 : costConst());
    setUseCoupon(takesCoupon);
}

// The price is stored even if the layout has no label for it.
void AbstractUpgradeContainer::setPrice(int price) {
    mPrice = price;
    if (const Ref<FXElement> text = mContainer->searchElementByName("mTextUpdatePrice"))
        text->setText(Locale::number(price));
}

void AbstractUpgradeContainer::setUseCoupon(bool use) {
    mUsingFreeCoupon = use;
    if (const Ref<FXElement> mark = mContainer->searchElementByName("mCoupon"))
        mark->setVisible(use);
}

// A type without an icon keeps the text already in the layout, with the sign put in front. For
// POWER with effect 40 and sign "+", the text becomes "+40"; speed and reliability are formatted
// by Locale.
void AbstractUpgradeContainer::showEffect(const Value& upgrade, std::string_view sign) {
    const int type = upgrade["type"].toInt();
    const int effect = upgrade["effect"].toInt();
    const Ref<FXElement> text = mContainer->require("mTextProperties");
    std::string amount = text->text();
    if (const auto icon = TrainUtils::ICONS.find(type); icon != TrainUtils::ICONS.end()) {
        mContainer->require("mImgUpgrade")->setImage(icon->second);
        amount = type == UpgradeTypes::SPEED         ? Locale::speed(effect)
                 : type == UpgradeTypes::RELIABILITY ? Locale::percentage(effect)
                                                     : std::to_string(effect);
    }
    text->setText(std::string(sign) + amount);
}

void AbstractUpgradeContainer::lock(FXButton& checkBox) {
    checkBox.setState(FXLayout::STATE_DISABLED);
    checkBox.setFixedState(true);
    checkBox.setEnable(false);
}

void AbstractUpgradeContainer::dispose() {
    // The coupon goes back before mParentScreen is cleared, as host() needs it. Exchanging the
    // flag prevents a second dispose from returning the same coupon twice.
    if (ICouponScreen* lender = host(); lender && std::exchange(mUsingFreeCoupon, false))
        lender->returnCoupon();
    mParentScreen = nullptr;
    mContainer = kill(mContainer);
    FXElement::dispose();
}
