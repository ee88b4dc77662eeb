#include "tutorial/manager/TutorialCoreInitialization.h"

#include "manager/properties/PropertyManagerDefault.h"
#include "mobile/AccelerationManager.h"
#include "mobile/MotionManager.h"
#include "platform/loop/EventLoop.h"
#include "region/effects/HardwareWater.h"
#include "region/tracks/Pathfinder.h"
#include "region/trains/TrainModel.h"
#include "system/UI/fxUI/FXUI.h"
#include "system/manager/ZarventhalBitmapFontManager.h"
#include "tutorial/TutorialCtrl.h"
#include "tutorial/manager/TutorialCore.h"
#include "tutorial/overlay/GameOverlayTutorial.h"
#include "tutorial/steps/TutorialStepsManager.h"

#include <stdexcept>

namespace {

Ref<TutorialCore> tutorial() {
    return TutorialCore::getInstance();
}

} // namespace

TutorialCoreInitialization::TutorialCoreInitialization(const Callback<>& onComplete) : mOnComplete(onComplete) {}

void TutorialCoreInitialization::onCreate() {
    RootObject::onCreate();
    if (tutorial()->initialization())
        throw std::logic_error("Core is already initialized!!!");
    registerControllers();
    addHud();
}

void TutorialCoreInitialization::registerControllers() {
    const Ref<TutorialCore> core = tutorial();
    core->registerCtrl(CtrlTypes::ACCELERATION_MANAGER, make<AccelerationManager>());
    core->registerCtrl(CtrlTypes::MOTION_MANAGER, make<MotionManager>());
    core->registerAndInit(CtrlTypes::HARDWARE_WATER, make<HardwareWater>());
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
    FXUI::getInstance()->addChildAt(hud, 0);
    registerEventListener(hud, FXScreen::SCREEN_LOADED, {this, &TutorialCoreInitialization::onHudLoaded});
}

void TutorialCoreInitialization::onHudLoaded() {
    releaseEventListeners(tutorial()->gameOverlay());
    // TODO(tutorial-notifications): register a TutorialSMSWidget as SMS_WIDGET, initialised.
    // TODO(tutorial-world): make the local account from an empty record and keep it as tutorialAccount.
    TrainModel::load();
    ZarventhalBitmapFontManager::setFolder(tutorial()->appURL());
    ZarventhalBitmapFontManager::getInstance()->init({this, &TutorialCoreInitialization::buildWorld});
}

void TutorialCoreInitialization::buildWorld() {
    // TODO(tutorial-world): put a RegionTutorial on a 2D layer drawn first before the 3D view, keep the layer as
    // regionTutorialLayer2D, register the region as TUTORIAL_REGION once the layer's root exists, set the loading
    // bar to 66 and complete on the region's TUT_REGION_COMPLETE.
    // Meanwhile the start completes on a later turn, as a map would, once the HUD has finished loading.
    EventLoop::instance()->post({this, &TutorialCoreInitialization::complete});
}

void TutorialCoreInitialization::complete() {
    tutorial()->setInitialization(true);
    const Callback<> onComplete = std::exchange(mOnComplete, {});
    dispose();
    onComplete();
}

void TutorialCoreInitialization::dispose() {
    mOnComplete = {};
    RootObject::dispose();
}
