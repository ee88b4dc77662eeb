/*
 * Fills a train's details tab from fixed engine figures and the train's own state. Loading, a
 * model update and showing the tab all lead to showView, which draws the picture at any time but
 * the figures and condition only while the tab shows and there is a train. In between, update
 * compares reliability and earnings with the values last shown and rewrites only what has moved. A
 * tap on service opens a confirmation, and its OK restores the train and redraws the tab.
 */
#include "tutorial/screens/train/TutorialTabTrainDetails.h"

#include "manager/interfaces/SMSData.h"
#include "manager/properties/IPropertyManager.h"
#include "region/trains/TrainProperties.h"
#include "screens/base/Popup.h"
#include "screens/overlay/SMSWidget.h"
#include "screens/train/EngineView.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXImage.h"
#include "system/lang/Locale.h"
#include "tutorial/manager/TutorialAccount.h"
#include "tutorial/manager/TutorialCore.h"
#include "tutorial/mapObjects/TutorialTrain.h"
#include "tutorial/screens/train/TutorialTrainDetails.h"

namespace {

/// The tutorial's only engine and its fixed figures; only the number of waggons grows, with upgrades.
constexpr int ENGINE = 110100;
constexpr int ENGINE_SPEED = 50;
// The engine's listed figure; the condition bar shows the train's own reliability instead, which
// changes.
constexpr int ENGINE_RELIABILITY = 40;
constexpr int ENGINE_ACCELERATION = 7;
constexpr int ENGINE_SELL_PRICE = 6600;
// Counted from 0, so showFigures adds 1 and the text names era 1.
constexpr int ENGINE_ERA = 0;
// The top of the reliability scale: serviceCost counts the points missing from it, and onServiced
// restores the train to it.
constexpr int PERFECT_CONDITION = 100;

} // namespace

TutorialTabTrainDetails::TutorialTabTrainDetails(const Ref<Screen>& screenContainer, std::string trainID)
    : TutorialTrainTab(screenContainer, sharedLayout("TrainDetailsTabDetails"), std::move(trainID)) {}

// Charges for each missing point: a reliability of 70 costs 30 times SERVICE_COST_PER_POINT, and
// one of 100 costs 0, which showCondition takes as nothing to price.
int TutorialTabTrainDetails::serviceCost(int reliability) {
    return (PERFECT_CONDITION - reliability) * SERVICE_COST_PER_POINT;
}

void TutorialTabTrainDetails::onLoadComplete() {
    TutorialTrainTab::onLoadComplete();
    // Museum, coupons and dispatching are the running game's.
    for (const char* name : {"mBtSwitchMuseum", "mBtMechanicCoupon", "mBtBoostCoupon", "mBtInstantDispatch",
                             "mTextRemainingBoost", "mTextRemainingMechanic"})
        TutorialScreen::removeUnused(searchElementByName(name));
    for (const char* name : {"mBtBoost", "mBtMechanic", "mBtSell", "mBtRename"})
        require(name)->setEnable(false);
    // Gold buys nothing in the tutorial: the offers keep their names and show no price.
    require("mBtBoost")->setText("IDS_ACTIVATE_BOOST");
    require("mBtMechanic")->setText("IDS_HIRE_MECHANIC");
    // The dotted names reach the price and its picture inside each button, so the button itself
    // stays visible.
    for (const char* name : {"mBtBoost.mValue", "mBtMechanic.mValue", "mBtBoost.mImgPrice", "mBtMechanic.mImgPrice"})
        require(name)->setVisible(false);
    require("mBtService")->setText("IDS_SERVICE_SHORT");
    showView();
}

void TutorialTabTrainDetails::updateScreen(const GameModel& model) {
    // Comes before the redraw, which reads mTrain. An update that arrives before the layout has
    // loaded draws nothing, and onLoadComplete makes up for it.
    followTrain(model);
    if (screenLoaded())
        showView();
}

void TutorialTabTrainDetails::showTab(bool show) {
    // The base class hears of the change first, because showView asks getShowTab and would
    // otherwise skip the figures.
    TutorialTrainTab::showTab(show);
    if (show && screenLoaded())
        showView();
}

void TutorialTabTrainDetails::showView() {
    const Ref<TutorialCore> core = TutorialCore::existing();
    if (const Ref<FXImage> picture = searchElementByName("mImgTrain").as<FXImage>(); picture && core) {
        // Holds the picture weakly: the callback may run after the picture has gone, and then does
        // nothing.
        const auto onShown = [target = Weak<FXImage>(picture)] {
            if (const Ref<FXImage> shown = target.lock()) {
                shown->setVisible(true);
                shown->setAlpha(1);
                shown->setX(0);
                shown->setScaleX(1);
                shown->setScaleY(1);
            }
        };
        EngineView::showPicture(picture, core->appURL(), ENGINE, {this, onShown});
    }
    // The picture above depends on neither condition, but both calls below read mTrain.
    if (!getShowTab() || !mTrain)
        return;
    showFigures();
    showCondition();
}

void TutorialTabTrainDetails::showFigures() {
    // Only the number of waggons comes from the train; the other three figures are constants.
    EngineView::showFigures(*this, {.waggons = mTrain->mCanPull,
                                    .speed = ENGINE_SPEED,
                                    .reliability = ENGINE_RELIABILITY,
                                    .acceleration = ENGINE_ACCELERATION});
    require("mTextLabelRessources")->setText("IDS_TRANSPORTABLE_RESOURCES");
    require("mTextPrice")->setText(Locale::currency(ENGINE_SELL_PRICE));
    require("mTextRessources")->setText(translate("IDS_INDIC_EPOCH", {ENGINE_ERA + 1}));
    if (const Ref<TutorialCore> core = TutorialCore::existing()) {
        const Ref<IPropertyManager> properties = core->propertyManager();
        EngineView::showGoods(*this, properties->getProperty("const_factories"), ENGINE_ERA, false);
        EngineView::showTraits(*this, properties->getProperty("const_trains")[ENGINE]);
    }
    // An idle train shows 0, one in any other state the fixed 50.
    require("mTextSpeed")->setText(translate("IDS_KMH_VALUE", {mTrain->isIdle() ? 0 : ENGINE_SPEED}));
    require("mTextAge")->setText(translate("IDS_TRAIN_AGE_HOURS", {0}));
    require("mTextRevenueLastHour")->setText(Locale::currency(mTrain->earnedLastHour()));
    require("mTextRevenueToday")->setText(Locale::currency(mTrain->earnedInAll()));
    if (const Ref<FXElement> scrollArea = searchElementByName("mScrollableArea"))
        scrollArea->invalidate();
}

void TutorialTabTrainDetails::showCondition() {
    const int reliability = mTrain->trainProperties()->reliability();
    const Ref<FXElement> condition = require("mBarCondition");
    condition->setProgress(reliability);
    condition->setText(Locale::percentage(reliability));
    mRepairCost = serviceCost(reliability);
    const Ref<FXElement> service = require("mBtService");
    // Remembered as drawn, so that update calls this method again only once the reliability
    // differs.
    mShownReliability = reliability;
    // A train as good as new is offered no priced service.
    service->setText(mRepairCost > 0 && service->enabled()
                         ? translate("IDS_SERVICE_VALUE", {Locale::currency(mRepairCost)})
                         : "IDS_SERVICE_SHORT");
}

void TutorialTabTrainDetails::update(double delta) {
    TutorialTrainTab::update(delta);
    // Changes missed while the tab is hidden are not lost: showTab redraws everything when it
    // shows again.
    if (!mTrain || !mTrain->trainProperties() || !screenLoaded() || !getShowTab())
        return;
    if (mTrain->trainProperties()->reliability() != mShownReliability)
        showCondition();
    // Spares the two texts a rewrite in each frame in which the train has earned nothing.
    if (mTrain->earnedInAll() != mShownEarnings) {
        mShownEarnings = mTrain->earnedInAll();
        require("mTextRevenueLastHour")->setText(Locale::currency(mTrain->earnedLastHour()));
        require("mTextRevenueToday")->setText(Locale::currency(mTrain->earnedInAll()));
    }
}

void TutorialTabTrainDetails::onButtonClick(FXButton& button) {
    if (button.hasName("mBtService") && mTrain)
        openService();
    else if (button.hasName("mBtStatus"))
        showView();
    // Handled taps are passed on too, after the tab's own work, so the service popup has already
    // been asked for by then.
    TutorialTrainTab::onButtonClick(button);
}

void TutorialTabTrainDetails::openService() {
    // Worked out anew from the present reliability rather than taken from the button's label. Only
    // OK has a callback here, so declining leaves the train as it is.
    mRepairCost = serviceCost(mTrain->trainProperties()->reliability());
    // The price is the one that a world would charge; the tutorial's workshop asks nothing.
    Popup::showPopupInfo(translate("IDS_TUTORIAL_SERVICE_FREE", {Locale::currency(mRepairCost)}),
                         {.okCB = {this, &TutorialTabTrainDetails::onServiced},
                          .screenFile = Popup::CONFIRMATION,
                          .okLabel = "IDS_OK",
                          .cancelLabel = "IDS_NO"});
    delayCall(TutorialTrainDetails::CONFIRMATION_ARROW_DELAY_MS,
              {this, [] { TutorialTrainDetails::pointAtConfirmation(); }});
}

/// Servicing is free on the tutorial's account.
void TutorialTabTrainDetails::onServiced() {
    // The answer comes some time after the popup was opened, so the train is checked again.
    if (!mTrain)
        return;
    // With 100 restored, serviceCost gives 0, and the redraw below puts the plain label back on
    // the service button.
    mTrain->trainProperties()->setReliability(PERFECT_CONDITION);
    if (const Ref<TutorialCore> core = TutorialCore::existing(); core && core->tutorialSMSWidget())
        core->tutorialSMSWidget()->addSMS(SMSData::NOTIFICATION_SERVICE);
    // Reported after the repair, so whatever reacts to the tap finds the train already restored;
    // without a train nothing is reported.
    TutorialTrainDetails::reportTap("mBtOk");
    showView();
}
