/*
 * Begins a run of the game and takes it down again for a restart. `startInitialization` hangs the
 * initialisation under `mRun`, and `init` adds the routes and the error handling, so that
 * `restartGame` ends them together by killing that one object. After that the restart disposes of
 * the display, the shared services and the caches, and hands over to `MainZarventhal`.
 */
#include "manager/core/Core.h"

#include "base/Log.h"
#include "manager/analytics/IEventTracker.h"
#include "manager/core/CoreErrors.h"
#include "manager/core/MainZarventhal.h"
#include "mobile/GooglePlayCtrl.h"
#include "platform/display/DisplayContainer.h"
#include "platform/window/Stage.h"
#include "region/trains/TrainModel.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "screens/station/StationManager.h"
#include "shell/CoreInitialization.h"
#include "shell/CoreRoutes.h"
#include "system/UI/fxUI/FXUI.h"
#include "system/UI/fxUI/LibraryManager.h"
#include "system/UI/fxUI/TextureCache.h"
#include "system/graphics3D/Graphics3DManager.h"
#include "system/graphics3D/particles/ParticleManager.h"
#include "system/network/ServerInterface.h"
#include "utils/Utils.h"
#include "utils/timer/TimerManager.h"

void Core::startInitialization(const Callback<>& onReady) {
    if (initialization())
        throw std::logic_error("Core is initialized!!!");
    // A run that was begun but never became initialised passes the check above; it has to end
    // before the new one registers its own listeners.
    kill(mRun);
    mRun = make<RootObject>();
    mRun->registerChild(make<CoreInitialization>(onReady))->start({this, &Core::init});
}

void Core::init() {
    mRun->registerChild(make<CoreRoutes>())->init();
    mErrors = mRun->registerChild(make<CoreErrors>());
    mErrors->init();
    GooglePlayCtrl::getInstance()->checkPreviousLogin();
}

void Core::restartGame(bool isLogout) {
    // Cleared first, so that an answer arriving during the teardown no longer goes to the HUD; the
    // next `startInitialization` needs it cleared too.
    setInitialization(false);
    // The run ends before the display does, so that its routes don't lead to a HUD that is being
    // removed.
    mRun = kill(mRun);
    try {
        // A failure here is only logged, since the restart has to go on without it.
        eventTracker()->endSession();
    } catch (const std::exception& error) {
        logDebug("No analytics session to end: {}", error.what());
    }
    ServerInterface::getInstance()->dispose();
    tearDownDisplay();

    for (const std::string_view type :
         {CtrlTypes::TRAIN_MANAGER.name, CtrlTypes::TRAIN3D_CTRL.name, CtrlTypes::WAGGON3D_CTRL.name})
        disposeCtrl(type);
    disposeCtrls(CtrlTypes::STARTFLOW_CTRL.name);

    TimerManager::getInstance()->dispose();
    TrainModel::dispose();
    ParticleManager::getInstance()->dispose();
    LibraryManager::getInstance()->clear();
    TextureCache::dispose();
    StationManager::forgetKeptPictures();

    setServerCallDeactivated(false);
    // The sitter data outlives a plain restart and is dropped only at a logout.
    if (isLogout)
        mSitterData = nullptr;
    MainZarventhal::getInstance()->restartGame(isLogout);
}

void Core::tearDownDisplay() {
    Graphics3DManager::getInstance()->tempReleaseListener();
    const Ref<FXUI> ui = FXUI::getInstance();
    if (const auto hud = gameOverlay())
        ui->removeChild(hud);
    Utils::removeChildren(Stage::getInstance()->overlay());
    ui->removeClickListener();
    ui->dispose();
}
