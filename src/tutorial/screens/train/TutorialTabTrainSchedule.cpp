#include "tutorial/screens/train/TutorialTabTrainSchedule.h"

#include "screens/train/schedule/TrainScheduleListContainer.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXListBox.h"
#include "system/UI/fxUI/FXUI.h"
#include "system/lang/Locale.h"
#include "tutorial/mapObjects/TutorialTrain.h"
#include "tutorial/overlay/GameOverlayTutorial.h"
#include "tutorial/screens/train/TutorialTabTrainScheduleDialog.h"
#include "tutorial/screens/train/TutorialTrainDetails.h"

TutorialTabTrainSchedule::TutorialTabTrainSchedule(const Ref<Screen>& screenContainer, std::string trainID)
    : AbstractTutorialTabTrainSchedule(screenContainer, sharedLayout("TrainDetailsTabSchedule"), std::move(trainID)) {}

void TutorialTabTrainSchedule::onLoadComplete() {
    // Parking, copying and the map's overview are the running game's.
    for (const char* name : {"mBtPark", "mBtAdopt", "mBtShowMap"})
        require(name)->setEnable(false);
    mActive = require("mGroupActive");
    mInactive = require("mGroupInactive");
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
    if (const Ref<GameOverlayTutorial> hud = TutorialTrainDetails::tutorialHud())
        hud->showTabBar(false);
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
