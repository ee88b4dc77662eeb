/*
 * Builds one row from an UpgradeEntry and reports the clicks on it. onCreate() makes the template
 * instance first, since the texts and the check box are looked up in mContainer, and adds it as a
 * child at the end. A click flips mSelected, lets the base class handle the coupon and sends an
 * event without data, so a listener has to read the row's getters or pass the rows to
 * installText().
 */
#include "screens/train/upgrades/TrainUpgradeContainer.h"

#include "base/Numbers.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXLibrary.h"
#include "system/lang/Locale.h"

#include <algorithm>

TrainUpgradeContainer::TrainUpgradeContainer(const Ref<FXLibrary>& library, const UpgradeEntry& data,
                                             ICouponScreen* parentScreen, bool doHandleFreeCoupon)
    : AbstractUpgradeContainer(library, parentScreen, doHandleFreeCoupon), mEntry(data) {}

void TrainUpgradeContainer::onCreate() {
    AbstractUpgradeContainer::onCreate();
    const char* look = mEntry.buildIn ? "tUIContainerInstalledUpgrade" : "tUIContainerUpgrade";
    mContainer = getLibrary()->getTemplate(look)->createInstance();
    setProperty(PROPERTY_WIDTH, mContainer->getProperty(PROPERTY_WIDTH));
    setHeight(mContainer->height());

    const double cost = mEntry.upgrade["cost"].toInt();
    // The discount is taken off in floating point and the result is converted once: 200 at 25
    // percent gives 150. costConst() goes on returning this value whatever setPrice() is given
    // later.
    mBasePrice = toInt32(cost - cost * (mEntry.discountPercent / 100.0));
    setPrice(mBasePrice);
    showUpgrade();

    // An installed row gets neither a listener nor a lock, so clicks do not change its mSelected.
    if (mEntry.buildIn)
        mContainer->require("mImgCheckBought")->setVisible(true);
    else if (mEntry.isResearched)
        registerEventListener(mContainer->require("mCheckUpgrade"), FXButton::BUTTON_UP,
                              {this, &TrainUpgradeContainer::onUpgradeActivate});
    else
        lock(*mContainer->require<FXButton>("mCheckUpgrade"));
    addChild(mContainer);
}

void TrainUpgradeContainer::showUpgrade() {
    mContainer->require("mTextUpgradeName")->setText("IDS_TECH_NAME_" + std::to_string(getID()));
    mContainer->require("mTextCosts")->setText(Locale::currency(mBasePrice));
    if (const std::string figure = figureName(mEntry.upgrade["type"].toInt()); !figure.empty())
        mContainer->require("mTextLabelProperties")->setText(figure);
    showEffect(mEntry.upgrade);
}

void TrainUpgradeContainer::onUpgradeActivate() {
    mSelected = !mSelected;
    handleFreeCoupon();
    dispatchEvent(UPDATE_EVENT);
}

std::string TrainUpgradeContainer::installText(std::span<const Ref<TrainUpgradeContainer>> rows) {
    int price = 0;
    bool ticked = false;
    // Ticks are tracked apart from the sum, because ticked rows can cost 0 together. Rows of 100,
    // 200 and 300 with the last two ticked give 500.
    for (const Ref<TrainUpgradeContainer>& row : rows) {
        ticked = ticked || row->isSelected();
        price += row->isSelected() ? row->getPrice() : 0;
    }
    if (ticked)
        return translate("IDS_UPGRADE_VALUE", {Locale::currency(price)});
    // Nothing ticked has no price yet.
    const bool allInstalled = !rows.empty() && std::ranges::all_of(rows, &TrainUpgradeContainer::isInstalled);
    // all_of holds for an empty list, so without the empty() test a list with no rows would read
    // as fully installed.
    return translate(allInstalled ? "IDS_UPGRADES_ALL_INSTALLED" : "IDS_PLEASE_SELECT");
}
