/*
 * Shows the current auction with its countdown, bidders and bid stepper, and sends the player's
 * bids. setCurrentLicence takes the auction from the licence manager into mCurrentLicence;
 * setCurrentBidders and checkBidButtons then read that member, so it has to run before them when
 * the auction may have changed. Model events, a repeating delayed poll and the answer to a bid
 * each rerun just the steps they affect. Money comes through money(), which prefers the amount of
 * the latest profile update. After dispose the element references are null, and mIsDisposed turns
 * late calls away.
 */
#include "screens/licences/LicencesTabAuction.h"

#include "base/GUIDUtil.h"
#include "enums/vestrel/BuildingTypes.h"
#include "enums/vestrel/ResourceTypes.h"
#include "enums/vestrel/SitterRights.h"
#include "manager/core/Core.h"
#include "manager/core/CoreEvents.h"
#include "manager/interfaces/SMSData.h"
#include "manager/licence/LicenceManager.h"
#include "manager/options/OptionTypes.h"
#include "manager/options/OptionsManager.h"
#include "manager/profile/ProfileManager.h"
#include "manager/vcard/VCardManager.h"
#include "screens/controls/ValueControl.h"
#include "screens/licences/LicenceRows.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "screens/overlay/FeatureScreens.h"
#include "screens/overlay/SMSWidget.h"
#include "screens/utils/SitterRightsHelper.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXListBox.h"
#include "system/UI/fxUI/FXSwitch.h"
#include "system/lang/Locale.h"
#include "utils/timer/CountDown.h"

#include <algorithm>

namespace {

constexpr int HOURS_PER_DAY = 24;
constexpr int ACTION_BAR_HEIGHT = 120;
constexpr int ACTION_BAR_WITH_HINT = 232;

// The player's standing bid on this auction, or 0 without one; 0 is what LicenceRules takes to
// mean "no bid yet".
int ownBid(const LicenceDataAuction& auction) {
    const LicenceDataAuctionBidder* own = auction.getBidder(core()->profileManager()->getUserID());
    return own ? own->amount() : 0;
}

} // namespace

LicencesTabAuction::LicencesTabAuction(const Ref<Screen>& screen, std::string layout, std::string marker)
    : AbstractTab(screen, std::move(layout), std::move(marker)) {}

LicencesTabAuction::~LicencesTabAuction() = default;

void LicencesTabAuction::onLoadComplete() {
    AbstractTab::onLoadComplete();
    mBidBtn = require<FXButton>("mBtFound");
    mBidHint = require("mActionBar")->require("mHint");
    mLbCurrentBidder = require<FXListBox>("mLbCurrentBidder");
    mTextExpired = require("mTextExpired");
    mClock = require("mImgClockAuction");
    // setCurrentLicence looks this container up inside the box, so it must be added before the
    // first call below.
    require("mBoxCurrentAuction")->addChild(createElement("tUIContainerCurrentAuction"));
    mLbCurrentBidder->setAllowSelection(true);
    mLbCurrentBidder->setAllowSameSelection(true);
    // A provisional range from 0 to the rounded money; setCurrentLicence replaces it when an
    // active auction is found, which is why the control is made first.
    mValueControl = make<ValueControl>(require("mStepper"), 0, LicenceRules::initialUpperBound(money()),
                                       LicenceRules::SHARE_STEP, 0, ValueControl::TYPE_CURRENCY);
    // Each change of value can turn the bid button on or off, so the checks run again after the
    // step has been adjusted.
    registerEventListener(mValueControl, ValueControl::VALUE_CHANGED, {this, [this] {
                                                                           mValueControl->autoAdjustStep();
                                                                           checkBidButtons();
                                                                       }});
    setCurrentLicence();
    setCurrentBidders();
    checkBidButtons();
    armPoll();
    if (const auto toggle = search<FXSwitch>("mSwitchShow"))
        toggle->setSwitchState(core()->optionsManager()->getBoolOption(OptionTypes::SHOW_ACTIVE_LICENCE_INDICATOR));
    SitterRightsHelper::prepareForSitterMode(mBidBtn, SitterRightsHelperData::ACTION_USER_NOT_ALLOWED,
                                             SitterRights::BUY_LICENCE);
}

int LicencesTabAuction::money() const {
    // A negative mMoney means that no update has brought an amount, and the profile's own amount
    // is used.
    return mMoney >= 0 ? mMoney : core()->profileManager()->getMoney();
}

void LicencesTabAuction::setCurrentLicence() {
    mCurrentLicence = core()->licenceManager()->getNextAuction();
    const Ref<FXElement> box = require("mBoxCurrentAuction");
    const Ref<FXElement> noAuction = require("mTextNoAuction");
    // The old countdown goes before the null check, so it does not run on when there is no longer
    // an auction.
    mLicenceCountdown = kill(mLicenceCountdown);
    if (!mCurrentLicence) {
        box->setVisible(false);
        mClock->setVisible(false);
        noAuction->setVisible(true);
        return;
    }
    noAuction->setVisible(false);
    mTextExpired->setVisible(false);
    box->setVisible(true);
    mClock->setVisible(true);
    const Ref<FXElement> details = box->require("tUIContainerCurrentAuction");
    LicenceTexts::showLicence(*details, mCurrentLicence->getType(), mCurrentLicence->getAmount(),
                              mCurrentLicence->getBonus());
    // The duration is in hours and is shown in whole days: 24 takes the singular text, 48 gives 2,
    // and a part of a day is dropped.
    const int hours = LicenceDataAuction::getDuration();
    details->require("mTextValidity")
        ->setText(hours == HOURS_PER_DAY ? Locale::translate("IDS_AGE_1_DAY")
                                         : Locale::translate("IDS_AGE_MULT_DAYS", {hours / HOURS_PER_DAY}));
    details->require("mTextPrice")->setLiteralText(Locale::currency(mCurrentLicence->getBasePrice()));

    const Ref<FXElement> clockLabel = mClock->require("mLabel");
    // Remaining time can be negative once the auction is over, so the countdown starts from 0 at
    // the least.
    mLicenceCountdown = make<CountDown>(std::max(0, mCurrentLicence->getRemainingTime()), clockLabel);
    registerEventListener(mLicenceCountdown, CountDown::FINISHED_EVENT,
                          {this, [clockLabel] { clockLabel->setText("IDS_AUCTION_END"); }});
    // An auction that is already over gets the end text at once, without relying on the
    // countdown's event.
    if (mCurrentLicence->getRemainingTime() <= 0)
        clockLabel->setText("IDS_AUCTION_END");

    // This also sets the stepper back to its lowest value, so a call here discards an amount the
    // player has chosen. An auction that is not active leaves the range as it was.
    if (mCurrentLicence->isActive() && mValueControl) {
        const LicenceRules::StepperRange range =
            LicenceRules::stepperFor(mCurrentLicence->getBasePrice(), ownBid(*mCurrentLicence), money());
        mValueControl->setRange(range.min, range.max);
        mValueControl->setValue(range.value);
        mBidBtn->setText("IDS_MAKE_BID");
        mValueControl->autoAdjustStep();
    }
}

void LicencesTabAuction::setCurrentBidders() {
    mLbCurrentBidder->clearData();
    std::vector<LicenceDataAuctionBidder> bidders;
    if (mCurrentLicence)
        bidders = mCurrentLicence->getBidders();
    const bool running = mCurrentLicence && mCurrentLicence->isActive();
    if (running) {
        // While bids still come in, the newest stands first.
        std::ranges::stable_sort(bidders, std::ranges::greater{}, &LicenceDataAuctionBidder::bidTime);
    } else {
        // Once the auction no longer runs, the highest amount stands first, and of equal amounts
        // the one with the larger bidTime. The winner test below depends on this order.
        std::ranges::stable_sort(bidders, [](const auto& left, const auto& right) {
            return std::pair(left.amount(), left.bidTime()) > std::pair(right.amount(), right.bidTime());
        });
    }
    std::vector<VCardDescriptor> cards;
    for (std::size_t index = 0; index < bidders.size(); ++index) {
        // With 3 licences on offer, the rows at index 0, 1 and 2 win. mCurrentLicence cannot be
        // null here, because without it the list of bidders is empty and the loop does not run.
        const bool winner = !running && static_cast<int>(index) + 1 <= mCurrentLicence->getAmount();
        const auto row = make<ContainerLicencesUsers>(*this, bidders[index], running, winner);
        // Bidders with the nil id have no card to ask for; onListBoxChange opens no profile for
        // them either.
        if (row->getID() != NIL_GUID)
            cards.push_back(row->getVCardObject());
        mLbCurrentBidder->addRow(row);
    }
    if (bidders.empty())
        mLbCurrentBidder->addRow(createElement("tUIContainerBidderPlaceholder"));
    else
        core()->vcardManager()->requestVCards(cards, this);
}

void LicencesTabAuction::checkBidButtons() {
    if (!mCurrentLicence || !mValueControl) {
        // Without an auction there is nothing to bid on, but the hint is still updated, so that
        // one from an earlier auction does not stay.
        if (mBidBtn)
            mBidBtn->setEnable(false);
        handleMakeBidHint();
        return;
    }
    const Ref<LicenceManager> licences = core()->licenceManager();
    const int freeSlots = licences->getRemainingLicences();
    const int cash = money();
    const bool owned = licences->hasLicenceForResource(mCurrentLicence->getType());
    const bool open = mCurrentLicence->getRemainingTime() > 0;
    const int value = static_cast<int>(mValueControl->getValue());
    // The value must be affordable and not 0. A player whose standing bid covers the minimum price
    // starts with a raise of 0, so the button stays off until the stepper is moved. The test
    // against the stepper's minimum covers a range whose upper end lies below its lower one: 12000
    // in cash cannot meet a minimum of 15000.
    mBidBtn->setEnable(open && !owned && freeSlots > 0 && value != 0 && value <= cash &&
                       cash >= mValueControl->getMinValue() && mValueControl->isValid());
    handleMakeBidHint();
    // The stepper does not depend on cash, so it can stay usable while the button is off.
    mValueControl->enable(freeSlots > 0 && !owned && mCurrentLicence->isActive());
}

void LicencesTabAuction::handleMakeBidHint() {
    const Ref<FXElement> label = mBidHint->require("mLabel");
    // The layout's margin is read once, before the money branch below can overwrite it; -1 marks
    // it as not yet read.
    if (mBidHintDefaultMargin < 0)
        mBidHintDefaultMargin = label->getProperty(FXElement::PROPERTY_MARGIN_RIGHT).toDouble();
    const bool running = mCurrentLicence && mCurrentLicence->isActive();
    // The zeros stand in when no auction runs; bidHint then returns NO_ERROR before it looks at
    // them.
    const LicenceRules::BidError error = LicenceRules::bidHint(
        running, running ? ownBid(*mCurrentLicence) : 0, core()->licenceManager()->getRemainingLicences(), money(),
        mCurrentLicence ? mCurrentLicence->getBasePrice() : 0);
    // Kept for onButtonClick, where a click on the hint leads somewhere only when the slots are
    // full.
    mCurrentBidError = error;
    mBidHint->setVisible(error != LicenceRules::NO_ERROR);
    // The hint stands above the bar, and the list ends above the hint.
    require("mScrollableArea")
        ->setPropertyAndInvalidate(FXElement::PROPERTY_MARGIN_BOTTOM,
                                   error == LicenceRules::NO_ERROR ? ACTION_BAR_HEIGHT : ACTION_BAR_WITH_HINT);
    if (error == LicenceRules::MAX_REACHED_ERROR) {
        // Full slots show the icon and give the label back its own right margin, which the other
        // branch may have changed.
        mBidHint->require("mIcon")->setVisible(true);
        label->setPropertyAndInvalidate(FXElement::PROPERTY_MARGIN_RIGHT, mBidHintDefaultMargin);
        label->setText("IDS_NUMBER_LICENCES_0");
    } else if (error == LicenceRules::MONEY_ERROR) {
        // Without the icon, the label's right margin is set to match its left one.
        mBidHint->require("mIcon")->setVisible(false);
        label->setPropertyAndInvalidate(FXElement::PROPERTY_MARGIN_RIGHT,
                                        label->getProperty(FXElement::PROPERTY_MARGIN_LEFT).toDouble());
        label->setText("IDS_ERROR_CODE_28");
    }
}

void LicencesTabAuction::updateScreen(const GameModel& model) {
    if (!screenLoaded() || mIsDisposed)
        return;
    const std::string& type = model.type;
    if (type == GameModel::UPDATE_PROFILE_DATA) {
        // The stepper keeps its old range here; checkBidButtons compares its value with the new
        // amount instead.
        mMoney = model.object["resources"][ResourceTypes::MONEY].toInt(-1);
        checkBidButtons();
    } else if (type == CoreEvents::EVENT_LICENCE_AUCTIONS_UPDATE || type == CoreEvents::EVENT_LICENCE_AUCTION_STARTED) {
        setCurrentLicence();
        setCurrentBidders();
        checkBidButtons();
    } else if (type == CoreEvents::EVENT_LICENCE_AUCTION_NEW_BIDDER) {
        // Another player's bid changes only the list, so the amount set on the stepper is left
        // alone.
        setCurrentBidders();
    } else if (type == CoreEvents::EVENT_LICENCE_AUCTION_RESULT) {
        // The auction already held is drawn again; if it is no longer active, the rows are now
        // sorted by amount and the winners marked.
        setCurrentBidders();
        checkBidButtons();
    } else if (type == CoreEvents::EVENT_LICENCE_OWN_DELETED) {
        checkBidButtons();
    }
}

void LicencesTabAuction::armPoll() {
    if (mIsDisposed)
        return;
    // Any pending call is released first, so there is one poll waiting at most.
    releaseDelayCall();
    delayCall(BIDDERS_UPDATE_DELAY, {this, &LicencesTabAuction::onPoll});
}

void LicencesTabAuction::onPoll() {
    if (mIsDisposed)
        return;
    // A hidden tab or a missing auction sends no request but keeps the timer going, so polling
    // resumes by itself when both are there again.
    if (!getShowTab() || !mCurrentLicence)
        return armPoll();
    // The next delay starts only when the answer is in, so a slow answer is not overtaken by a
    // second request. The answer redraws the bidders without setCurrentLicence, which would reset
    // the stepper.
    core()->licenceManager()->updateAuction(mCurrentLicence->getID(), {this, [this](const std::string&) {
                                                                           setCurrentBidders();
                                                                           armPoll();
                                                                       }});
}

void LicencesTabAuction::bid() {
    if (!mValueControl->isValid()) {
        mBidBtn->setEnable(false);
        return;
    }
    // This comes before the button is disabled, so a click that the sitter helper handles leaves
    // the button as it was.
    if (SitterRightsHelper::handleButtonClick(*mBidBtn))
        return;
    // Switched off before the request goes out, so that a second click cannot send the same bid
    // again; checkBidButtons decides anew when onBidPlaced runs.
    mBidBtn->setEnable(false);
    const int charged = static_cast<int>(mValueControl->getValue());
    // Only the stepper's value is charged: a raise, once the player has a bid.
    if (mCurrentLicence && LicenceRules::maySendBid(core()->licenceManager()->getRemainingLicences(), money(), charged))
        core()->licenceManager()->bidOnLicence(mCurrentLicence->getID(), charged,
                                               {this, [this](const std::string&) { onBidPlaced(); }});
}

void LicencesTabAuction::onBidPlaced() {
    if (mIsDisposed)
        return;
    if (const auto notifications = core()->smsWidget())
        notifications->addSMS(SMSData::NOTIFICATION_LICENCE_BID_SUCCESS);
    // With the new bid in the auction's data, the stepper changes over to a raise: a bid of 20000
    // on a minimum price of 20000 gives a range that starts at 0.
    setCurrentLicence();
    setCurrentBidders();
    checkBidButtons();
}

void LicencesTabAuction::onSwitchClick(FXSwitch& toggle) {
    if (!toggle.hasName("mSwitchShow"))
        return AbstractTab::onSwitchClick(toggle);
    core()->optionsManager()->setOption(OptionTypes::SHOW_ACTIVE_LICENCE_INDICATOR, toggle.getSwitchState(), true);
    if (const auto hud = core()->gameOverlay())
        hud->updateLicencesIndicator();
}

void LicencesTabAuction::onButtonClick(FXButton& button) {
    // The bid, hint and help buttons end here and do not reach the base class.
    if (button.hasName("mBtFound")) {
        bid();
        return;
    }
    if (button.hasName("mHint")) {
        // Full slots are raised at the licence building.
        if (const auto hud = core()->gameOverlay(); hud && mCurrentBidError == LicenceRules::MAX_REACHED_ERROR)
            hud->showStationScreen(core()->profileManager()->getUserID(), 0, BuildingTypes::LICENCE);
        return;
    }
    if (button.hasName("mBtHelp")) {
        if (const Ref<Screen> screen = getScreenContainer())
            showHelp(button, *screen);
        return;
    }
    AbstractTab::onButtonClick(button);
}

void LicencesTabAuction::onListBoxChange(FXListBox& list) {
    // The cast gives null for the placeholder row of an empty list, so selecting it does nothing.
    const auto row = list.getSelectedRow().as<ContainerLicencesUsers>();
    if (!row || row->getID() == NIL_GUID)
        return;
    if (const auto profile = FeatureScreens::profile(row->getID()).as<Screen>())
        addSubScreen(profile, getScreenContainer() ? Ref<FXScreen>(getScreenContainer()) : Ref<FXScreen>(this));
}

void LicencesTabAuction::dispose() {
    // Set first, so that an answer arriving in onBidPlaced, or an update, returns before it
    // touches the members cleared below.
    mIsDisposed = true;
    releaseDelayCall();
    mValueControl = kill(mValueControl);
    mLicenceCountdown = kill(mLicenceCountdown);
    mCurrentLicence = nullptr;
    mBidBtn = nullptr;
    mBidHint = nullptr;
    mLbCurrentBidder = nullptr;
    mTextExpired = nullptr;
    mClock = nullptr;
    AbstractTab::dispose();
}
