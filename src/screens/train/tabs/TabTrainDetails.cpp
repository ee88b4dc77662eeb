/*
 * Shows one train of the player's list with its figures, condition and offers, and lets the player
 * step through that list. updateView is the centre: it binds the page to the current train, resets
 * what belonged to the former one, asks the server for costs and fills the page. Stepping,
 * purchases and museum moves lead back to it. Answers arrive later, when another train may be
 * showing, so the callbacks hold on to their train or check which one is shown. The figures are
 * filled only while the tab is visible, and showTab makes up for what was skipped.
 */
#include "screens/train/tabs/TabTrainDetails.h"

#include "base/Numbers.h"
#include "enums/vestrel/SitterRights.h"
#include "manager/core/Core.h"
#include "manager/core/CoreEvents.h"
#include "manager/interfaces/SMSData.h"
#include "manager/profile/ProfileManager.h"
#include "manager/properties/IPropertyManager.h"
#include "manager/train/ItemIDUtil.h"
#include "manager/train/TrainManager.h"
#include "manager/train/TrainUtils.h"
#include "region/trains/Train.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "screens/overlay/SMSWidget.h"
#include "screens/train/EngineCarousel.h"
#include "screens/train/EngineView.h"
#include "screens/train/TrainDetails.h"
#include "screens/train/TrainDiscounts.h"
#include "screens/train/care/AlertTrainService.h"
#include "screens/train/care/MuseumMove.h"
#include "screens/train/care/TrainOffers.h"
#include "screens/train/care/TrainRename.h"
#include "screens/utils/SitterRightsHelper.h"
#include "screens/vehicles/Vehicles.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXImage.h"
#include "system/lang/Locale.h"
#include "utils/timer/CountDown.h"
#include "utils/timer/TimerManager.h"

#include <algorithm>
#include <cmath>

namespace {

// Service is offered, and its price shown, only below this value.
constexpr int PERFECT_CONDITION = 100;

// Splits whole hours off and drops the rest: 180000 seconds are 2 days and 2 hours, 90000 are 1
// day and 1 hour, and 3599 give 0 hours. Singular and plural have texts of their own, so the days
// and the hours are both tested for 1.
std::string trainAgeText(int seconds) {
    const int days = seconds / SECONDS_PER_DAY;
    const int hours = seconds % SECONDS_PER_DAY / SECONDS_PER_HOUR;
    if (days > 1)
        return Locale::translate(hours == 1 ? "IDS_TRAIN_AGE_DAYS_HOUR" : "IDS_TRAIN_AGE_DAYS_HOURS", {days, hours});
    if (days == 1)
        return Locale::translate(hours == 1 ? "IDS_TRAIN_AGE_DAY_HOUR" : "IDS_TRAIN_AGE_DAY_HOURS", {days, hours});
    return Locale::translate(hours == 1 ? "IDS_TRAIN_AGE_HOUR" : "IDS_TRAIN_AGE_HOURS", {hours});
}

} // namespace

TabTrainDetails::TabTrainDetails(const Ref<Screen>& screenContainer, std::string trainID, bool museumOnly)
    : AbstractTab(screenContainer, sharedLayout("TrainDetailsTabDetails")),
      mTrains(core()->trainManager()->getSortedTrains(true, TrainManager::ANY_TYPE, museumOnly)) {
    const Ref<Train> opened = core()->trainManager()->getTrain(trainID);
    // If the opened train is not in the list, find returns the end and the index equals the size.
    // The train is then appended, which makes that same index point to it: in a list of 4 it
    // becomes entry 4. The list thus holds at least one entry, which the modulo in getNextIdx
    // relies on.
    mTrainIdx = int(std::ranges::find(mTrains, opened) - mTrains.begin());
    if (mTrainIdx == int(mTrains.size()))
        mTrains.push_back(opened);
}

TabTrainDetails::~TabTrainDetails() = default;

void TabTrainDetails::onCreate() {
    AbstractTab::onCreate();
    registerEventListener(getScreenContainer(), TrainDetails::BTN_NEXT_TRAIN, {this, &TabTrainDetails::next});
    registerEventListener(getScreenContainer(), TrainDetails::BTN_PREVIOUS_TRAIN, {this, &TabTrainDetails::previous});
}

// The button and the carousel have to exist before updateView, which uses the carousel and sets
// mTrain; from then on update also touches the button. That is why updateView comes last.
void TabTrainDetails::onLoadComplete() {
    AbstractTab::onLoadComplete();
    mBtInstantDispatch = require("mBtInstantDispatch");
    mCarousel = registerChild(make<EngineCarousel>(*this, "mImgTrain", core()->appURL()));
    registerEventListener(mCarousel->picture(), SWYPING, {this, &TabTrainDetails::onSwyping});
    registerEventListener(mCarousel->picture(), SWYPE_LEFT, {this, &TabTrainDetails::next});
    registerEventListener(mCarousel->picture(), SWYPE_RIGHT, {this, &TabTrainDetails::previous});
    SitterRightsHelper::prepareForSitterMode(require("mBtSell"), SitterRightsHelperData::ACTION_USER_NOT_ALLOWED,
                                             SitterRights::SELL_TRAINS_WAGGONS);
    TimerManager::getInstance()->addRepeatingTimer(SPEED_UPDATE_DELAY, {this, &TabTrainDetails::updateSpeed});
    updateView();
}

// False before the first updateView, after dispose and once the train itself has been disposed.
// Timers and late answers ask this before they touch mTrain.
bool TabTrainDetails::hasTrain() const {
    return mTrain && !mTrain->isDisposed();
}

// Figures are not written while the tab is hidden, so they are caught up on here.
void TabTrainDetails::showTab(bool show) {
    AbstractTab::showTab(show);
    showFigures();
}

// Stepping

int TabTrainDetails::getNextIdx() const {
    // Wraps at the end: of 4 trains, 3 is followed by 0.
    return (mTrainIdx + 1) % int(mTrains.size());
}

int TabTrainDetails::getPrevIdx() const {
    // At 0 the size stands in for the index, so of 4 trains 0 is preceded by 3. With a single
    // train both neighbours are the train itself.
    return (mTrainIdx == 0 ? int(mTrains.size()) : mTrainIdx) - 1;
}

void TabTrainDetails::next() {
    mTrainIdx = getNextIdx();
    releaseParentSwype();
    updateView();
}

void TabTrainDetails::previous() {
    mTrainIdx = getPrevIdx();
    releaseParentSwype();
    updateView();
}

// While the picture is being dragged, the screen's own swipe for closing is switched off, so that
// one gesture does not do both. A value of 0 gives it back. The lock is taken only if that swipe
// was on, so a screen that had it off keeps it off.
void TabTrainDetails::onSwyping(Event& event) {
    if (event.getParam().toDouble() == 0) {
        releaseParentSwype();
    } else if (getScreenContainer()->useSwypeClose()) {
        getScreenContainer()->useSwypeToClose(false);
        mLockParentSwype = true;
    }
}

// Restores the swipe only if this tab switched it off; further calls do nothing.
void TabTrainDetails::releaseParentSwype() {
    if (std::exchange(mLockParentSwype, false))
        getScreenContainer()->useSwypeToClose(true);
}

// Showing a train

void TabTrainDetails::updateView() {
    // A train on its way out is left as it stands until the sale's answer closes the screen.
    if (!getCurrenTrain() || getCurrenTrain()->isDisposed() || getCurrenTrain()->isBeingSold())
        return;
    // Without a layout there is nothing to fill, but the screen is still told which train is
    // current. onLoadComplete calls again for the rest.
    if (!screenLoaded())
        return announce();

    // Done even if the train stays the same, because the listeners are registered again below and
    // would otherwise pile up with each refresh.
    if (mTrain)
        releaseEventListeners(mTrain);
    // The dispatch lock and the dispatch price belong to one train. Both comparisons need the
    // former mTrain, so they come before it is replaced; a refresh of the same train keeps both.
    mLockDispatch = mLockDispatch && mTrain == getCurrenTrain();
    if (mTrain != getCurrenTrain())
        mDispatchCost.reset();
    mTrain = getCurrenTrain();
    registerEventListener(mTrain, Train::UPDATE_EVENT, {this, &TabTrainDetails::updateCondition});
    registerEventListener(mTrain, Train::EVENT_UPDATE_FAILED, {this, &TabTrainDetails::removePreloader});

    // Until the answer arrives the cost counts as unknown and the button shows its short text, so
    // the former train's price does not linger.
    mRepairCost = AlertTrainService::UNKNOWN_COST;
    require("mBtService")->setText("IDS_SERVICE_SHORT");
    serverCall("Train", "getRepairCosts", {Value::list({mTrain->getID()})}, {this, &TabTrainDetails::onRepairCosts});
    EngineView::showDiscount(*require("mBtService"), TrainDiscounts::service());

    mCarousel->show(mTrain->getType(), getNextTrain()->getType(), getPrevTrain()->getType());
    EngineView::showTraits(*this, mTrain->getConstProperties());
    showFigures();
    setBuyButtons();
    updateFleetButtons();
    require("mScrollableArea")->invalidate();
    announce();
}

void TabTrainDetails::announce() {
    TrainDetails::announceTrain(*getScreenContainer(), getCurrenTrain());
}

// The answer is keyed by train ID, so one that was asked for another train has no entry for mTrain
// and is dropped.
void TabTrainDetails::onRepairCosts(const DataObject& answer) {
    // The player may have stepped on meanwhile.
    if (!hasTrain() || !answer.value.has(mTrain->getID()))
        return;
    mRepairCost = answer.value[mTrain->getID()].toDouble();
    const bool isWorn = mTrain->trainProperties()->reliability() < PERFECT_CONDITION;
    require("mBtService")
        ->setText(isWorn ? translate("IDS_SERVICE_VALUE", {Locale::currency(mRepairCost)}) : "IDS_SERVICE_SHORT");
}

void TabTrainDetails::showFigures() {
    if (!getShowTab() || !hasTrain())
        return;
    // The age is negated because trainAgeText expects a positive number of seconds.
    require("mTextAge")->setText(trainAgeText(-mTrain->trainProperties()->age()));
    updateProperties();
    updateCondition();
}

void TabTrainDetails::updateProperties() {
    const TrainUpgrades& engine = *mTrain->trainUpgrade();
    const bool isPassengerTrain = mTrain->isPassengerTrain();
    EngineView::showFigures(*this, {.waggons = engine.maxNumWaggons(),
                                    .speed = toInt32(engine.speedBase() + engine.speedUpgrade()),
                                    .reliability = toInt32(engine.reliabilityBase() + engine.reliabilityUpgrade()),
                                    .acceleration = toInt32(engine.acceleration()),
                                    .isPassengerTrain = isPassengerTrain});
    // Bonus trains show no price, which matches the sell button that updateFleetButtons disables
    // for them.
    require("mTextPrice")
        ->setText(mTrain->isBonusTrain() ? "" : Locale::currency(mTrain->trainProperties()->trainSellPrice()));

    // A researched coupling counts the train one era higher. Eras start at 0 here and at 1 in the
    // text: era 2 with its coupling becomes 3 and is shown as 4.
    const int era = mTrain->getEra() + (ItemIDUtil::isCouplingForEraResearched(mTrain->getEra()) ? 1 : 0);
    require("mTextLabelRessources")->setText(isPassengerTrain ? "IDS_PASSENGER_TRAIN" : "IDS_TRANSPORTABLE_RESOURCES");
    require("mTextRessources")->setText(translate("IDS_INDIC_EPOCH", {era + 1}));
    EngineView::showGoods(*this, core()->propertyManager()->getProperty("const_factories"), era, isPassengerTrain);

    showTimeLeft(mBoostCountDown, "mTextRemainingBoost", "IDS_TT_BOOST_REMAIN", mTrain->boost()->remainingSpeedBoost());
    showTimeLeft(mMechanicCountDown, "mTextRemainingMechanic", "IDS_TT_MECHANIC_REMAIN",
                 mTrain->mechanic()->remainingMechanic());
}

// Starts a countdown on the text, or hides the text if no time is left. The callback keeps a
// reference to countDown and the two name pointers after this method has returned, so callers must
// pass a member and string literals, not locals.
void TabTrainDetails::showTimeLeft(Ref<CountDown>& countDown, const char* textName, const char* textId,
                                   double seconds) {
    // The former countdown has to end first, or two of them would write to the same text. With no
    // time left none replaces it.
    countDown = kill(countDown);
    const Ref<FXElement> text = require(textName);
    text->setVisible(seconds > 0);
    if (!text->visible())
        return;
    CountDownFormat format;
    format.stringID = textId;
    format.format = CountDownFormat::FORMAT_HOURS;
    countDown = make<CountDown>(seconds, text, format);
    // At the end the method calls itself with 0 seconds, which removes the countdown and hides the
    // text.
    registerEventListener(countDown, CountDown::FINISHED_EVENT, {this, [this, &countDown, textName, textId] {
                                                                     showTimeLeft(countDown, textName, textId, 0);
                                                                 }});
}

// Also runs on each update event of the train, so it writes only what changes while the train is
// running and leaves the rest to updateProperties.
void TabTrainDetails::updateCondition() {
    if (!getShowTab() || !hasTrain())
        return;
    const TrainProperties& train = *mTrain->trainProperties();
    const Ref<FXElement> condition = require("mBarCondition");
    condition->setProgress(train.reliability());
    condition->setText(Locale::percentage(train.reliability()));
    // An active mechanic replaces the colour that the reliability would give the bar.
    require("mBarCondition.mBar")
        ->setImage(mTrain->mechanic()->hasMechanic() ? "SpriteUIMeterStandardMTX"
                                                     : TrainUtils::getReliabilityColor(train.reliability()));
    require("mBtService")->setEnable(train.reliability() < PERFECT_CONDITION);
    require("mTextRevenueLastHour")->setText(Locale::currency(train.revenueLastHour()));
    require("mTextRevenueToday")->setText(Locale::currency(train.revenueToday()));
    updateSpeed();
}

// Called by the repeating timer too, hence the check for a visible tab and a live train. The speed
// is rounded up, so 42.1 shows as 43 and a slowly moving train does not show 0.
void TabTrainDetails::updateSpeed() {
    if (getShowTab() && hasTrain())
        require("mTextSpeed")->setText(translate("IDS_KMH_VALUE", {toInt32(std::ceil(mTrain->calcSpeed()))}));
}

void TabTrainDetails::setBuyButtons() {
    const Ref<ProfileManager> profile = core()->profileManager();
    showGoldOrCoupon("mBtBoost", TrainOffers::boostLabel(*mTrain), TrainOffers::boostPrice(),
                     profile->getCouponBoost());
    showGoldOrCoupon("mBtMechanic", TrainOffers::mechanicLabel(*mTrain), TrainOffers::mechanicPrice(),
                     profile->getCouponMechanic());
    // The callback holds the train that it asked for. If the player has stepped on, the price is
    // dropped, since mDispatchCost must belong to the train that is showing.
    const auto onCosts = [this, train = mTrain](int gold) {
        if (train != mTrain)
            return;
        mDispatchCost = gold;
        mBtInstantDispatch->require("mValue")->setText(Locale::number(gold));
    };
    mTrain->updateCancelCosts({this, onCosts});
}

// Exactly one of the two buttons shows: the coupon button from one coupon on, otherwise the gold
// button. Both are filled in either case, and both are disabled for a train in the museum.
void TabTrainDetails::showGoldOrCoupon(const std::string& buttonName, const char* label, int price, int coupons) {
    const Ref<FXElement> goldButton = require(buttonName);
    const Ref<FXElement> couponButton = require(buttonName + "Coupon");
    goldButton->setVisible(coupons <= 0);
    goldButton->require("mValue")->setText(Locale::number(price));
    couponButton->setVisible(coupons > 0);
    EngineView::showCoupons(*couponButton, coupons);
    for (const Ref<FXElement>& button : {goldButton, couponButton}) {
        button->setText(label);
        button->setEnable(!mTrain->isInMuseum());
    }
}

// A move needs room on the side where the train is going, so a train in the museum is checked
// against another number than one in service. Bonus trains can be neither moved nor sold.
void TabTrainDetails::updateFleetButtons() {
    const bool isInMuseum = mTrain->isInMuseum();
    const int room = isInMuseum ? core()->profileManager()->getTrains() : core()->trainManager()->freeMuseumSlots();
    const Ref<FXElement> museumButton = require("mBtSwitchMuseum");
    museumButton->setText(isInMuseum ? "IDS_REACTIVATE" : "IDS_MOVE_TO_MUSEUM");
    museumButton->setEnable(!mTrain->isBonusTrain() && room > 0);
    require("mBtSell")->setEnable(!mTrain->isBonusTrain());
}

void TabTrainDetails::update(double delta) {
    if (hasTrain()) {
        // Offered only at the price that the server will charge.
        mBtInstantDispatch->setEnable(mDispatchCost && TrainOffers::canBeDispatched(*mTrain));
        // The lock can only be released here, not set: it holds from dispatchNow until the train
        // no longer waits, so that a second click cannot order the same dispatch again.
        mLockDispatch = mLockDispatch && mTrain->isWaiting();
    }
    AbstractTab::update(delta);
}

// Actions

void TabTrainDetails::onButtonClick(FXButton& button) {
    // The sitter check comes first and may consume the click. The branches below use mTrain
    // without a further test, so a missing train has to end here as well.
    if (SitterRightsHelper::handleButtonClick(button) || !hasTrain())
        return;
    if (button.hasName("mBtService"))
        openService();
    else if (button.hasName("mBtBoost") || button.hasName("mBtBoostCoupon"))
        TrainOffers::offerBoost(*mTrain, {this, [this] { buy("buyBoosts", SMSData::NOTIFICATION_BOOST); }});
    else if (button.hasName("mBtMechanic") || button.hasName("mBtMechanicCoupon"))
        TrainOffers::offerMechanic({this, [this] { buy("buyMechanics", SMSData::NOTIFICATION_MECHANIC); }});
    else if (button.hasName("mBtInstantDispatch") && !mLockDispatch && mDispatchCost)
        TrainOffers::offerDispatch(*mDispatchCost, {this, &TabTrainDetails::dispatchNow});
    else if (button.hasName("mBtSell"))
        TrainOffers::offerSale(*mTrain, {this, &TabTrainDetails::sell});
    else if (button.hasName("mBtRename"))
        TrainRename::showPopup("IDS_RENAME", mTrain, {this, &TabTrainDetails::announce});
    else if (button.hasName("mBtSwitchMuseum"))
        switchMuseum();
    else if (button.hasName("mBtProperties") || button.hasName("mBtStatus"))
        updateView();
    AbstractTab::onButtonClick(button);
}

// The popup host is moved to the last child index, so that it is drawn above its siblings. If the
// repair cost has not been answered yet, the dialog is handed UNKNOWN_COST.
void TabTrainDetails::openService() {
    const Ref<FXElement> host = core()->gameOverlay()->require("mPopup");
    host->parent()->setChildIndex(host, host->parent()->getNumChildren() - 1);
    host->addChild(
        make<AlertTrainService>(mTrain->getID(), mRepairCost, Callback<>{this, &TabTrainDetails::updateView}));
}

// Sends the named server function for the current train. The callback keeps that train, so the
// bought item is written to it even if another one is showing when the answer comes.
void TabTrainDetails::buy(std::string_view function, int notification) {
    const auto onBought = [this, train = mTrain, notification](const DataObject& answer) {
        core()->smsWidget()->addSMS(notification);
        fireTrainsDataEvent(train, answer);
    };
    serverCall("Train", function, {Value::list({mTrain->getID()})}, {this, onBought});
}

// The answer's first entry is the train's new record. Without one, or if the train has been
// disposed meanwhile, no data is set, but the page is refreshed all the same.
void TabTrainDetails::fireTrainsDataEvent(const Ref<Train>& train, const DataObject& answer) {
    if (const Value record = answer.value[0]; record && !train->isDisposed())
        train->setData(record);
    updateView();
}

// The lock is set before the order goes out, so that no click can slip in while the answer is
// pending.
void TabTrainDetails::dispatchNow() {
    mLockDispatch = true;
    mTrain->cancelWait();
}

// The screen closes only with the answer; until then updateView leaves a train that is being sold
// untouched.
void TabTrainDetails::sell() {
    mTrain->sellTrain({this, [this] { getScreenContainer()->onClose(); }});
}

// The preloader appears when the move is sent and stays until the train's data has been fetched
// again, or until the move fails. A former move is killed first, so that its callbacks do not mix
// with the new ones.
void TabTrainDetails::switchMuseum() {
    const auto onMoved = [this, train = mTrain] { train->updateData({this, &TabTrainDetails::onMuseumMoved}); };
    kill(mMuseumMove);
    mMuseumMove =
        make<MuseumMove>(*mTrain, MuseumMove::Callbacks{.onSent = {this, &TabTrainDetails::addPreloader},
                                                        .onMoved = {this, onMoved},
                                                        .onFailed = {this, &TabTrainDetails::removePreloader}});
    mMuseumMove->start(*this);
}

// The rest of the game is told first. A train now in the museum leads the player to the museum
// page, while one put back into service is refreshed here.
void TabTrainDetails::onMuseumMoved() {
    core()->dispatchEvent(CoreEvents::GLOBAL_TRAIN_UPDATE);
    removePreloader();
    if (mTrain->isInMuseum())
        core()->gameOverlay()->addScreen(make<Vehicles>(Vehicles::STATE_MUSEUM));
    else
        updateView();
}

// Countdowns and the move go first, since they hold callbacks into this tab. With mTrain cleared,
// hasTrain is false and a late call returns early.
void TabTrainDetails::dispose() {
    mBoostCountDown = kill(mBoostCountDown);
    mMechanicCountDown = kill(mMechanicCountDown);
    mMuseumMove = kill(mMuseumMove);
    mTrain = nullptr;
    mTrains.clear();
    AbstractTab::dispose();
}
