/*
 * Shows one train of the tutorial's account on three pages that share a tab group, and keeps the
 * step machine told of what the player does there. The pages are built once the layout has loaded,
 * and opening the screen runs through the same click handler as a tap on a page's button. Each
 * page holds its own copy of the train id, so a change of train is sent to all of them as an
 * update. Loading registers the screen with the HUD and hides the tab bar; disposing undoes both.
 */
#include "tutorial/screens/train/TutorialTrainDetails.h"
#include "tutorial/screens/vehicles/TutorialTrainListContainer.h"

#include "screens/base/TabGroup.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXUI.h"
#include "tutorial/TutorialCtrl.h"
#include "tutorial/manager/TutorialAccount.h"
#include "tutorial/manager/TutorialCore.h"
#include "tutorial/mapObjects/TutorialTrain.h"
#include "tutorial/overlay/GameOverlayTutorial.h"
#include "tutorial/overlay/TutorialHint.h"
#include "tutorial/screens/train/TutorialTabTrainDetails.h"
#include "tutorial/screens/train/TutorialTabTrainSchedule.h"
#include "tutorial/screens/train/TutorialTabTrainUpgrades.h"
#include "tutorial/steps/TutorialStep.h"
#include "tutorial/steps/TutorialStepIds.h"

#include <array>

namespace {

/// By state; the calculator's button belongs to no page.
constexpr std::array TAB_BUTTONS = {"mBtDetails", "mBtSchedule", "mBtCalculator", "mBtUpgrades"};
/// The step that waits for the sleeping train's flag, which any way into the details answers.
constexpr const char* SLEEPING_TRAIN_FLAG = "tUITrainFlagSleeping";
constexpr const char* ENGINE_NAME = "IDS_TECH_NAME_110100";

} // namespace

TutorialTrainDetails::TutorialTrainDetails(int initialState, std::string trainID, const Ref<Screen>& vehicles)
    : mTabState(initialState), mTrainID(std::move(trainID)), mVehicles(vehicles) {
    loadXML(sharedLayout("TrainDetails"));
}

Ref<TutorialTrain> TutorialTrainDetails::trainOf(const std::string& trainID) {
    const Ref<TutorialCore> tutorial = TutorialCore::existing();
    const Ref<TutorialAccount> account = tutorial ? tutorial->tutorialAccount() : nullptr;
    if (!account)
        return nullptr;
    // An id that the account does not know gives null, so callers have to check the result.
    const auto found = account->trains().find(trainID);
    return found == account->trains().end() ? nullptr : found->second.as<TutorialTrain>();
}

Ref<GameOverlayTutorial> TutorialTrainDetails::tutorialHud() {
    const Ref<TutorialCore> tutorial = TutorialCore::existing();
    return tutorial ? tutorial->gameOverlay() : nullptr;
}

void TutorialTrainDetails::open(const std::string& trainID) {
    // No fleet screen is passed on, so vehicles() has nothing to return for details opened this
    // way.
    if (const Ref<GameOverlayTutorial> overlay = tutorialHud())
        overlay->addScreen(make<TutorialTrainDetails>(STATE_TRAIN_DETAILS, trainID));
}

std::string TutorialTrainDetails::otherTrain(const std::string& trainID) {
    if (trainID == FIRST_TRAIN)
        return SECOND_TRAIN;
    if (trainID == SECOND_TRAIN)
        return FIRST_TRAIN;
    return trainID;
}

void TutorialTrainDetails::reportTap(std::string_view buttonName) {
    // The button is built just to carry the name, since reportToTutorial takes a control and not a
    // string.
    const Ref<FXButton> control = make<FXButton>(nullptr, std::string(buttonName));
    reportToTutorial(*control);
}

void TutorialTrainDetails::pointAtConfirmation() {
    const Ref<GameOverlayTutorial> overlay = tutorialHud();
    if (!overlay)
        return;
    // Above the question, which opened over the conductor's layer.
    raiseHint();
    // The button is looked up by name at the moment of the call, so the question must have loaded
    // by then; CONFIRMATION_ARROW_DELAY_MS is there for that wait.
    overlay->setHighlightArrow(FXUI::getInstance()->searchElementByName("mBtConfirm"), true);
}

void TutorialTrainDetails::raiseHint() {
    const Ref<GameOverlayTutorial> overlay = tutorialHud();
    if (const Ref<TutorialHint> hint = overlay ? overlay->tutorialHint() : nullptr) {
        // Taking the hint out and adding it again puts it after the children already there; the
        // local reference holds it in between.
        hint->removeFromParent();
        FXUI::getInstance()->addChild(hint);
    }
}

void TutorialTrainDetails::onLoadComplete() {
    require("mNavigationBar.mLabel")->setText(ENGINE_NAME);
    // Tells dispose() that loading got as far as hiding the tab bar, which then has to come back.
    mLoaded = true;
    // The calculator is the running game's.
    const Ref<FXButton> calculator = require<FXButton>("mBtCalculator");
    calculator->setEnable(false);
    calculator->setState("disabled");
    calculator->require("mIcoLocked")->setVisible(true);
    TutorialScreen::onLoadComplete();
    init();

    const Ref<TutorialCore> tutorial = TutorialCore::existing();
    // With a single train, otherTrain() would turn the pages to an id that the account does not
    // hold.
    const bool hasTwoTrains = tutorial && tutorial->tutorialAccount() && tutorial->tutorialAccount()->numTrains() > 1;
    require("mBtPrevious")->setEnable(hasTwoTrains);
    require("mBtNext")->setEnable(hasTwoTrains);
    if (const Ref<GameOverlayTutorial> overlay = tutorialHud()) {
        overlay->showTabBar(false);
        overlay->setTrainDetails(this);
    }
}

// The tabs must be in the group before the first page is selected, because onButtonClick() ignores
// page buttons while mTabGroup is null. The upgrades page is also kept by itself for tabUpgrade().
void TutorialTrainDetails::init() {
    mTabUpgrades = make<TutorialTabTrainUpgrades>(this, mTrainID);
    mTabGroup = make<TabGroup>();
    mTabGroup->addTab(make<TutorialTabTrainDetails>(this, mTrainID), require<FXButton>("mBtDetails"));
    mTabGroup->addTab(make<TutorialTabTrainSchedule>(this, mTrainID), require<FXButton>("mBtSchedule"));
    mTabGroup->addTab(mTabUpgrades, require<FXButton>("mBtUpgrades"));

    // Opening the screen counts as a tap on its first page's button, for the lessons too.
    const std::size_t state = std::size_t(mTabState) < TAB_BUTTONS.size() ? std::size_t(mTabState) : 0;
    // A state outside the array falls back to the details page: -1 turns into a huge unsigned
    // number and gives 0, while 3 gives mBtUpgrades.
    onButtonClick(*require<FXButton>(TAB_BUTTONS[state]));

    // Read only after the tap above, which may already have moved the lesson on.
    updateCurrentStep();
    if (mCurrentStep == TutorialStepIds::FIRST_SCHEDULE)
        reportTap(SLEEPING_TRAIN_FLAG);
    // Steps are compared by their order, so each page stays locked until its own lesson is reached
    // and remains open for later ones.
    if (mCurrentStep < TutorialStepIds::FIRST_SCHEDULE)
        require("mBtSchedule")->setEnable(false);
    if (mCurrentStep < TutorialStepIds::FIRST_UPGRADES)
        require("mBtUpgrades")->setEnable(false);
}

void TutorialTrainDetails::onButtonClick(FXButton& button) {
    if (button.hasName("mBtPrevious") || button.hasName("mBtNext")) {
        changeTrain();
    } else if (mTabGroup) {
        // The state is also the index into TAB_BUTTONS, so the enum and the array must keep the
        // same order.
        for (const int state : {STATE_TRAIN_DETAILS, STATE_TRAIN_SCHEDULE, STATE_TRAIN_UPGRADES}) {
            if (button.hasName(TAB_BUTTONS[state])) {
                mTabState = state;
                mTabGroup->selectButton(Ref<FXButton>(&button));
            }
        }
    }
    TutorialScreen::onButtonClick(button);
}

const char* TutorialTrainDetails::lessonTrain(int step) {
    return step == TutorialStepIds::FIRST_UPGRADES || step == TutorialStepIds::BOARDS_ROUTE ? FIRST_TRAIN : nullptr;
}

void TutorialTrainDetails::changeTrain() {
    // Both step buttons end up here, since with two trains previous and next are the same one.
    mTrainID = otherTrain(mTrainID);
    updateCurrentStep();
    // Turning to the asked train is reported under the name of a row in the fleet list, so it
    // answers the lesson just as picking the train there would.
    if (const char* asked = lessonTrain(mCurrentStep); asked && mTrainID == asked)
        reportTap(TutorialTrainListContainer::ROW_NAME);
    if (!mTabGroup)
        return;
    // The pages took their id when they were built and do not read mTrainID of this screen;
    // followTrain() takes the new one from this record.
    const GameModel model{.type = TRAIN_CHANGE, .object = Value::record({{"id", mTrainID}})};
    for (const Ref<AbstractTab>& tab : mTabGroup->getTabs())
        tab->updateScreen(model);
}

void TutorialTrainDetails::update(double delta) {
    // The upgrades page locks the close button so that the lessons lead on; a lesson that asks to close the details
    // opens it again, or the player could never do as told.
    if (isCloseLocked() && tutorialHud()) {
        const Ref<TutorialCore> tutorial = TutorialCore::existing();
        const Ref<TutorialCtrl> machine = tutorial ? tutorial->tutorialCtrl() : nullptr;
        if (machine && machine->currentStep() && machine->currentStep()->resolveButtonName() == "mBtClose")
            require("mBtClose")->setEnable(true);
    }
    TutorialScreen::update(delta);
}

void TutorialTrainDetails::dispose() {
    const Ref<GameOverlayTutorial> overlay = tutorialHud();
    // Another details screen may have registered since, and its entry must stay.
    if (overlay && overlay->trainDetails() == this)
        overlay->setTrainDetails(nullptr);
    mTabUpgrades = nullptr;
    // The member is emptied before the group is killed, so a call that comes back during the
    // teardown finds null and leaves the pages alone.
    kill(std::exchange(mTabGroup, nullptr));
    if (overlay && mLoaded)
        overlay->showTabBar(true);
    TutorialScreen::dispose();
}
