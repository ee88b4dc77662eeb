/*
 * Takes the program from the splash picture to the running game. start shows the splash and begins
 * the check of the archive, which ends in either onMainExpansionLoaded or onFailed. The former
 * sets up the start flow, which calls back twice: removeSplash takes the picture away, and
 * loadGame replaces the start flow's UI with the game's. From then on, the stage's activate and
 * deactivate events go through setActive.
 */
#include "app/MainGoogle.h"

#include "base/Log.h"
#include "manager/core/Core.h"
#include "manager/core/MainZarventhal.h"
#include "mobile/NativeServicesCtrl.h"
#include "platform/display/Layer2D.h"
#include "platform/window/Stage.h"
#include "screens/startflow/CoverPicture.h"
#include "screens/startflow/CriticalServerErrorCtrl.h"
#include "screens/startflow/StartFlowCtrl.h"
#include "shell/Seams.h"
#include "system/UI/fxUI/FXUI.h"
#include "system/UI/fxUI/LibraryManager.h"
#include "system/UI/fxUI/Splash.h"
#include "system/UI/fxUI/TextureCache.h"
#include "system/basic/ServerCallGate.h"
#include "system/graphics3D/Graphics3DManager.h"
#include "system/manager/ZarventhalBitmapFontManager.h"

namespace {

/// The file at the archive's root that holds its version. Every asset path is relative to its folder.
constexpr std::string_view ARCHIVE_MARKER = "Zarventhal";
// One frame in ten seconds. Application::run still turns the event loop at least every 100 ms, so
// answers keep arriving in the background.
constexpr double BACKGROUND_FRAME_RATE = 0.1;

} // namespace

MainGoogle::MainGoogle() : FXAndroidExpansionHandler(ARCHIVE_VERSION) {}

void MainGoogle::start() {
    installSeams();
    Stage::getInstance()->setFrameRate(Stage::DEFAULT_FRAME_RATE);
    mSplash = make<Splash>();
    showOverEverything(*mSplash);
    initStatus();
}

void MainGoogle::onDownloadProgress(Event& report) {
    const Value& progress = report.getParam();
    logDebug("Download: {}%, {} bytes, {} left, speed {}", progress["percent"].toString(),
             progress["progress"].toString(), progress["timeremaining"].toString(), progress["speed"].toString());
}

// Asking the stage to exit ends the loop in Application::run after the current frame; nothing is
// thrown, so the program still returns success.
void MainGoogle::onFailed() {
    logError("The game's content is missing or of another version; ./run builds it");
    Stage::getInstance()->requestExit();
}

void MainGoogle::onMainExpansionLoaded() {
    // A second report must not build another start flow and game over the running ones.
    if (mGame)
        return;
    const std::optional<std::string> markerUrl = getFileUrl(ARCHIVE_MARKER);
    if (!markerUrl)
        return onFailed();
    // The marker's name is cut off and the slash stays: "a/content/Zarventhal" becomes
    // "a/content/". The search runs from the end because a folder further up may bear the same
    // name.
    const std::string folderUrl = markerUrl->substr(0, markerUrl->rfind(ARCHIVE_MARKER));

    NativeServicesCtrl().init();
    mStartFlow = make<StartFlowCtrl>();
    core()->registerCtrl(CtrlTypes::STARTFLOW_CTRL, mStartFlow);
    mStartFlow->setAppUrl(folderUrl);
    mGame = MainZarventhal::getInstance();
    mGame->setNativePath(folderUrl);
    // Both callbacks name this object as their owner, so they do nothing once it is disposed.
    mStartFlow->init({this, &MainGoogle::removeSplash}, {this, &MainGoogle::loadGame});
}

void MainGoogle::removeSplash() {
    // dispose calls this as well, even when no splash was ever shown, so null must be allowed.
    if (mSplash)
        mSplash->removeFromParent();
    mSplash = kill(mSplash);
}

void MainGoogle::loadGame() {
    CriticalServerErrorCtrl::getInstance()->dispose();
    mStartFlow->disposeScreens();
    tearDownStartFlowUI();
    // The start flow's own FXUI went in the teardown just above, so a new one is made for the
    // game. Its layer is fetched only now, because setActive has to stop and start the new one.
    mStartFlow->createFXUI();
    mUILayer = mStartFlow->fxUI();

    const Ref<Stage> stage = Stage::getInstance();
    mGame->setExitNativeApplication({stage, &Stage::requestExit});
    mGame->setMapName(mStartFlow->mapName());
    mGame->setUserID(mStartFlow->userID());
    mGame->setScenarioType(mStartFlow->scenarioType());
    mGame->start();

    stage->setKeepAwake(true);
    // Registered last: setActive uses mUILayer and mGame without a check, and both are set by this
    // point.
    registerEventListener(stage, Stage::ACTIVATE, {this, &MainGoogle::onActivate});
    registerEventListener(stage, Stage::DEACTIVATE, {this, &MainGoogle::onDeactivate});
}

// The caches and managers cleared here are shared with the game, so this must run before the
// game's UI is created. Afterwards it would take away what the game had just loaded.
void MainGoogle::tearDownStartFlowUI() {
    FXUI::getInstance()->dispose();
    LibraryManager::getInstance()->clear();
    TextureCache::dispose();
    ZarventhalBitmapFontManager::getInstance()->dispose();
    mStartFlow->disposeFXUI();
    Graphics3DManager::getInstance()->clearLayer2DInstances();
}

// Applies one state to everything that depends on it: frame rate, UI layer, screen lock, game and
// server calls. Anything new that should rest in the background belongs here, in both directions.
void MainGoogle::setActive(bool active) {
    const Ref<Stage> stage = Stage::getInstance();
    stage->setFrameRate(active ? Stage::DEFAULT_FRAME_RATE : BACKGROUND_FRAME_RATE);
    if (active)
        mUILayer->start();
    else
        mUILayer->stop();
    stage->setKeepAwake(active);
    mGame->onHandleActivation(active);
    ServerCallGate::instance()->isInBackground = !active;
}

// The references are only let go here; the game and the start flow are not disposed by this
// method.
void MainGoogle::dispose() {
    removeSplash();
    mGame = nullptr;
    mStartFlow = nullptr;
    mUILayer = nullptr;
    FXAndroidExpansionHandler::dispose();
}
