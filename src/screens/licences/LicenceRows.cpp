/*
 * Builds the rows of the licence screens: a bidder in an auction, an offer to come and a licence
 * held. Each row fills its template in the constructor, except that a bidder's figures wait for
 * the player's card to arrive. The two licence rows own their countdown and end it in dispose()
 * before they let go of the licence data. What a bidder row reveals depends on whether the auction
 * is still active and whether the row is the player's own.
 */
#include "screens/licences/LicenceRows.h"

#include "base/GUIDUtil.h"
#include "manager/core/Core.h"
#include "manager/game/GameManager.h"
#include "manager/icons/ResourceUtil.h"
#include "manager/interfaces/SMSData.h"
#include "manager/licence/LicenceManager.h"
#include "manager/profile/MtxActionManager.h"
#include "manager/profile/ProfileManager.h"
#include "manager/vcard/VCard.h"
#include "screens/base/Popup.h"
#include "screens/overlay/SMSWidget.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/lang/Locale.h"
#include "utils/Utils.h"
#include "utils/timer/CountDown.h"

namespace {

CountDownFormat hoursWithSeconds() {
    return {.showSeconds = true, .format = CountDownFormat::FORMAT_HOURS};
}

} // namespace

namespace LicenceTexts {

std::string goodName(int good) {
    return Locale::translate("IDS_RESS_" + Utils::ndigits(good, 3));
}

void showLicence(FXElement& row, int good, int count, int bonus) {
    row.require("mMarkerGood")->setImage(ResourceUtil::getIconName(good));
    const std::string name = goodName(good);
    row.require("mTextGood")->setText(Locale::translate("IDS_NUMBER_OF_LICENCES", {Locale::number(count), name}));
    row.require("mTextEffect00")->setText(Locale::translate("IDS_BONUS_PER_WAGGON", {Locale::currency(bonus), name}));
}

} // namespace LicenceTexts

// A bidder

ContainerLicencesUsers::ContainerLicencesUsers(const FXScreen& screen, LicenceDataAuctionBidder bidder, bool active,
                                               bool winner)
    : TemplateRow(screen, TEMPLATE, {}), mBidder(std::move(bidder)), mActive(active), mWinner(winner) {
    setUpdatesEveryFrame(false);
}

// The nil id is ruled out, so that a bidder without an id doesn't pass for a player whose own id
// is nil as well.
bool ContainerLicencesUsers::isOwn() const {
    return mBidder.getID() == core()->profileManager()->getUserID() && mBidder.getID() != NIL_GUID;
}

// The request names onCard as its callback, and both use showsMoney() to decide between amount and
// prestige. The state behind it is set in the constructor, so the card asked for and the figure
// drawn agree.
VCardDescriptor ContainerLicencesUsers::getVCardObject() {
    VCardObject options;
    if (showsMoney()) {
        options.setShowMoney(true);
        options.setMoney(mBidder.amount());
    } else {
        options.setShowPrestige(true);
    }
    VCardObjectCorporation association;
    association.setExtraEmblemField(require("mImgAssociation"));
    VCardDescriptor request{mBidder.getID(), this, getContainer(), options, {this, &ContainerLicencesUsers::onCard}};
    request.corporation = {.containerFX = getContainer(), .vcardObject = association};
    return request;
}

// The amount comes from the bid, while the prestige is known only from the card, which is why the
// figure is filled in here.
void ContainerLicencesUsers::onCard(VCard& card, VCardRequest& /*request*/) {
    const bool money = showsMoney();
    require("mImgBar")->setVisible(true);
    const Ref<FXElement> figure = require("mTextPrestige");
    figure->setLiteralText(Locale::number(money ? mBidder.amount() : card.getPrestige()));
    figure->setVisible(true);
    require("mImgMoney")->setVisible(money);
    require("mImgIcon")->setVisible(!money);
    const Ref<FXElement> status = require("mImgStatus");
    // The player's own bid has no status icon while the auction runs. The winner flag counts only
    // once the auction has closed: an active bid shows the bid icon even if the flag is set.
    status->setVisible(!(isOwn() && mActive));
    status->setImage(mActive ? "Icons/IcoBid-64" : mWinner ? "Icons/IcoBidWon-64" : "Icons/IcoBidLost-64");
    require("mTextRanking")->setVisible(false);
}

// An auction to come

UpComingLicenceContainer::UpComingLicenceContainer(const FXScreen& screen, Ref<LicenceDataAuction> auction)
    : TemplateRow(screen, TEMPLATE, {}), mAuction(std::move(auction)) {
    setUpdatesEveryFrame(false);
    LicenceTexts::showLicence(*this, mAuction->getType(), mAuction->getAmount(), mAuction->getBonus());
    // A gold licence is bought outright and has no time to wait for, so the time display is hidden
    // and mCountDown stays null.
    if (mAuction->isGoldLicence()) {
        require("mTextLabelTime")->setVisible(false);
        require("mImgTime")->setVisible(false);
        require("mTextInstantPurchase")->setVisible(true);
    } else {
        mCountDown =
            make<CountDown>(mAuction->getDisplayTime(), require("mImgTime")->require("mLabel"), hoursWithSeconds());
    }
    updateCoupons();
    // This class handles no clicks itself; the data on both buttons tells the handler which good
    // is meant.
    for (const char* button : {"mBtCoupon", "mBtBuy"})
        require(button)->setData(Value::record({{"resourceType", mAuction->getType()}}));
    setVisible(true);
    // Read only when the row is built. Later calls of updateCoupons() change visibility and texts,
    // so they don't enable the button again.
    if (core()->gameManager()->isGameOver()) {
        const auto buy = require<FXButton>("mBtBuy");
        buy->setEnable(false);
        buy->setState(FXLayout::STATE_DISABLED);
        buy->setFixedState(true);
        buy->setClickable(false);
    }
}

// Can be called again whenever the number of coupons changes. Exactly one of the two buttons is
// visible: with 3 coupons the coupon button shows 3 and the price becomes 0; with none the buy
// button shows its action cost and the price is the auction's own.
void UpComingLicenceContainer::updateCoupons() {
    const int coupons = core()->profileManager()->getCouponLicence();
    const Ref<FXElement> buy = require("mBtBuy");
    const Ref<FXElement> coupon = require("mBtCoupon");
    const Ref<FXElement> price = require("mTextPrice");
    buy->setVisible(coupons <= 0);
    coupon->setVisible(coupons > 0);
    coupon->require("mCoupon")->setVisible(coupons > 0);
    if (coupons > 0) {
        coupon->require("mCoupon")->require("mIndicatorValue")->setLiteralText(Locale::number(coupons));
        price->setLiteralText(Locale::currency(0));
    } else {
        buy->require("mValue")->setLiteralText(
            Locale::number(MtxActionManager::getActionCosts(MtxActions::LICENCE_FAKE)));
        price->setLiteralText(Locale::currency(mAuction->getBasePriceFake()));
    }
}

// The countdown writes to a label inside this row, so it ends before the base class takes the row
// down.
void UpComingLicenceContainer::dispose() {
    mCountDown = kill(mCountDown);
    mAuction = nullptr;
    TemplateRow::dispose();
}

// A licence held

MyLicenceContainer::MyLicenceContainer(const FXScreen& screen, Ref<LicenceDataOwn> licence)
    : TemplateRow(screen, TEMPLATE, {}), mLicence(std::move(licence)) {
    setUpdatesEveryFrame(false);
    const int good = mLicence->getType();
    require("mMarkerGood")->setImage(ResourceUtil::getIconName(good));
    require("mTextGood")->setLiteralText(LicenceTexts::goodName(good));
    require("mTextPrice")->setLiteralText(Locale::currency(mLicence->getPrice()));
    require("mTextProfit")->setLiteralText(Locale::currency(mLicence->getIncome()));
    require("mTextEffect00")
        ->setText(Locale::translate("IDS_BONUS_PER_WAGGON",
                                    {Locale::currency(mLicence->getBonus()), LicenceTexts::goodName(good)}));
    mCountDown =
        make<CountDown>(mLicence->getDisplayTime(), require("mImgTime")->require("mLabel"), hoursWithSeconds());
    // Pressing the button only opens a confirmation; the licence is given back from the popup's OK
    // callback.
    registerEventListener(require("mBtReturnLicence"), FXButton::BUTTON_DOWN, {this, &MyLicenceContainer::askToReturn});
}

void MyLicenceContainer::askToReturn() {
    Popup::showPopup("IDS_MESSAGE_TEXT_RETURN_LICENCE", {.okCB = {this, &MyLicenceContainer::returnLicence},
                                                         .screenFile = Popup::CONFIRMATION,
                                                         .okLabel = "IDS_OK",
                                                         .cancelLabel = "IDS_CANCEL"});
}

// The licence is identified by its good alone. The callback is bound to core() and captures
// nothing of the row, because the row may already be gone when the server answers.
void MyLicenceContainer::returnLicence() {
    // Told only once the server has taken the licence back; the row goes with the redrawn list.
    core()->licenceManager()->deleteLicence(mLicence->getType(),
                                            {core(), [] {
                                                 // The notification is dropped if there is no widget
                                                 // to show it.
                                                 if (const auto notifications = core()->smsWidget())
                                                     notifications->addSMS(SMSData::NOTIFICATION_LICENCE_RETURN);
                                             }});
}

void MyLicenceContainer::dispose() {
    mCountDown = kill(mCountDown);
    mLicence = nullptr;
    TemplateRow::dispose();
}
