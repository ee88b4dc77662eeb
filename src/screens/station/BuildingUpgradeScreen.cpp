/*
 * Shows the current and next level of a building and carries out the player's choice. On loading,
 * the remaining build time is stored and decides whether the screen shows a countdown or an offer.
 * A click may first lead through gold dialogs; the request then goes to the building manager,
 * whose callbacks report the purchase and end in afterAction, which refreshes profile and station
 * and closes the screen. Two timers can run meanwhile, one for the countdown and one for the
 * falling gold price, and both have to be stopped before the screen goes.
 */
#include "screens/station/BuildingUpgradeScreen.h"

#include "base/Numbers.h"
#include "enums/vestrel/PersonalityTypes.h"
#include "manager/analytics/TrackingEvents.h"
#include "manager/association/PersonalityManager.h"
#include "manager/core/Core.h"
#include "manager/core/GameModel.h"
#include "manager/game/GameManager.h"
#include "manager/profile/ProfileManager.h"
#include "manager/properties/IPropertyManager.h"
#include "manager/station/BuildingData.h"
#include "manager/station/BuildingManager.h"
#include "manager/station/IStation.h"
#include "rules/StationRules.h"
#include "screens/base/Popup.h"
#include "screens/mtx/MTXDialog.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "screens/station/BuildingTexts.h"
#include "screens/station/BuildingUpgradeView.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/lang/Locale.h"
#include "utils/timer/CountDown.h"
#include "utils/timer/TimerManager.h"

namespace {

/// Lets the first gold dialog close, since there is only ever one.
constexpr int NEXT_DIALOG_DELAY = 100;

// Counts the upgrades of all buildings, not just of this one.
int runningUpgrades() {
    return core()->effectManager()->getUpdaitingBuildingNum();
}

} // namespace

BuildingUpgradeScreen::BuildingUpgradeScreen(int buildingType, std::string userID)
    : AbstractBuildingUpgradeScreen(buildingType), mUserID(std::move(userID)),
      mMinimumGoldPrice(core()->propertyManager()->getConstProperty("mtx_instant_minimum").toInt()) {
    loadXML(sharedLayout("StationUpgrades"));
}

// Defined here because the header only declares CountDown, while destroying the Ref members may
// need the complete type.
BuildingUpgradeScreen::~BuildingUpgradeScreen() = default;

void BuildingUpgradeScreen::onLoadComplete() {
    AbstractBuildingUpgradeScreen::onLoadComplete();
    // These two come first: wasRunning reads the time, and updateGoldPrice reads both the time and
    // the coupons.
    mRemainingTime = building()->getRemainingBuildDuration();
    mBuildingFreeCoupons = core()->profileManager()->getCouponBuildingFree();

    showCurrentLevel(BuildingTexts::currentEffect(*building()));
    showNextLevel();
    // Cancel and upgrade exclude each other, while the instant button serves both cases: it
    // finishes a running upgrade, or starts one and finishes it at once.
    require("mBtCancel")->setVisible(wasRunning());
    require("mBtUpgrade")->setVisible(!wasRunning());
    showCoupons("mBtInstant", mBuildingFreeCoupons);
    updateGoldPrice();
    if (wasRunning())
        showRunningUpgrade();
    else
        showOffer();
    // Comes last, so that none of the steps above can touch the buttons after they are locked.
    if (core()->gameManager()->isGameOver())
        lockPurchases();
}

void BuildingUpgradeScreen::showNextLevel() {
    const Ref<BuildingData> data = building();
    // An era condition keeps the next level in view even at the present maximum. At level 5 of 5
    // with such a condition, level 6 is shown, though obstacle reports the maximum; without one,
    // both next-level texts stay empty.
    const bool canGrow = data->getLevel() < data->getMaxLevel() || data->hasEraCondition();
    BuildingUpgradeView::showNextLevel(*this,
                                       {.buildingType = mID,
                                        .level = data->getLevel(),
                                        .nextLevel = canGrow ? Locale::number(data->getLevel() + 1) : "",
                                        .nextEffect = canGrow ? BuildingTexts::nextEffect(*data) : "",
                                        .costs = double(data->getCostsMoney()),
                                        .affordable = core()->profileManager()->getMoney() >= data->getCostsMoney(),
                                        .reward = Locale::number(data->getResourceNextLevel(ResourceTypes::PRESTIGE)),
                                        .maxLevel = Locale::number(data->getMaxLevel())});
}

void BuildingUpgradeScreen::showRunningUpgrade() {
    mCounter = make<CountDown>(mRemainingTime, require("mTextDuration"));
    // When the time runs out, the screen refreshes everything and closes, because the state it was
    // loaded with no longer holds.
    registerEventListener(mCounter, CountDown::FINISHED_EVENT, {this, &BuildingUpgradeScreen::afterAction});
}

void BuildingUpgradeScreen::showOffer() {
    showCoupons("mBtUpgrade", core()->profileManager()->getCouponBuildingPriceReduction());
    require("mTextDuration")->setText(Locale::countdownDHNS(building()->getBasicBuildDuration()));
    updateAvailability(core()->profileManager()->getMoney());
}

void BuildingUpgradeScreen::showCoupons(std::string_view buttonName, int count) {
    const Ref<FXElement> mark = require(buttonName)->require("mCoupon");
    mark->setVisible(count > 0);
    mark->require("mIndicatorValue")->setText(Locale::number(count));
}

void BuildingUpgradeScreen::updateGoldPrice() {
    // A running upgrade is priced by the time it has left, an offered one by its full build time.
    const int seconds = wasRunning() ? building()->getRemainingBuildDuration() : building()->getBasicBuildDuration();
    const int price = StationRules::instantFinishGold(seconds, mMinimumGoldPrice);

    // This method is also the timer's own callback, so the old timer goes first and at most one is
    // pending.
    mMTXUpdateTimer = kill(mMTXUpdateTimer);
    // At the minimum the price can't fall any further, so no timer is needed.
    if (price > mMinimumGoldPrice) {
        // Gives a value from 1 to the full step. If the step were 300, 601 seconds would give 600
        // % 300 + 1 = 1, and 600 would give 299 + 1 = 300 rather than 0. The timer adds a second,
        // so it fires past the boundary and not on it.
        const int untilCheaper = (seconds - 1) % StationRules::PRICE_STEP_SECONDS + 1;
        mMTXUpdateTimer = TimerManager::getInstance()->addTimer((untilCheaper + 1) * MS_PER_SECOND,
                                                                {this, &BuildingUpgradeScreen::updateGoldPrice});
    }
    // A coupon makes the early finish free whatever the time, so the button and the dialog both
    // show 0.
    mCurrentMTXUpgradeCosts = mBuildingFreeCoupons > 0 ? 0 : price;
    require("mBtInstant.mValue")->setText(Locale::number(mCurrentMTXUpgradeCosts));
}

// Availability

void BuildingUpgradeScreen::updateUI(const GameModel& model) {
    // Profile updates can arrive before the layout is loaded, when the elements to change can't be
    // found yet. The money in the message is preferred to the profile's own figure.
    if (model.type == GameModel::UPDATE_PROFILE_DATA && screenLoaded())
        updateAvailability(model.object["resources"][ResourceTypes::MONEY].toInt(core()->profileManager()->getMoney()));
}

// The first obstacle that applies wins, so the order sets the priority: maximum level, then the
// number of running upgrades, then money. Someone who lacks money while all crews are busy reads
// only about the crews. The views returned point to string literals and so stay valid.
std::string_view BuildingUpgradeScreen::obstacle(int money) const {
    const Ref<BuildingData> data = building();
    // A running upgrade has no obstacle, which keeps the instant button enabled for finishing it.
    if (wasRunning())
        return {};
    if (data->hasEraCondition() && data->getLevel() == data->getMaxLevel())
        return "IDS_BUILDING_MAXIMUM";
    if (runningUpgrades() >= StationRules::MAX_UPGRADES)
        return "IDS_MESSAGE_TEXT_ONE_BUILDING";
    return money < data->getCostsMoney() ? "IDS_ERROR_CODE_28" : "";
}

void BuildingUpgradeScreen::updateAvailability(int money) {
    const std::string_view warning = obstacle(money);
    require("mHint")->setVisible(!warning.empty());
    require("mHint.mLabel")->setText(warning);
    for (const char* name : {"mBtUpgrade", "mBtInstant"})
        require(name)->setEnable(warning.empty() && !core()->gameManager()->isGameOver());
    // While a warning is shown, the discount mark is left as it was.
    if (!warning.empty())
        return;

    const int discount = core()->personalityManager()->getPersonalityEffectByType(PersonalityTypes::CHEAPER_BUILDINGS);
    require("mBtUpgrade.mDiscount")->setVisible(discount >= 0);
    require("mBtUpgrade.mDiscount.mIndicatorValue")->setText(Locale::percentage(discount));
}

void BuildingUpgradeScreen::lockPurchases() {
    for (const char* name : {"mBtUpgrade", "mBtInstant"}) {
        const Ref<FXElement> button = require(name);
        button->setEnable(false);
        // The state is set before it is fixed, so that the disabled look is the one that stays.
        button->setState("disabled");
        button->setFixedState(true);
        button->setClickable(false);
    }
}

// Actions

void BuildingUpgradeScreen::onButtonClick(FXButton& button) {
    // Cancelling needs the player's consent first; the request is only sent from the popup's
    // callback.
    if (button.hasName("mBtCancel"))
        Popup::ask("IDS_MESSAGE_TEXT_CANCEL_BUILDING", {this, &BuildingUpgradeScreen::cancel});
    else if (button.hasName("mBtUpgrade"))
        onUpgradeButton(button);
    else if (button.hasName("mBtInstant"))
        onInstantButton();
    // The base class gets every click, including those already handled above.
    AbstractBuildingUpgradeScreen::onButtonClick(button);
}

// True when exactly one upgrade is running, it belongs to another building and the player has no
// Plus account. With none running, the first crew is free to start. The time is asked for anew
// here and not taken from mRemainingTime.
bool BuildingUpgradeScreen::needsSecondCrew() const {
    return !hasPlusAccount() && runningUpgrades() == 1 && building()->getRemainingBuildDuration() <= 0;
}

void BuildingUpgradeScreen::onUpgradeButton(FXButton& button) {
    // Checked again at the click, because money and running upgrades may have changed since the
    // button was last enabled.
    if (core()->profileManager()->getMoney() < building()->getCostsMoney() ||
        runningUpgrades() >= StationRules::MAX_UPGRADES)
        return;
    if (!needsSecondCrew()) {
        // Keeps a second click from sending the request again before the answer closes the screen.
        // On the way through the dialog the button stays clickable, since the player may decline.
        button.setClickable(false);
        return build();
    }
    const auto onConfirmed = [this](int gold) {
        // The gold is captured by value, because the report runs only after this lambda has
        // returned.
        build([gold] { core()->trackPurchase(TrackingEvents::GOLD_STATION_BUILDING_PARALLEL, gold); });
    };
    MTXDialog::showMTXPopup(MtxActions::SECOND_BUILDING, {this, onConfirmed});
}

void BuildingUpgradeScreen::onInstantButton() {
    // The empty optional means that no second crew has to be paid for, which is different from one
    // that costs 0.
    if (!needsSecondCrew())
        return askToFinish({});
    // Agreeing to the crew only opens the next dialog. Nothing is built or reported until the
    // player has confirmed the finish as well.
    const auto onCrewConfirmed = [this](int gold) {
        TimerManager::getInstance()->addTimer(NEXT_DIALOG_DELAY, {this, [this, gold] { askToFinish(gold); }});
    };
    MTXDialog::showMTXPopup(MtxActions::SECOND_BUILDING, {this, onCrewConfirmed});
}

void BuildingUpgradeScreen::askToFinish(std::optional<int> crewGold) {
    const auto onConfirmed = [this, crewGold](int gold) {
        // Only what the server has carried out is a purchase.
        const auto reportFinished = [gold] {
            core()->trackPurchase(TrackingEvents::GOLD_STATION_BUILDING_FINISH, gold);
        };
        // A running upgrade only has to be finished. Otherwise it has to be built first, and the
        // finish is requested from the callback of the build.
        if (wasRunning())
            return finish(reportFinished);
        core()->effectManager()->buildBuilding(
            mID, {this, [this, crewGold, reportFinished] {
                      // With 30 for the crew and 80 for the finish, the 30 is reported after the
                      // build and the 80 only after the finish.
                      if (crewGold)
                          core()->trackPurchase(TrackingEvents::GOLD_STATION_BUILDING_PARALLEL, *crewGold);
                      finish(reportFinished);
                  }});
    };
    MTXData data;
    // The price as last shown on the button, so the dialog agrees with it.
    data.mtx = mCurrentMTXUpgradeCosts;
    data.costs = building()->getCostsMoney();
    MTXDialog::showMTXPopup(MtxActions::BUILDING_FINISH, {this, onConfirmed}, {}, data);
}

void BuildingUpgradeScreen::build(const std::function<void()>& reportPurchase) {
    // The report is copied into the callback, because the parameter may refer to a temporary that
    // is gone before the answer comes.
    core()->effectManager()->buildBuilding(mID, {this, [this, reportPurchase] {
                                                     // Calling an empty std::function throws, and a build
                                                     // without gold passes none.
                                                     if (reportPurchase)
                                                         reportPurchase();
                                                     afterAction();
                                                 }});
}

// Unlike build, this goes on to onFinished, which brings the buildings up to date before the
// screen closes.
void BuildingUpgradeScreen::finish(const std::function<void()>& reportPurchase) {
    core()->effectManager()->finishBuilding(mID, {this, [this, reportPurchase] {
                                                      if (reportPurchase)
                                                          reportPurchase();
                                                      onFinished();
                                                  }});
}

void BuildingUpgradeScreen::onFinished() {
    core()->effectManager()->updateAllBuildings(mUserID, {this, &BuildingUpgradeScreen::afterAction});
    // Stopped while the update is still under way; otherwise the countdown could run out and call
    // afterAction as well.
    mCounter = kill(mCounter);
}

void BuildingUpgradeScreen::cancel() {
    core()->effectManager()->cancleBuilding(mID, {this, &BuildingUpgradeScreen::afterAction});
}

// The common end of every action. Closing comes last, after profile and station have been told to
// refresh.
void BuildingUpgradeScreen::afterAction() {
    core()->profileManager()->update();
    // There may be no station in the overlay, so the pointer has to be checked.
    if (IStation* station = core()->gameOverlay()->getStation())
        station->updateStation();
    dispose();
}

// Both timers call back into this screen, so they are stopped before the base class takes it down.
// This covers every way of closing, not only afterAction.
void BuildingUpgradeScreen::dispose() {
    mCounter = kill(mCounter);
    mMTXUpdateTimer = kill(mMTXUpdateTimer);
    AbstractBuildingUpgradeScreen::dispose();
}
