/*
 * Takes the program from the splash to the start menu and holds the screens shown on the way.
 * Booting is a chain of callbacks: render host ready, interface ready, libraries loaded, language
 * loaded, then the language choice or the menu. A restart for sitter mode leaves the chain once
 * the libraries are there, and a return from the tutorial joins it at that same point. The held
 * screens are exchanged through replace(), which closes the old one before it shows the new. The
 * splash stays up until the background reports its picture or is disposed of.
 */
#include "screens/startflow/StartFlowCtrl.h"

#include "base/GUIDUtil.h"
#include "manager/core/ContextProfileUtil.h"
#include "manager/core/Core.h"
#include "manager/core/NetConnectionCheck.h"
#include "mobile/ApplicationRaterCtrl.h"
#include "platform/io/Settings.h"
#include "platform/services/DeviceLocale.h"
#include "screens/base/Popup.h"
#include "screens/startflow/CoverPicture.h"
#include "screens/startflow/CriticalServerErrorCtrl.h"
#include "screens/startflow/ITutorialRunner.h"
#include "screens/startflow/StartFlow.h"
#include "screens/startflow/StartFlowBackgroundScreen.h"
#include "screens/startflow/StartFlowConfig.h"
#include "screens/startflow/StartFlowLanguageSelection.h"
#include "screens/startflow/StartFlowMenu.h"
#include "screens/startflow/StartFlowNameSelection.h"
#include "screens/startflow/StartFlowPreloader.h"
#include "screens/startflow/StartFlowRegionCtrl.h"
#include "screens/startflow/StartFlowRegister.h"
#include "screens/startflow/StartFlowSignIn.h"
#include "screens/startflow/StartFlowWorldSelection.h"
#include "system/UI/fxUI/FXUI.h"
#include "system/UI/fxUI/Layer2DUI.h"
#include "system/UI/fxUI/LibraryManager.h"
#include "system/UI/fxUI/Splash.h"
#include "system/UI/fxUI/TextureCache.h"
#include "system/basic/Globals.h"
#include "system/graphics3D/Graphics3DManager.h"
#include "system/lang/FontHelper.h"
#include "system/lang/LocalisationManager.h"
#include "system/lumerd/Lumerd.h"

#include <algorithm>
#include <array>

namespace {

const std::vector<std::string> BOOT_LIBRARIES = {"shared/LibraryTrains.xml", "shared/LibraryAvatarFemale.xml",
                                                 "shared/LibraryAvatarMale.xml"};

/// The pictures of those libraries.
constexpr std::array BOOT_LIBRARY_PICTURES = {
    "shared/assets/LibraryTrains.atf", "shared/assets/LibraryAvatarFemale.atf", "shared/assets/LibraryAvatarMale.atf"};
/// The pictures of the interface's shared library, the background and the start menu.
constexpr std::array FIRST_SCREEN_PICTURES = {"shared/assets/Library.atf", "shared/assets/Guard.atf",
                                              "shared/assets/Logo.atf"};

} // namespace

StartFlowCtrl::StartFlowCtrl() : mUserID(NIL_GUID) {}

std::string StartFlowCtrl::sharedType() const {
    return Core::sharedType();
}

// Booting

void StartFlowCtrl::init(const Callback<>& removeSplash, const Callback<>& loadGame) {
    // Both callbacks are stored before the render host starts, because onRenderHostReady() uses
    // mRemoveSplash.
    mRemoveSplash = removeSplash;
    mLoadGame = loadGame;
    showSplash();
    Lumerd::getInstance()->setRequestURL(Settings::current().lobbyUrl + Lumerd::ENDPOINT_PATH);
    CriticalServerErrorCtrl::getInstance()->activate();
    startRenderHost();
}

void StartFlowCtrl::initRestart(const Callback<>& onSitterMode, bool isLogout) {
    showSplash();
    // The callback and the logout flag must be set before startRenderHost():
    // prepareFirstPictures() reads both to decide which pictures to decode, and onBooted() reads
    // them again to decide where to go.
    mOnSitterMode = onSitterMode;
    mIsLogout = isLogout;
    if (isLogout)
        CriticalServerErrorCtrl::getInstance()->activate();
    startRenderHost();
}

void StartFlowCtrl::showSplash() {
    // One splash is made and used again: hideSplash() merely detaches it, and dispose() is what
    // ends it.
    if (!mSplash)
        mSplash = make<Splash>();
    showOverEverything(*mSplash);
}

void StartFlowCtrl::hideSplash() {
    if (mSplash)
        mSplash->removeFromParent();
}

void StartFlowCtrl::startRenderHost() {
    prepareFirstPictures();
    Graphics3DManager::getInstance()->init({this, &StartFlowCtrl::onRenderHostReady},
                                           ContextProfileUtil::contextProfile());
}

void StartFlowCtrl::prepareFirstPictures() {
    // Decoded while the render host and the interface start, so that the libraries and the first screen have only
    // their textures to make. After a switch of sitter mode the game comes back without the start flow's screens.
    TextureCache::setAssetDirectory(mAppUrl + "UI/");
    for (const char* picture : BOOT_LIBRARY_PICTURES)
        TextureCache::prepare(picture);
    if (mOnSitterMode && !mIsLogout)
        return;
    for (const char* picture : FIRST_SCREEN_PICTURES)
        TextureCache::prepare(picture);
}

void StartFlowCtrl::onRenderHostReady() {
    // The exchange empties the member before the call, so the callback runs once even if the
    // render host becomes ready again.
    std::exchange(mRemoveSplash, nullptr)();
    createFXUI();
    registerEventListener(FXUI::getInstance(), FXUI::UI_READY, {this, &StartFlowCtrl::onUIReady});
}

void StartFlowCtrl::createFXUI() {
    disposeFXUI();
    mFXUI = Graphics3DManager::getInstance()->addLayer2D([] { return make<Layer2DUI>(); }, false);
}

void StartFlowCtrl::disposeFXUI() {
    if (!mFXUI)
        return;
    // The layer is switched off in the graphics manager before the interface object it belongs to
    // is killed.
    Graphics3DManager::getInstance()->enableLayer2D(mFXUI, false);
    mFXUI = kill(mFXUI);
}

void StartFlowCtrl::onUIReady() {
    // Released at once, so a later UI_READY does not load the libraries and boot a second time.
    releaseEventListeners(FXUI::getInstance());
    loadLibraries(BOOT_LIBRARIES, {this, &StartFlowCtrl::onBooted});
}

void StartFlowCtrl::loadLibraries(const std::vector<std::string>& libraries, const Callback<>& onLoaded) {
    FXUI::getInstance()->setWorkingDirectory(mAppUrl + "UI/");
    TextureCache::setAssetDirectory(mAppUrl + "UI/");
    const Ref<LibraryManager> manager = LibraryManager::getInstance();
    // When every library is already there, onLoaded runs before this method returns, so callers
    // must have their state ready beforehand. Otherwise it waits in mOnLibrariesLoaded, which has
    // room for one callback: a second call during a load would replace the first.
    if (std::ranges::all_of(libraries, [&](const std::string& name) { return manager->libraries().contains(name); }))
        return onLoaded();
    mOnLibrariesLoaded = onLoaded;
    registerEventListener(manager, LibraryManager::LAST_LIBRARY_LOADED, {this, &StartFlowCtrl::onLibrariesLoaded});
    manager->loadLibraries(libraries);
}

void StartFlowCtrl::onLibrariesLoaded() {
    releaseEventListeners(LibraryManager::getInstance());
    // The member is emptied before the callback runs, so the callback may itself call
    // loadLibraries() and store a new one without losing it.
    std::exchange(mOnLibrariesLoaded, nullptr)();
}

void StartFlowCtrl::onBooted() {
    // A switch of sitter mode hands over to the game here and needs no language or menu. A logout
    // goes on to the start screens even when a sitter callback is set.
    if (mOnSitterMode && !mIsLogout) {
        hideSplash();
        return mOnSitterMode();
    }
    const std::string stored = StartFlow::storedLanguage();
    changeLang(stored.empty() ? preferredLanguages().front() : stored);
    renewPreloader();
}

// Language

std::string StartFlowCtrl::chooseLanguage(const std::string& wanted, const std::vector<std::string>& deviceLanguages) {
    // The device is asked only when nothing is wanted, and only its first language counts. With an
    // empty wish and a device list of "xx-XX", "fr-FR" the result is the default language,
    // although French is in LANG. The match is exact, so "fr-CA" also gives the default.
    const std::string first = wanted.empty() && !deviceLanguages.empty() ? deviceLanguages.front() : wanted;
    return std::ranges::count(StartFlowConfig::LANG, first) > 0 ? first : LocalisationManager::DEFAULT_LANGUAGE;
}

void StartFlowCtrl::changeLang(const std::string& language) {
    // A critical error leads here, also from the start map.
    StartFlowRegionCtrl::close();
    const std::string chosen = chooseLanguage(language, preferredLanguages());
    FontHelper::helpFonts(chosen);
    LocalisationManager::getInstance()->loadLanguage(chosen, mAppUrl, false, {this, &StartFlowCtrl::onLanguageLoaded});
}

void StartFlowCtrl::onLanguageLoaded() {
    setApplicationRaterLabels();
    FXUI::getInstance()->enableMouseOver(false);
    // The start flow's design size is set before its first screen is made. startTutorial() changes
    // to the game's size, and resumeAfterTutorial() changes back.
    Layer2DUI::getInstance()->enableDynamicDisplay(true, StartFlowConfig::DESIGN_WIDTH, StartFlowConfig::DESIGN_HEIGHT);
    createStartFlowBG();
    const std::string stored = StartFlow::storedLanguage();
    // With no stored language the player must choose one first, and the menu is not opened from
    // here.
    if (stored.empty())
        return StartFlow::show(make<StartFlowLanguageSelection>());
    LaunchVars::set(LaunchVars::SKU, stored);
    createStartFlowMenu();
}

void StartFlowCtrl::setApplicationRaterLabels() {
    const Ref<ApplicationRaterCtrl> rater = ApplicationRaterCtrl::getInstance();
    rater->setDialogTitle(translate("IDS_RATE_TITLE"));
    rater->setDialogMessage(translate("IDS_RATE_TEXT"));
    rater->setLabels(translate("IDS_RATE_BUTTON_RATE"), translate("IDS_RATE_BUTTON_NEVER"),
                     translate("IDS_RATE_BUTTON_LATER"));
}

// Tutorial

void StartFlowCtrl::startTutorial() {
    LibraryManager::getInstance()->loadLibrary(StartFlow::MAP_LIBRARY);
    // The tutorial shows the game's layouts, which are made for the game's design size.
    Layer2DUI::getInstance()->enableDynamicDisplay(true);
    tutorialRunner().start(mAppUrl, this);
}

void StartFlowCtrl::onTutorialClosed() {
    showSplash();
    // Unlike returnToMainMenu(), this leads to the world selection and leaves mInstantAccount as
    // it is. The splash covers the time until the new background is shown.
    resumeAfterTutorial(&StartFlowCtrl::createStartFlowWorldSelection);
}

void StartFlowCtrl::returnToMainMenu() {
    mInstantAccount = false;
    resumeAfterTutorial(&StartFlowCtrl::createStartFlowMenu);
}

void StartFlowCtrl::resumeAfterTutorial(void (StartFlowCtrl::*openScreen)()) {
    // The tutorial is disposed of before the start flow's screens return. The map library is asked
    // for along with the boot libraries; if all four are still loaded, the screens open at once.
    tutorialRunner().dispose();
    std::vector<std::string> libraries = BOOT_LIBRARIES;
    libraries.emplace_back(StartFlow::MAP_LIBRARY);
    const auto onLoaded = [this, openScreen] {
        Layer2DUI::getInstance()->enableDynamicDisplay(true, StartFlowConfig::DESIGN_WIDTH,
                                                       StartFlowConfig::DESIGN_HEIGHT);
        renewPreloader();
        createStartFlowBG();
        (this->*openScreen)();
    };
    loadLibraries(libraries, {this, onLoaded});
}

// Held screens

void StartFlowCtrl::replace(Ref<Screen>& held, const Ref<Screen>& screen) {
    // The member is emptied before the old screen is killed, so code that runs during the kill
    // finds null and not a dying screen. Passing null as the new screen simply closes the old one.
    if (const Ref<Screen> old = std::exchange(held, nullptr)) {
        old->removeFromParent();
        kill(old);
    }
    held = screen;
    if (screen)
        StartFlow::show(screen);
}

void StartFlowCtrl::createStartFlowMenu() {
    // The menu and the world selection are where a wait ends, so the preloader is taken away
    // before they appear.
    hidePreloader();
    replace(mMenu, make<StartFlowMenu>());
}

void StartFlowCtrl::createStartFlowWorldSelection() {
    hidePreloader();
    replace(mWorldSelection, make<StartFlowWorldSelection>());
}

bool StartFlowCtrl::hasStartFlowBG() const {
    // Asks the screen class and not mBackground, so a background made elsewhere counts too.
    return StartFlowBackgroundScreen::getInstance() != nullptr;
}

void StartFlowCtrl::showNameSelection() {
    FXUI::getInstance()->addChild(make<StartFlowNameSelection>());
}

std::string StartFlowCtrl::storedLanguage() const {
    return StartFlow::storedLanguage();
}

void StartFlowCtrl::createStartFlowBG() {
    // Closes the old background first. In a single call the argument would be made before
    // replace() runs, so two backgrounds would exist at once while getInstance() tracks just one.
    replace(mBackground, nullptr);
    replace(mBackground, make<StartFlowBackgroundScreen>());
    // The splash shows the same picture, so it stays until this one is there.
    mBackground->addEventListener(StartFlowBackgroundScreen::PICTURE_SHOWN, {this, &StartFlowCtrl::hideSplash});
}

void StartFlowCtrl::disposeBG() {
    replace(mBackground, nullptr);
    // Without a background no PICTURE_SHOWN will come, so the splash has to be hidden here.
    hideSplash();
}

void StartFlowCtrl::createStartFlowSignIn() {
    replace(mSignIn, make<StartFlowSignIn>());
}

void StartFlowCtrl::createStartFlowRegister() {
    replace(mRegister, make<StartFlowRegister>());
}

void StartFlowCtrl::disposeStartFlowSign() {
    // Detaches the screen and forgets it, without the kill that replace() does. The local
    // reference holds the screen until removeFromParent() has returned.
    if (const Ref<Screen> screen = std::exchange(mSignIn, nullptr))
        screen->removeFromParent();
}

void StartFlowCtrl::disposeStartFlowRegister() {
    if (const Ref<Screen> screen = std::exchange(mRegister, nullptr))
        screen->removeFromParent();
}

void StartFlowCtrl::renewPreloader() {
    disposePreloader();
    mPreloader = make<StartFlowPreloader>();
}

void StartFlowCtrl::showPreloader() {
    // A preloader may have become invalid since it was made, so the pointer alone is not enough; a
    // new one then takes its place.
    if (!mPreloader || !mPreloader->isValid())
        renewPreloader();
    mPreloader->show();
}

void StartFlowCtrl::hidePreloader() {
    if (mPreloader)
        mPreloader->hide();
}

void StartFlowCtrl::disposePreloader() {
    mPreloader = kill(mPreloader);
}

void StartFlowCtrl::disposeScreens() {
    // Dropped so that a render host that becomes ready later does not call into an owner that is
    // shutting down.
    mRemoveSplash = nullptr;
    mState = kill(mState);
    mSocialSignIn = kill(mSocialSignIn);
    clearNetConnection();
    disposePreloader();
    // The loop goes over pointers to the members, so replace() empties the members themselves and
    // not copies of them.
    for (Ref<Screen>* held : {&mMenu, &mWorldSelection, &mBackground, &mSignIn, &mRegister})
        replace(*held, nullptr);
}

void StartFlowCtrl::dispose() {
    // The screens go before the splash and the interface layer, on which they are shown.
    disposeScreens();
    hideSplash();
    mSplash = kill(mSplash);
    mFXUI = kill(mFXUI);
    IStartFlowCtrl::dispose();
}

// Reachability

Ref<NetConnectionCheck> StartFlowCtrl::netConnection() {
    // Made on first use and then shared, so the listener is added once per check and one lost
    // connection does not open several popups.
    if (!mNetConnection) {
        mNetConnection = make<NetConnectionCheck>();
        mNetConnection->addEventListener(NetConnectionCheck::NO_INTERNET_CONNECTION,
                                         {this, &StartFlowCtrl::onNoConnection});
    }
    return mNetConnection;
}

void StartFlowCtrl::onNoConnection() {
    // Both buttons lead to the same new probe, so whichever way the player closes the popup the
    // connection is tested again. mNetConnection is set here, because the event comes from that
    // object.
    const Callback<> probeAgain(mNetConnection, &NetConnectionCheck::startNetworkTimer);
    Popup::showPopup("IDS_ERROR_NO_CONNECTION_TEXT",
                     {.okCB = probeAgain, .noCB = probeAgain, .screenFile = "WarningNoInternetConnection.xml"});
}
