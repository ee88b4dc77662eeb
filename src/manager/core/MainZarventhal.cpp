/*
 * Takes the game from the launcher's hand-over to a running map. `start` puts up the loading
 * screen and gets the libraries, `onLibsLoaded` settles whose account to ask for, `onAccount`
 * starts the core, and `onCoreInit` makes the map, each step being reached through a callback of
 * the one before or directly when nothing needs loading. `restartGame` takes the map and the
 * interface down and hands `start` over to be run again, so these steps must cope with what an
 * earlier run has left behind. `mMap` is null outside the running game, and the methods that pass
 * calls on to the map test for that.
 */
#include "manager/core/MainZarventhal.h"

#include "base/Json.h"
#include "base/Log.h"
#include "base/Teardown.h"
#include "manager/core/Core.h"
#include "manager/game/GameManager.h"
#include "manager/game/SitterData.h"
#include "manager/interfaces/IDialogs.h"
#include "manager/interfaces/ILoadingScreen.h"
#include "manager/interfaces/IMapCover.h"
#include "manager/interfaces/IStartFlowCtrl.h"
#include "manager/options/OptionsManager.h"
#include "manager/profile/ProfileManager.h"
#include "manager/properties/IPropertyManager.h"
#include "manager/sound/ZarventhalSoundSystem.h"
#include "platform/gpu/GpuTexture.h"
#include "platform/window/Stage.h"
#include "region/GameMapController.h"
#include "region/Region2D.h"
#include "region/effects/HardwareWater.h"
#include "region/trains/TrainModel.h"
#include "system/UI/fxUI/FXUI.h"
#include "system/UI/fxUI/LibraryManager.h"
#include "system/UI/fxUI/TextureCache.h"
#include "system/basic/ServerCallGate.h"
#include "system/graphics3D/Graphics3DManager.h"
#include "system/lang/LanguageUtils.h"
#include "system/manager/ZarventhalBitmapFontManager.h"
#include "system/network/ServerInterface.h"
#include "utils/Utils.h"

namespace {

// Stands for the whole set in `start`: if this library is present, none of the four is requested
// again.
constexpr const char* MAP_LIBRARY = "shared/LibraryMap.xml";
// A tenth of a frame per second, so one frame in ten seconds.
constexpr double BACKGROUND_FRAME_RATE = 0.1;

} // namespace

Ref<MainZarventhal> MainZarventhal::getInstance() {
    return Singleton<MainZarventhal>::instance();
}

// Has to come before `start`, which builds the interface's folder from this URL.
void MainZarventhal::setNativePath(const std::string& folderUrl) {
    ZarventhalBitmapFontManager::setFolder(folderUrl);
    core()->setAppURL(folderUrl);
}

void MainZarventhal::setMapName(const std::string& fileName) {
    core()->setMapName(fileName);
}

void MainZarventhal::setScenarioType(const std::string& type) {
    core()->setScenarioType(type);
}

// Runs at the first hand-over and again after each restart. The loading flag set here stays up
// until `disposeGameLoadingScreen` or `restartGame` clears it.
void MainZarventhal::start() {
    ServerCallGate::instance()->isLoadingGame = true;
    // Nothing adds a separator, so the URL must end with a slash: `app/` gives `app/UI/`.
    const std::string folder = core()->appURL() + "UI/";
    FXUI::getInstance()->setWorkingDirectory(folder);
    TextureCache::setAssetDirectory(folder);
    mapCover().setMapSwitch({this, &MainZarventhal::showMap});

    core()->startFlowCtrl()->createStartFlowBG();
    if (!mLoadingScreen)
        mLoadingScreen = loadingScreen().make();
    FXUI::getInstance()->addChild(mLoadingScreen);

    const Ref<LibraryManager> libraries = LibraryManager::getInstance();
    // After a restart the libraries can still be there. No load is started then, so no event would
    // follow, and the next step is called directly.
    if (libraries->getLibrary(MAP_LIBRARY)) {
        onLibsLoaded();
        return;
    }
    // Registered before the loading begins, so that the event cannot be missed.
    registerEventListener(libraries, LibraryManager::LAST_LIBRARY_LOADED, {this, &MainZarventhal::onLibsLoaded});
    libraries->loadLibraries(
        {"shared/LibraryAvatarFemale.xml", "shared/LibraryAvatarMale.xml", "shared/LibraryTrains.xml", MAP_LIBRARY});
}

void MainZarventhal::onLibsLoaded() {
    releaseEventListeners(LibraryManager::getInstance());
    // A manager that is already registered is kept.
    if (!core()->profileManager())
        core()->registerCtrl(CtrlTypes::PROFILE_MANAGER, make<ProfileManager>());
    FXUI::getInstance()->enableMouseOver(false);
    if (!core()->startFlowCtrl()->hasStartFlowBG())
        core()->startFlowCtrl()->createStartFlowBG();
    // While sitting, or on the way back from it, the ID from the sitter data replaces the one the
    // launcher set. This must precede both the profile's `setUserID` and the account call, which
    // use `mUserID`.
    if (const Ref<SitterData> sitting = core()->sitterData()) {
        mUserID = sitting->sitterID();
        if (sitting->isReturnFromSitterMode())
            core()->profileManager()->setUserName(sitting->sitterName());
    }
    core()->profileManager()->setUserID(mUserID);

    // Past the gate, so that a start in the background gets its answer too. Without the account the start stops, and
    // the popup leads back to the start menu rather than leave the loading screen up for good.
    const auto onFailed = [this] {
        dialogs().showPopupInfo("Could not get Account", {.okCB = {this, [] { core()->restartGame(true); }}});
    };
    ServerInterface::getInstance()->call("Account", "getAccount", {mUserID}, {this, &MainZarventhal::onAccount},
                                         {this, onFailed});
    // The queue holds this call back for a second when the start flow has just made the same one. What the map loads
    // first without the account comes in meanwhile: the waggons' models, the map's bitmap fonts, and its atlases' and
    // overview's pictures, the longest part of its start to decode, made into textures, and the sea's pictures, which
    // the map's first drawn frame would otherwise decode.
    TrainModel::prepare();
    ZarventhalBitmapFontManager::getInstance()->init({});
    Region2D::preparePictures();
    HardwareWater::preparePictures();
    // The player's avatar in the HUD is the first picture to want mipmaps.
    GpuTexture::prepareMipmaps();
}

// An empty answer means that there is no account yet: the name selection opens and the core is not
// started from here.
void MainZarventhal::onAccount(const DataObject& answer) {
    const Value& account = answer.value;
    if (account.size() == 0) {
        core()->startFlowCtrl()->showNameSelection();
        return;
    }
    core()->startInitialization({this, &MainZarventhal::onCoreInit});
    core()->profileManager()->setUserName(account["name"].toString());
    core()->profileManager()->setAvatarAge(account["startTime"].toInt());
    applyClientOptions(account["clientOptions"].toString());
}

// Empty text counts as an empty record, so a new account still gets a language. Text that is not
// valid JSON leaves the options and the language as they are.
void MainZarventhal::applyClientOptions(const std::string& text) {
    const Ref<OptionsManager> options = core()->optionsManager();
    const std::optional<Value> stored = text.empty() ? Value::record() : parseJson(text);
    if (!stored) {
        logWarning("The account's options cannot be read.");
        return;
    }
    options->setOptions(*stored);
    // Without a language in the account, the one stored by the start flow is taken, and British
    // English if that is empty too.
    if (!options->getOption(OptionTypes::LANGUAGE)) {
        const std::string chosen = core()->startFlowCtrl()->storedLanguage();
        options->setOption(OptionTypes::LANGUAGE, chosen.empty() ? LanguageUtils::EN_GB : chosen, true);
    }
    core()->gameManager()->changeLanguage(options->getOption(OptionTypes::LANGUAGE).toString());
}

// The map reads its options first; its creation is handed to the loading of the train models as a
// callback.
void MainZarventhal::onCoreInit() {
    mMap = make<GameMapController>();
    mMap->updateMapOptions();
    TrainModel::load({mMap, &GameMapController::createMap});
    core()->zarventhalSoundSystem()->startGame();
}

void MainZarventhal::disposeGameLoadingScreen() {
    ServerCallGate::instance()->isLoadingGame = false;
    core()->startFlowCtrl()->disposeBG();
    mLoadingScreen = nullptr;
}

// The order matters: the map goes before the interface is taken down, and the new interface must
// exist before `start` runs, which adds the loading screen to it.
void MainZarventhal::restartGame(bool isLogout) {
    ServerCallGate::instance()->isLoadingGame = false;
    mIsLogout = isLogout;
    mLoadingScreen = nullptr;
    releaseEventListeners(LibraryManager::getInstance());
    // Undoes what `start` has set, so that no screen switches the map while it is being torn down.
    mapCover().setMapSwitch({});
    mMap = kill(mMap);

    const Ref<IStartFlowCtrl> startFlow = core()->startFlowCtrl();
    startFlow->disposeFXUI();
    Graphics3DManager::getInstance()->clearLayer2DInstances();
    startFlow->createFXUI();
    startFlow->initRestart({this, &MainZarventhal::start}, isLogout);
}

void MainZarventhal::onHandleActivation(bool active) {
    const Ref<Stage> stage = Stage::getInstance();
    stage->setKeepAwake(active);
    stage->setFrameRate(active ? Stage::DEFAULT_FRAME_RATE : BACKGROUND_FRAME_RATE);
    if (mMap)
        mMap->setActive(active);
    // There may be no interface at this moment, for instance between its disposal and its
    // creation.
    if (const Ref<Layer2D> ui = core()->startFlowCtrl()->fxUI())
        active ? ui->start() : ui->stop();
    // The sound system is left alone until the core has its initialization.
    if (core()->initialization())
        active ? core()->zarventhalSoundSystem()->activate() : core()->zarventhalSoundSystem()->deactivate();
}

// Android also needs the launcher's own exit callback. On a desktop the world selection opens in
// the browser, provided that the properties are there.
void MainZarventhal::exit() {
    const Ref<Stage> stage = Stage::getInstance();
    stage->requestExit();
    if (Utils::isAndroid())
        mExit();
    if (const auto properties = core()->propertyManager(); properties && !Utils::isMobile())
        stage->openUrl(properties->Get("worldSelection").toString());
}

void MainZarventhal::showMap(bool show) {
    if (mMap)
        mMap->showMap(show);
}

// Without a map the request is dropped, not remembered for the map made later.
void MainZarventhal::lockMouse(bool lock) {
    if (mMap)
        mMap->lockMouse(lock);
}

bool MainZarventhal::getLockMouse() const {
    return mMap && mMap->getLockMouse();
}

// The option's number is ignored: the map reads all its options again whichever one has changed.
void MainZarventhal::updateMapOptions(int) {
    if (mMap)
        mMap->updateMapOptions();
}

void MainZarventhal::dispose() {
    mLoadingScreen = nullptr;
    mMap = kill(mMap);
    IGameMain::dispose();
}
