/*
 * Drives the tutorial from step to step. Taps on controls, map objects and station buildings
 * become a record for `checkCondition`, which compares it with what the current step waits for and
 * calls `nextStep` on a match. `nextStep` applies the effects of the step being left, picks the
 * next one, has the HUD show it, runs what its entry triggers and stores the progress. Entering a
 * step can itself call `nextStep` or report a click, so these methods are re-entered and the order
 * of their lines matters. `init` must come first, since the steps and the challenges are built
 * there.
 */
#include "tutorial/TutorialCtrl.h"

#include "base/Log.h"
#include "manager/interfaces/IStartFlowCtrl.h"
#include "manager/sound/SoundManager.h"
#include "manager/sound/ZarventhalSoundSystem.h"
#include "platform/io/LocalStore.h"
#include "region/objects/MapObject.h"
#include "screens/base/Popup.h"
#include "screens/base/Screen.h"
#include "screens/overlay/GameLoadingScreen.h"
#include "screens/startflow/StartFlowBackgroundScreen.h"
#include "screens/startflow/StartFlowInstantAccountPopUp.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXUI.h"
#include "tutorial/TutorialProperties.h"
#include "tutorial/challenges/TutorialChallenges.h"
#include "tutorial/manager/TutorialAccount.h"
#include "tutorial/manager/TutorialCore.h"
#include "tutorial/manager/TutorialTrackManager.h"
#include "tutorial/mapObjects/TutorialCity.h"
#include "tutorial/mapObjects/TutorialFactory.h"
#include "tutorial/overlay/GameOverlayTutorial.h"
#include "tutorial/overlay/TutorialHint.h"
#include "tutorial/region/RegionTutorial.h"
#include "tutorial/region/TutorialMapCtrl.h"
#include "tutorial/region/TutorialMapIconLayer.h"
#include "tutorial/screens/TutorialCityDetails.h"
#include "tutorial/screens/dialogs/TutorialCampaigns.h"
#include "tutorial/screens/factory/TutorialFactoryDetails.h"
#include "tutorial/steps/TutorialStep.h"
#include "tutorial/steps/TutorialStepFactory.h"
#include "tutorial/steps/TutorialStepIds.h"
#include "tutorial/steps/TutorialStepsManager.h"
#include "utils/Utils.h"

using namespace TutorialProperties;

namespace {

constexpr const char* FIRST_CHAPTER_TEXT = "IDS_TUTORIAL_100";

Ref<TutorialCore> tutorial() {
    return TutorialCore::getInstance();
}

Ref<FXButton> madeButton(std::string_view name) {
    return make<FXButton>(nullptr, name);
}

void removeLoadingScreen() {
    const Ref<FXUI> root = FXUI::getInstance();
    for (const Ref<FXElement>& child : root->getChildren()) {
        if (child.as<GameLoadingScreen>()) {
            GameLoadingScreen::remove(false, true);
            StartFlowBackgroundScreen::remove();
            return;
        }
    }
}

} // namespace

void TutorialCtrl::init(const Value&, const Callback<>&) {
    if (!mStepPool)
        mStepPool = make<ObjectPool<TutorialStep>>(make<TutorialStepFactory>());
    const ValueList rows = tutorial()->tutorialStepsManager()->getTutorialSteps().items();
    // A row's position becomes its step id, so `mSteps[n]` is the step with id "n"; `nextStep`
    // relies on this when it uses an id as an index.
    mSteps.clear();
    for (std::size_t id = 0; id < rows.size(); ++id)
        mSteps.push_back(mStepPool->createObject(std::to_string(id), rows[id]));

    const Ref<GameOverlayTutorial> hud = tutorial()->gameOverlay();
    registerEventListener(hud, BUTTON_CLICKED, {this, &TutorialCtrl::onUserInteraction});
    if (hud->tutorialHint())
        registerEventListener(hud->tutorialHint(), BUTTON_CLICKED, {this, &TutorialCtrl::onUserInteraction});

    const Ref<RegionTutorial> map = tutorial()->regionTutorial();
    // Made before the first `nextStep`, because entering a step may use `mChallenges` without a
    // null check. Without a map the city is null, and the challenges then do not start.
    kill(mChallenges);
    mChallenges = make<TutorialChallenges>(Ref<TutorialCtrl>(this),
                                           map ? map->tutorialObject(MAPOBJECT_CITY).as<TutorialCity>() : nullptr);
    // Step 0 is made current without being shown and is left at once by `nextStep`, which applies
    // its effects. An empty table makes `at` throw.
    mCurrentStep = mSteps.at(0);
    FXUI::getInstance()->addChild(make<TutorialCampaigns>(FIRST_CHAPTER_TEXT));
    nextStep();
    // The player's sound options belong to the game, which has not been entered yet.
    tutorial()->tutorialSoundManager()->updateAllVolumes();
    tutorial()->tutorialZarventhalSoundSystem()->startAmbient();
    if (map)
        map->setScale(DEFAULT_SCALE);
    tutorial()->startFlowCtrl()->setPlayedTutorial(true);
    // Comes last, so that the loading screen covers the building of the steps and of the first
    // screen.
    removeLoadingScreen();
}

int TutorialCtrl::currentStepNumber() const {
    return mCurrentStep ? mCurrentStep->number() : -1;
}

// Interactions

void TutorialCtrl::onUserInteraction(Event& event) {
    if (event.type() == BUTTON_CLICKED)
        checkCondition(event.getParam());
}

void TutorialCtrl::reportClick(FXButton& button) {
    Event event(BUTTON_CLICKED, Value::record({{"button", Value(&button)}}));
    onUserInteraction(event);
}

void TutorialCtrl::onUserMapInteraction(std::string_view type, const Ref<MapObject>& object) {
    if (type != MAPOBJECT_CLICKED || !object)
        return;
    // The tap is matched first, so the details open after the step has changed; they open even
    // when the tap resolved nothing.
    checkCondition(Value::record({{"mo", Value(object)}}));
    const Ref<GameOverlayTutorial> hud = tutorial()->gameOverlay();
    if (!hud)
        return;
    if (const auto city = object.as<TutorialCity>())
        hud->addScreen(make<TutorialCityDetails>(city, tutorial()->regionTutorial()));
    else if (object.as<TutorialFactory>())
        hud->addScreen(make<TutorialFactoryDetails>(object->getID()));
}

void TutorialCtrl::onUserStationInteraction(std::string_view type, int buildingType) {
    if (type == STATION_OBJECT_CLICKED)
        checkCondition(Value::record({{"stationid", std::to_string(buildingType)}}));
}

void TutorialCtrl::checkCondition(const Value& record) {
    if (!mCurrentStep)
        return;
    if (const Ref<FXButton> button = record["button"].as<FXButton>())
        return onControl(*button);
    if (const Ref<MapObject> object = record["mo"].as<MapObject>()) {
        if (object->getID() == mCurrentStep->resolveButtonName())
            nextStep();
        return;
    }
    if (record.has("stationid") && record["stationid"].toString() == mCurrentStep->resolveButtonName())
        nextStep();
}

/// A control resolves the step by its name, wherever it sits; a schedule's marker only at the stop that the step
/// teaches. Two names also stand for more than one step.
void TutorialCtrl::onControl(FXButton& button) {
    if (button.name() == mCurrentStep->resolveButtonName()) {
        // A step with a schedule stop needs both the name and the place: the same marker at
        // another stop leaves the step as it is, and the `return` keeps that tap from the special
        // cases below.
        const std::string& stop = mCurrentStep->scheduleStop();
        const Ref<MapObject> place = stop.empty() ? nullptr : button.data()["mo"].as<MapObject>();
        if (stop.empty() || (place && place->getID() == stop))
            nextStep();
        return;
    }
    if (button.hasName("mBtClear")) {
        if (currentStepNumber() == TutorialStepIds::CLEAR_BOARDS_ROUTE) {
            // From step n the first call makes n + 1 current unseen; the second leaves that one
            // too and shows the step it names as its next.
            nextStep(true);
            nextStep();
        }
        if (currentStepNumber() == TutorialStepIds::CLEAR_AGAIN)
            nextStep();
    } else if (button.hasName("mBtContainerCompetition") && currentStepNumber() == TutorialStepIds::COMPETITION_OVER) {
        // The two moves leave the competition step and the one that follows it; the same tap is
        // then reported again, so it can also resolve the step now current.
        nextStep();
        nextStep();
        reportClick(button);
    }
}

// Moving on

void TutorialCtrl::nextStep(bool skipMode) {
    const Ref<TutorialStep> leaving = mCurrentStep;
    if (!leaving)
        return;
    // Runs in skip mode as well, so a step passed over unseen still grants its reward and reveals
    // its button when it is left.
    applyLeavingEffects(*leaving);
    const Ref<GameOverlayTutorial> hud = tutorial()->gameOverlay();
    if (const Ref<TutorialHint> hint = hud ? hud->tutorialHint() : nullptr)
        hint->showConductor();
    if (const Ref<TutorialMapCtrl> mapCtrl = tutorial()->mapCtrl())
        mapCtrl->unlockScroll();

    // Skip mode counts by number: leaving step 12 gives "13", whatever step 12 names as its
    // successor. Text that is no number becomes -1, and an index outside the list keeps the
    // current step.
    const std::string next = skipMode ? std::to_string(leaving->number() + 1) : leaving->nextStep();
    const int index = Value(next).toInt(-1);
    if (index >= 0 && index < std::ssize(mSteps)) {
        mCurrentStep = mSteps[index];
        // The HUD is updated before the entry effects, because these may move on again and the
        // older step must not be drawn over the newer one.
        if (!skipMode && hud)
            hud->updateTutorialScreen(*mCurrentStep);
        onStepEntered(skipMode);
    } else {
        logDebug("The tutorial has no step {} after step {}", next, leaving->stepId());
    }
    // Reads `mCurrentStep` anew, so after a nested move the record holds the step finally reached.
    // It is also written when no next step was found.
    writeTrackingRecord();
    if (currentStepNumber() == TutorialStepIds::INPUT_UNLOCKED && Utils::isAndroid())
        FXUI::getInstance()->lockMouse(false, true);
}

/// A step's reward is granted as the player leaves it.
void TutorialCtrl::applyLeavingEffects(const TutorialStep& step) {
    if (const Ref<GameOverlayTutorial> hud = tutorial()->gameOverlay(); hud && !step.revealButton().empty())
        hud->revealButton(step.revealButton());
    if (const Ref<TutorialAccount> account = tutorial()->tutorialAccount(); account && step.reward().isRecord())
        account->updateProfile(step.reward());
    // The map centres on the place named by the step being left, not by the one to come.
    const Ref<RegionTutorial> map = tutorial()->regionTutorial();
    if (const Ref<MapObject> place =
            map && !step.centerMapObject().empty() ? map->tutorialObject(step.centerMapObject()) : nullptr)
        map->centerOnObject(place);
}

void TutorialCtrl::onStepEntered(bool skipMode) {
    const Ref<TutorialStep> step = mCurrentStep;
    if (step->resolveButtonType() == CHALLENGE_TYPE)
        startChallenge(*step);
    const Ref<GameOverlayTutorial> hud = tutorial()->gameOverlay();
    switch (step->number()) {
    case TutorialStepIds::COMPETITION_ANNOUNCED:
        if (const Ref<RegionTutorial> map = tutorial()->regionTutorial(); map && map->iconLayer()) {
            // The container is added before its countdown is read. `watchAnnouncement` follows
            // that countdown and moves on near its end, once the step is COMPETITION_OVER.
            map->iconLayer()->addCompetitionContainer(map->tutorialObject(MAPOBJECT_CITY));
            mChallenges->watchAnnouncement(map->iconLayer()->tenderingCountdown());
        }
        if (hud)
            hud->revealButton("HIDE_mBtTrainStation");
        break;
    case TutorialStepIds::BACK_TO_MAP:
    case TutorialStepIds::BACK_FROM_RESEARCH:
        if (hud)
            hud->showMap();
        break;
    case TutorialStepIds::TRACK_OFFER:
        // The portrait map shows the offer at once, so the step that opens the map is passed over.
        if (Screen::isPortrait() && !skipMode) {
            // This nested call makes the next step by number current and stores it; the outer
            // `nextStep` then stores the same step again. The markers are refreshed after the
            // move, with the new step current.
            nextStep(true);
            if (const Ref<RegionTutorial> map = tutorial()->regionTutorial(); map && map->trackManager())
                map->trackManager()->updateBuyMarkers();
        }
        break;
    case TutorialStepIds::TRACK_MAP:
        // In portrait the tap on the map button is reported at once, from inside `nextStep`; a
        // step that waits for "mBtMap" is thereby resolved without the player.
        if (Screen::isPortrait())
            reportClick(*madeButton("mBtMap"));
        break;
    default:
        break;
    }
}

void TutorialCtrl::startChallenge(const TutorialStep& step) {
    if (step.resolveButtonName() == CHALLENGE_LEVEL_CITY)
        mChallenges->startLevelUp();
    else if (step.resolveButtonName() == CHALLENGE_COAL)
        mChallenges->startCoal();
}

void TutorialCtrl::writeTrackingRecord() {
    if (!mCurrentStep)
        return;
    // Each move writes under the same key, with `finished` false, so the store keeps the latest
    // step.
    LocalStore::open(LocalStore::LOCAL_DATA)
        ->set(TutorialCore::TRACKING_RECORD, Value::record({
                                                 {"id", mCurrentStep->stepId()},
                                                 {"button", mCurrentStep->resolveButtonName()},
                                                 {"screenID", mCurrentStep->screenID()},
                                                 {"textID", mCurrentStep->bubbleText()},
                                                 {"timeStamp", Utils::getCurrentTime()},
                                                 {"os", "AND " + Utils::getAppVersion()},
                                                 {"finished", false},
                                             }));
}

// The ways out

void TutorialCtrl::cancelTutorial() {
    Popup::showPopupInfo(translate("IDS_CANCEL_TUTORIAL_AND_SELECT_WORLD"),
                         {.okCB = {this, &TutorialCtrl::leaveTutorial},
                          .screenFile = Popup::CONFIRMATION,
                          .okLabel = translate("IDS_YES"),
                          .cancelLabel = translate("IDS_NO")});
}

void TutorialCtrl::finishTutorial() {
    leaveTutorial();
}

/// A player without an account chooses one first, while the tutorial goes on underneath.
void TutorialCtrl::leaveTutorial() {
    const Ref<IStartFlowCtrl> startFlow = tutorial()->startFlowCtrl();
    // With an instant account the tutorial is not closed here: the pop-up gets the registration as
    // its callback and the method returns. Otherwise `closeTutorial` runs and is given
    // `onTutorialClosed`.
    if (startFlow->instantAccount()) {
        // The question stands over the tutorial's screens, and the player is done with what its step waits for.
        if (const Ref<GameOverlayTutorial> hud = tutorial()->gameOverlay())
            hud->stopPointing();
        FXUI::getInstance()->addChild(
            make<StartFlowInstantAccountPopUp>(Callback<>(startFlow, &IStartFlowCtrl::createStartFlowRegister)));
        return;
    }
    tutorial()->closeTutorial({startFlow, &IStartFlowCtrl::onTutorialClosed});
}

void TutorialCtrl::dispose() {
    // The list is emptied before its steps are killed, so code that runs during the killing finds
    // no half-removed steps in `mSteps`.
    for (const Ref<TutorialStep>& step : std::exchange(mSteps, {}))
        kill(step);
    mStepPool = kill(mStepPool);
    mCurrentStep = kill(mCurrentStep);
    mChallenges = kill(mChallenges);
    RootObject::dispose();
}
