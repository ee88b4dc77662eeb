/*
 * Builds the tutorial's world as a chain of callbacks, each stage ending by starting or awaiting
 * the next. The stages share no state of their own: they register what they make on
 * `TutorialCore`, and later stages read it back from there, so their order matters. The last stage
 * marks the core as initialized and hands control to the callback given at construction.
 */
#include "tutorial/manager/TutorialCoreInitialization.h"

#include "manager/properties/PropertyManagerDefault.h"
#include "mobile/AccelerationManager.h"
#include "mobile/MotionManager.h"
#include "region/effects/HardwareWater.h"
#include "region/objects/MapObject.h"
#include "region/tracks/Pathfinder.h"
#include "region/trains/Train3DCtrl.h"
#include "region/trains/TrainModel.h"
#include "region/trains/Waggon3DCtrl.h"
#include "screens/overlay/GameLoadingScreen.h"
#include "system/UI/fxUI/FXUI.h"
#include "system/manager/ZarventhalBitmapFontManager.h"
#include "tutorial/TutorialCtrl.h"
#include "tutorial/TutorialProperties.h"
#include "tutorial/manager/TutorialAccount.h"
#include "tutorial/manager/TutorialCore.h"
#include "tutorial/manager/TutorialTrackManager.h"
#include "tutorial/overlay/GameOverlayTutorial.h"
#include "tutorial/region/RegionTutorial.h"
#include "tutorial/region/TutorialMapCtrl.h"
#include "tutorial/screens/TutorialNotices.h"
#include "tutorial/screens/train/TutorialTrainDetails.h"
#include "tutorial/steps/TutorialStepsManager.h"

#include <stdexcept>

namespace {

// `TutorialCore::onInitialized` later moves the bar on to 90.
constexpr int PROGRESS_MAP_MADE = 66;

// `getInstance` replaces a disposed core with a fresh one, which suits the start; `currentStep`
// asks `existing` instead, so a late query creates nothing.
Ref<TutorialCore> tutorial() {
    return TutorialCore::getInstance();
}

/// The step that the map's taps are judged by; none before the step machine has started.
int currentStep() {
    const Ref<TutorialCore> core = TutorialCore::existing();
    const Ref<TutorialCtrl> machine = core ? core->tutorialCtrl() : nullptr;
    // -1 stands for all three gaps: no core, no step machine registered, or a machine without a
    // current step.
    return machine && machine->currentStep() ? machine->currentStepNumber() : -1;
}

// Call it only once the controllers and the account are on the core, since it copies their
// references. The step is passed as a function, so the map can ask for the current value at each
// tap. A tapped place goes to the step machine, while a tapped train opens its details directly.
RegionTutorial::Setup mapSetup(const Ref<TutorialCore>& core) {
    const Ref<TutorialCtrl> machine = core->tutorialCtrl();
    return {.appURL = core->appURL(),
            .account = core->tutorialAccount(),
            .properties = core->propertyManager(),
            .pathfinder = core->pathfinder(),
            .water = core->hardwareWater(),
            .currentStep = &currentStep,
            .onPlaceTapped = {machine,
                              [machine](const Ref<MapObject>& place) {
                                  machine->onUserMapInteraction(TutorialProperties::MAPOBJECT_CLICKED, place);
                              }},
            .onTrainTapped = {core, [](const Ref<MapObject>& train) { TutorialTrainDetails::open(train->getID()); }},
            .announcer = core};
}

} // namespace

TutorialCoreInitialization::TutorialCoreInitialization(const Callback<>& onComplete) : mOnComplete(onComplete) {}

void TutorialCoreInitialization::onCreate() {
    RootObject::onCreate();
    // `complete` sets this flag and `closeTutorial` clears it. Testing it first means that a
    // second start on a finished core throws before any controller is replaced.
    if (tutorial()->initialization())
        throw std::logic_error("Core is already initialized!!!");
    registerControllers();
    addHud();
}

// The property manager must be here before the HUD has loaded, because `onHudLoaded` dereferences
// it for the account. The water and the pathfinder are read later for the map.
void TutorialCoreInitialization::registerControllers() {
    const Ref<TutorialCore> core = tutorial();
    core->registerCtrl(CtrlTypes::ACCELERATION_MANAGER, make<AccelerationManager>());
    core->registerCtrl(CtrlTypes::MOTION_MANAGER, make<MotionManager>());
    core->registerAndInit(CtrlTypes::HARDWARE_WATER, make<HardwareWater>());
    // Registered without being initialized: `TutorialCore::onInitialized` calls its `init` once
    // the map stands.
    core->registerCtrl(CtrlTypes::TUTORIAL_CTRL, make<TutorialCtrl>());
    core->registerAndInit(CtrlTypes::TUTORIAL_STEPS_MANAGER, make<TutorialStepsManager>());
    // The static tables alone: the tutorial asks no server.
    core->registerAndInit(CtrlTypes::PROPERTY_MANAGER, Ref<IPropertyManager>(make<PropertyManagerDefault>()),
                          Value::record({{"tutorial", true}}));
    core->registerCtrl(CtrlTypes::PATHFINDER, make<Pathfinder>());
}

void TutorialCoreInitialization::addHud() {
    const Ref<GameOverlayTutorial> hud = make<GameOverlayTutorial>();
    tutorial()->registerCtrl(CtrlTypes::GAME_OVERLAY, Ref<AbstractGameOverlay>(hud));
    // Index 0 puts the HUD ahead of the loading screen in child order, which `startInitialization`
    // has already added.
    FXUI::getInstance()->addChildAt(hud, 0);
    registerEventListener(hud, FXScreen::SCREEN_LOADED, {this, &TutorialCoreInitialization::onHudLoaded});
}

void TutorialCoreInitialization::onHudLoaded() {
    // The listener goes first, so a repeated load event cannot run this stage again and replace
    // the account.
    releaseEventListeners(tutorial()->gameOverlay());
    tutorial()->registerAndInit(CtrlTypes::SMS_WIDGET, make<SMSWidget>(&TutorialSMSOwner::instance()));
    // Without data the account starts with all figures at 0, one of each building and no waggons.
    tutorial()->setTutorialAccount(make<TutorialAccount>(*tutorial()->propertyManager()));
    // The lessons' trains take their engines and waggons from these, as the game's do.
    TrainModel::load();
    tutorial()->registerCtrl(CtrlTypes::TRAIN3D_CTRL, make<Train3DCtrl>());
    tutorial()->registerCtrl(CtrlTypes::WAGGON3D_CTRL, make<Waggon3DCtrl>());
    // The folder is set before `init`, whose callback starts the map stage.
    ZarventhalBitmapFontManager::setFolder(tutorial()->appURL());
    ZarventhalBitmapFontManager::getInstance()->init({this, &TutorialCoreInitialization::buildWorld});
}

void TutorialCoreInitialization::buildWorld() {
    const Ref<TutorialCore> core = tutorial();
    // The controller puts the map on a layer of its own, drawn first before the 3D view, and keeps it.
    const auto controller = make<TutorialMapCtrl>(core->hardwareWater());
    // The core holds the controller before the map is begun, so it outlives this method while the
    // callback is awaited.
    core->setMapCtrl(controller);
    // The setup is captured now, not when the factory runs, so the region gets the objects
    // registered at this point.
    controller->createMap([setup = mapSetup(core)] { return make<RegionTutorial>(setup); },
                          {this, &TutorialCoreInitialization::onRegionCreated});
}

void TutorialCoreInitialization::onRegionCreated(const Ref<RegionTutorial>& region) {
    // From here on `grantTrain` finds a region to put new trains on, and `onRegionComplete` reads
    // the region back through the core.
    tutorial()->registerCtrl(CtrlTypes::TUTORIAL_REGION, region);
    GameLoadingScreen::setProgress(PROGRESS_MAP_MADE);
    registerEventListener(region, RegionTutorial::TUT_REGION_COMPLETE,
                          {this, &TutorialCoreInitialization::onRegionComplete});
}

void TutorialCoreInitialization::onRegionComplete() {
    const Ref<RegionTutorial> region = tutorial()->regionTutorial();
    releaseEventListeners(region);
    tutorial()->registerCtrl(CtrlTypes::TUTORIAL_TRACKMANAGER, region->trackManager());
    complete();
}

void TutorialCoreInitialization::complete() {
    tutorial()->setInitialization(true);
    // The callback is moved into a local because `dispose` clears the member. `onInitialized` also
    // drops the core's reference to this object, so nothing here may touch a member after the
    // call.
    const Callback<> onComplete = std::exchange(mOnComplete, {});
    dispose();
    onComplete();
}

void TutorialCoreInitialization::dispose() {
    // A start that is disposed midway, as when the tutorial closes early, must not report
    // completion.
    mOnComplete = {};
    RootObject::dispose();
}
