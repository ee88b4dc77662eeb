#include "tutorial/screens/train/TutorialTabTrainSchedule.h"

#include "screens/train/schedule/TrainScheduleListContainer.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXListBox.h"
#include "system/UI/fxUI/FXUI.h"
#include "system/lang/Locale.h"
#include "tutorial/TutorialCtrl.h"
#include "tutorial/manager/TutorialCore.h"
#include "tutorial/mapObjects/TutorialTrain.h"
#include "tutorial/overlay/GameOverlayTutorial.h"
#include "tutorial/screens/train/TutorialTabTrainScheduleDialog.h"
#include "tutorial/screens/train/TutorialTrainDetails.h"
#include "tutorial/steps/TutorialStep.h"

namespace {

/// Upright, the stops that show whole above the conductor below the figures of a round trip.
constexpr std::size_t STOPS_BELOW_FIGURES = 2;
/// In layout units, between the tabs and the first stop once the figures have folded away.
constexpr double LIST_TOP_FOLDED = 8;

} // namespace

TutorialTabTrainSchedule::TutorialTabTrainSchedule(const Ref<Screen>& screenContainer, std::string trainID)
    : AbstractTutorialTabTrainSchedule(screenContainer, sharedLayout("TrainDetailsTabSchedule"), std::move(trainID)) {}

void TutorialTabTrainSchedule::onLoadComplete() {
    // Parking, copying and the map's overview are the running game's.
    for (const char* name : {"mBtPark", "mBtAdopt", "mBtShowMap"})
        require(name)->setEnable(false);
    mActive = require("mGroupActive");
    mInactive = require("mGroupInactive");
    mListTop = require("mLbSchedule")->numberProperty(FXElement::PROPERTY_MARGIN_TOP);
    if (isPortrait())
        clearCornerForConductor();
    AbstractTutorialTabTrainSchedule::onLoadComplete();
    updateScreen();
}

void TutorialTabTrainSchedule::clearCornerForConductor() {
    // The row of parking, the map's overview and help does not scroll, and the conductor and his words stand over
    // it: the lessons, which use none of them, do without it.
    require("mBtPark")->parent()->setVisible(false);
}

void TutorialTabTrainSchedule::foldForStops() {
    if (!isPortrait() || !screenLoaded() || !mActive || !mLb)
        return;
    const std::size_t stops = mTrain ? mTrain->tutorialProperties()->schedule().size() : 0;
    // While he speaks nothing but his words takes a tap: the figures and the button below, which would lift him and
    // them over the stops, make way for the route that he speaks of, and come back with the next lesson.
    const Ref<TutorialCore> tutorial = TutorialCore::existing();
    const Ref<TutorialCtrl> machine = tutorial ? tutorial->tutorialCtrl() : nullptr;
    const bool speaking = machine && machine->currentStep() && machine->currentStep()->fullscreenHint();
    const bool fold = speaking && stops > STOPS_BELOW_FIGURES;
    // What the stops' group holds beside them: the figures and the band behind them.
    for (const Ref<FXElement>& part : mActive->getChildren()) {
        if (part != mLb && part->visible() == fold)
            part->setVisible(!fold);
    }
    // The list starts again at its first stop, which a scroll kept from before would leave cut under the tabs.
    const double top = fold ? LIST_TOP_FOLDED : mListTop;
    if (mLb->numberProperty(FXElement::PROPERTY_MARGIN_TOP) != top) {
        mLb->setPropertyAndInvalidate(FXElement::PROPERTY_MARGIN_TOP, top);
        mLb->setScrollY(0);
    }
    const bool edit = stops > 0 && !fold;
    if (const Ref<FXElement> button = require("mBtEdit"); button->visible() != edit)
        button->setVisible(edit);
}

void TutorialTabTrainSchedule::updateScreen(const GameModel& model) {
    followTrain(model);
    if (!screenLoaded())
        return;
    const TutorialSchedule schedule = mTrain ? mTrain->tutorialProperties()->schedule() : TutorialSchedule();
    const bool hasStops = !schedule.empty();
    mActive->setVisible(hasStops);
    mInactive->setVisible(!hasStops);
    const Ref<FXElement> change = require("mBtChange");
    change->setText(hasStops ? "IDS_CHANGE_SCHEDULE" : "IDS_NEW_SCHEDULE");
    change->setVisible(!hasStops);
    require("mBtEdit")->setVisible(hasStops);
    if (const Ref<FXElement> plus = searchElementByName("mGroupPlusAccount"))
        plus->setVisible(hasStops);
    if (hasStops) {
        const TutorialTrain::Estimate estimate = mTrain->calcProfit();
        require("mTextOverallTime")->setText(Locale::countdown(estimate.seconds));
        require("mTextWaitingTime")->setText(Locale::countdown(0));
        require("mTextProfit")->setText(Locale::currency(estimate.profitPerHour));
    }
    mLb->clearData();
    for (std::size_t index = 0; index < schedule.size(); ++index)
        mLb->add(makeRow(schedule[index], int(index) + 1, false));
    foldForStops();
    if (const Ref<GameOverlayTutorial> hud = TutorialTrainDetails::tutorialHud())
        hud->showTabBar(false);
}

void TutorialTabTrainSchedule::update(double delta) {
    AbstractTutorialTabTrainSchedule::update(delta);
    foldForStops();
}

void TutorialTabTrainSchedule::onButtonClick(FXButton& button) {
    if ((button.hasName("mBtEdit") || button.hasName("mBtChange")) && mTrain)
        openEditor();
    AbstractTutorialTabTrainSchedule::onButtonClick(button);
}

void TutorialTabTrainSchedule::openEditor() {
    const Ref<Screen> details = getScreenContainer();
    const auto dialog = make<TutorialTabTrainScheduleDialog>(Ref(this), details, mTrainID);
    mScheduleDialog = dialog;
    FXUI::getInstance()->addChild(dialog);
    if (const Ref<GameOverlayTutorial> hud = TutorialTrainDetails::tutorialHud())
        hud->showToolbar(false);
    if (details)
        details->setVisible(false);
}

void TutorialTabTrainSchedule::dispose() {
    mActive = nullptr;
    mInactive = nullptr;
    AbstractTutorialTabTrainSchedule::dispose();
}
