/*
 * Asks the player to confirm a spend of gold, or of a coupon, and then runs the caller's action.
 * showMTXPopup puts a single dialog on the chosen container or on the UI's root. Once the layout
 * has loaded, the price is worked out first, since the question's text and the choice of visible
 * button depend on it. A click on either button disables it, runs the action and closes the
 * dialog, and disposal clears the static pointers for the next one.
 */
#include "screens/mtx/MTXDialog.h"

#include "base/Numbers.h"
#include "manager/core/Core.h"
#include "manager/profile/AccountManager.h"
#include "manager/properties/IPropertyManager.h"
#include "screens/base/DirtyHackUI.h"
#include "screens/utils/SitterRightsHelper.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXText.h"
#include "system/UI/fxUI/FXUI.h"
#include "system/lang/Locale.h"

#include <algorithm>
#include <cmath>

namespace {

// Text size for the bonus engine's price; other prices keep the size set in the layout.
constexpr int BONUS_ENGINE_PRICE_SIZE = 26;
/// The panel's title bar above the body, and the gap and the footer below the question.
constexpr double PANEL_HEAD = 96;
// Added to PANEL_HEAD, this makes 256 units of panel height besides the question itself.
constexpr double PANEL_BELOW_QUESTION = 32 + 128;

// These ids take their price from the AccountManager, unless the dialog was opened for an event
// action.
constexpr int PRICED_AS_ACCOUNT[] = {MtxActions::PLUS_ACCOUNT, MtxActions::SCIENTIST_ACCOUNT,
                                     MtxActions::TRAIN_MAINTENANCE_ALL};
// For these ids the caller must pass the price in MTXData::mtx. An id in neither list is priced by
// MtxActionManager::getActionCosts, so a new action with a price of its own has to be added here.
constexpr int PRICED_BY_CALLER[] = {
    MtxActions::BUILDING_FINISH,         MtxActions::TRAIN_BOOST,          MtxActions::TRAIN_BUY_NEXT,
    MtxActions::TRAIN_MECHANIC,          MtxActions::TRAIN_CANCEL_WAIT,    MtxActions::SKIN,
    MtxActions::TENDERING_ACCEPT,        MtxActions::AVATAR_ITEM,          AccountManager::BUY_PLUS_ACC,
    AccountManager::BUY_STARTER_PACKAGE, AccountManager::BUY_BONUS_ENGINE, AccountManager::BUY_ERA_PACKAGE};

// Both pointers are weak, so they keep neither a closed dialog nor a closed container alive.
Weak<MTXDialog> sInstance;
Weak<FXElement> sPopupContainer;

Value worldConstant(std::string_view name) {
    return core()->propertyManager()->getConstProperty(name);
}

} // namespace

void MTXDialog::showMTXPopup(int id, const Callback<int>& successCB, const Callback<>& failCB, const MTXData& data,
                             bool coupon, bool isEventMtx) {
    Ref<FXElement> host = sPopupContainer.lock();
    // A container that is still referenced but already disposed can't show anything, so the root
    // takes its place.
    if (!host || host->isDisposed())
        host = FXUI::getInstance();
    // The open dialog keeps its own id, price and callbacks. The arguments of the new call are
    // dropped, and neither of its callbacks will run. If the container has changed meanwhile, the
    // dialog moves to the new one.
    if (const Ref<MTXDialog> open = sInstance.lock()) {
        if (open->parent() == host)
            host->setChildIndex(open, host->getNumChildren() - 1);
        else
            host->addChild(open);
        return;
    }
    const auto dialog = make<MTXDialog>(id, successCB, failCB, data, coupon, isEventMtx);
    // Recorded before it is added, so that a call made while it is being added finds this dialog
    // and doesn't create a second.
    sInstance = dialog;
    host->addChild(dialog);
}

// The setting lasts until the current dialog is disposed, which clears it; a later dialog needs a
// new call.
void MTXDialog::setPopupContainer(const Ref<FXElement>& container) {
    sPopupContainer = container;
}

MTXDialog::MTXDialog(int id, const Callback<int>& successCB, const Callback<>& failCB, MTXData data, bool coupon,
                     bool isEventMtx)
    : AbstractMTXDialog(id, successCB, failCB), mData(std::move(data)), mCoupon(coupon), mIsEventMtx(isEventMtx) {
    if (id == MtxActions::TRAIN_CANCEL_WAIT)
        requestAndLoad(sharedLayout("MTXDialog"), "Train", "cancelWaitCosts", {});
    else
        loadXML(sharedLayout("MTXDialog"));
}

void MTXDialog::onLoadComplete() {
    AbstractMTXDialog::onLoadComplete();
    // The price has to be stored before description() runs, because the texts quote mMTXCosts. The
    // panel is fitted after setText, because the fit measures the text.
    mMTXCosts = price();
    const auto info = require<FXText>("mTextInfo");
    info->setText(description());
    fitPanelToQuestion(*info);

    const Ref<FXElement> goldButton = require("mBtMTX");
    const Ref<FXElement> value = goldButton->require("mValue");
    value->setText(Locale::number(mMTXCosts));
    if (mMtxID == AccountManager::BUY_BONUS_ENGINE)
        value->setPropertyAndInvalidate("textsize", BONUS_ENGINE_PRICE_SIZE);
    // A price above 0 shows the gold button and a price of exactly 0 the coupon button. An item
    // that is free without a coupon is therefore confirmed with the coupon button too, under the
    // label from the layout.
    goldButton->setVisible(mMTXCosts > 0);
    const Ref<FXElement> couponButton = require("mBtMTXCoupon");
    couponButton->setVisible(mMTXCosts == 0);
    if (mCoupon) {
        require("mTextTitle")->setText("IDS_MTX_DIALOG_VOUCHER_TITLE");
        require("mImgIcon")->setImage("Icons/IcoCoupon-128");
        couponButton->setText("IDS_MTX_DIALOG_VOUCHER");
    }
    SitterRightsHelper::prepareForSitterMode(goldButton);
    SitterRightsHelper::prepareForSitterMode(couponButton);
}

/// The layout leaves room for a long question; a short one would leave a band above the button.
void MTXDialog::fitPanelToQuestion(const FXText& question) {
    const Ref<FXElement> panel = require("mImgPanel");
    const double fitted = PANEL_HEAD + DirtyHackUI::getTextHeight(question, question.rawWidth()) + PANEL_BELOW_QUESTION;
    // Rounded up so that a fraction of a unit isn't cut off, and capped so that the panel never
    // outgrows its layout. A question 50.2 high needs 96 + 50.2 + 160 = 306.2 and gets 307; in a
    // panel laid out at 300 it stays at 300.
    panel->setHeight(std::min(panel->rawHeight(), std::ceil(fitted)));
}

// The order of the checks matters: a coupon makes the price 0 even for an id whose caller passed
// one. description() still reads the caller's mData.mtx to name the saving.
int MTXDialog::price() const {
    if (mCoupon)
        return 0;
    if (std::ranges::count(PRICED_BY_CALLER, mMtxID))
        return mData.mtx;
    if (std::ranges::count(PRICED_AS_ACCOUNT, mMtxID) && !mIsEventMtx)
        return core()->accountManager()->getAccountCosts(mMtxID, true);
    return MtxActionManager::getActionCosts(mMtxID);
}

std::string MTXDialog::description() const {
    const std::string gold = Locale::number(mMTXCosts);
    // A count of 0 or 1 takes the singular text, 2 or more the plural.
    const bool several = mData.count > 1;
    switch (mMtxID) {
    case MtxActions::SCIENTIST_ACCOUNT: {
        // Part of an hour is dropped: a duration of two and a half hours reads as 2. An event
        // action passes 0 hours.
        const int hours = mIsEventMtx ? 0 : core()->accountManager()->getAccountDuration(mMtxID) / SECONDS_PER_HOUR;
        return translate("IDS_HINT_SCIENTIST", {hours, worldConstant("mtx_scientist_bonus"), gold});
    }
    case MtxActions::BUILDING_FINISH:
        return translate("IDS_MESSAGE_TEXT_FINISH_EXTENSION");
    case MtxActions::SECOND_BUILDING:
        return translate("IDS_MESSAGE_TEXT_SECOND_BUILDING");
    case MtxActions::LICENCE_FAKE:
        if (mCoupon)
            return translate("IDS_MESSAGE_TEXT_FAKE_LICENCE_COUPON");
        return translate("IDS_MESSAGE_TEXT_FAKE_LICENCE", {Locale::currency(mData.costs), gold});
    case MtxActions::LOTTERY:
        return translate("IDS_MESSAGE_BUY_FORTUNE", {gold});
    case MtxActions::RAIL_FINISH:
        // A track under way was paid for when it was begun: only the gold remains to be asked.
        if (mData.money <= 0)
            return translate("IDS_IS_BEING_BUILT", {gold});
        return translate("IDS_MESSAGE_TEXT_COMPLETE_TRACK_MOB", {gold, Locale::currency(mData.money)});
    case MtxActions::TRAIN_BOOST:
        return translate(several ? "IDS_MESSAGE_TEXT_BOOST_TRAINS" : "IDS_MESSAGE_TEXT_BOOST_TRAIN",
                         {gold, Locale::speed(mData.boost)});
    case MtxActions::TRAIN_BUY_NEXT:
        return translate("IDS_MESSAGE_TEXT_BUY_TRAIN_MTX", {gold});
    case MtxActions::TRAIN_MAINTENANCE_ALL:
        return translate("IDS_MESSAGE_TEXT_ALL_MAINTENANCE", {Locale::currency(mData.costs), gold});
    case MtxActions::TRAIN_MECHANIC:
        return translate(several ? "IDS_MTX_TEXT_HIRE_MECHANICS" : "IDS_MTX_TEXT_HIRE_MECHANIC",
                         {gold, worldConstant("mtx_mechanic_duration")});
    case MtxActions::TRAIN_CANCEL_WAIT:
        return translate("IDS_CANCEL_WAIT_TEXT", {gold});
    case MtxActions::SKIN:
        return translate("IDS_MESSAGE_TEXT_BUY_SKIN", {mData.name, mData.trainName, gold});
    case MtxActions::TENDERING_ACCEPT:
        return translate("IDS_MESSAGE_TEXT_ASSIGN_BID");
    case MtxActions::PERSONALITY_SLOT:
        return translate("IDS_MESSAGE_TEXT_BUY_PERSONALITY_MTX");
    case MtxActions::AVATAR_ITEM:
        // With a coupon the question names the gold it saves, which the buy button shows beside the coupon; a free
        // item saves none.
        if (mCoupon && mData.mtx > 0)
            return translate("IDS_BUY_MTX_CLOTHES_COUPON", {Locale::number(mData.mtx)});
        return translate("IDS_BUY_MTX_CLOTHES", {gold});
    case MtxActions::LOTTERY_THREE:
        return translate("IDS_MESSAGE_BUY_FORTUNE_3", {gold});
    case MtxActions::CHANGE_NAME:
        return translate("IDS_CHANGE_NAME_CONFIRMATION_TEXT");
    case AccountManager::BUY_PLUS_ACC:
        return translate("IDS_HINT_PLUS_ACCOUNT");
    case AccountManager::BUY_STARTER_PACKAGE:
        return translate("IDS_HINT_STARTER_PACK");
    case AccountManager::BUY_BONUS_ENGINE:
        return mData.msg;
    case AccountManager::BUY_ERA_PACKAGE:
        return translate("IDS_SPECIAL_OFFER_TEXT");
    // An id without a text here gets an empty question, but the dialog still opens with its price
    // and buttons.
    default:
        return {};
    }
}

void MTXDialog::onButtonClick(FXButton& button) {
    const bool paysGold = button.name() == "mBtMTX";
    if (!paysGold && button.name() != "mBtMTXCoupon") {
        AbstractMTXDialog::onButtonClick(button);
        return;
    }
    // When the helper reports the click as handled, the dialog stays open with its button enabled
    // and no action runs.
    if (SitterRightsHelper::handleButtonClick(button))
        return;
    // Disabled before the action starts, so that a second tap can't run it again.
    button.setEnable(false);
    // The action may close the screen that hosts this dialog, and the dialog with it.
    const Callback<> close{this, &MTXDialog::dispose};
    if (paysGold) {
        handleMTX(close);
    } else {
        runAction();
        close();
    }
}

void MTXDialog::dispose() {
    // A dialog that isn't the recorded one leaves the pointers alone, so it can't clear those of
    // another.
    if (sInstance.get() == this) {
        sInstance = nullptr;
        sPopupContainer = nullptr;
    }
    AbstractMTXDialog::dispose();
}
