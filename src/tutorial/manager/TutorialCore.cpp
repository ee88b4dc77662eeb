#include "tutorial/manager/TutorialCore.h"

#include "manager/interfaces/IStartFlowCtrl.h"
#include "manager/properties/IPropertyManager.h"
#include "manager/sound/ZarventhalSoundSystem.h"
#include "platform/display/Layer2D.h"
#include "platform/gpu/GpuContext.h"
#include "platform/io/LocalStore.h"
#include "screens/overlay/GameLoadingScreen.h"
#include "screens/startflow/ITutorialRunner.h"
#include "screens/startflow/StartFlowBackgroundScreen.h"
#include "screens/station/StationScene.h"
#include "system/UI/fxUI/FXUI.h"
#include "system/UI/fxUI/LibraryManager.h"
#include "system/UI/fxUI/TextureCache.h"
#include "system/graphics3D/Graphics3DManager.h"
#include "tutorial/TutorialCtrl.h"
#include "tutorial/TutorialProperties.h"
#include "tutorial/manager/TutorialAccount.h"
#include "tutorial/manager/TutorialCoreInitialization.h"
#include "tutorial/manager/TutorialTrainUtils.h"
#include "tutorial/mapObjects/TutorialFactory.h"
#include "tutorial/overlay/GameOverlayTutorial.h"
#include "tutorial/region/RegionTutorial.h"
#include "tutorial/screens/TutorialCityDetails.h"
#include "tutorial/screens/TutorialCityDetailsTabGoods.h"
#include "tutorial/screens/TutorialNotices.h"
#include "tutorial/screens/factory/TutorialFactoryDetails.h"
#include "tutorial/screens/factory/TutorialFactoryOverview.h"
#include "tutorial/screens/research/TutorialTechTree.h"
#include "tutorial/screens/station/TutorialStation.h"
#include "tutorial/screens/station/TutorialStationLottery.h"
#include "tutorial/screens/vehicles/TutorialBuyTrain.h"
#include "tutorial/steps/TutorialStepIds.h"

#include <algorithm>
#include <iterator>

Ref<TutorialCore> TutorialCore::getInstance() {
    if (Singleton<TutorialCore>::instance()->isDisposed())
        Singleton<TutorialCore>::reset();
    return Singleton<TutorialCore>::instance();
}

namespace {

class Runner final : public ITutorialRunner {
public:
    void start(const std::string& appUrl, const Ref<IStartFlowCtrl>& startFlow) override {
        const Ref<TutorialCore> tutorial = TutorialCore::getInstance();
        tutorial->setAppURL(appUrl);
        tutorial->startInitialization(startFlow);
    }
    bool close(const Callback<>& onClosed) override {
        const Ref<TutorialCore> tutorial = TutorialCore::existing();
        if (!tutorial || !tutorial->isRunning())
            return false;
        tutorial->closeTutorial(onClosed);
        return true;
    }
    void dispose() override {
        if (const Ref<TutorialCore> tutorial = TutorialCore::existing())
            tutorial->dispose();
    }
};

} // namespace

ITutorialRunner& TutorialCore::runner() {
    static Runner runner;
    return runner;
}

Ref<TutorialCore> TutorialCore::existing() {
    const Ref<TutorialCore> core = Singleton<TutorialCore>::existing();
    return core && !core->isDisposed() ? core : nullptr;
}

Ref<GameOverlayTutorial> TutorialCore::gameOverlay() const {
    return AbstractCore::gameOverlay().as<GameOverlayTutorial>();
}

void TutorialCore::startInitialization(const Ref<IStartFlowCtrl>& startFlow) {
    startFlow->createStartFlowBG();
    FXUI::getInstance()->addChild(make<GameLoadingScreen>(false));
    registerCtrl(CtrlTypes::STARTFLOW_CTRL, startFlow);
    mRunning = true;
    kill(mInitialization);
    mInitialization = make<TutorialCoreInitialization>(Callback<>(this, &TutorialCore::onInitialized));
}

void TutorialCore::onInitialized() {
    mInitialization = nullptr;
    if (const Ref<GameOverlayTutorial> hud = gameOverlay()) {
        if (mAccount)
            mAccount->setOnChanged({hud, &GameOverlayTutorial::updateAccountInfo});
        hud->updateAccountInfo();
    }
    GameLoadingScreen::setProgress(90);
    tutorialCtrl()->init();
    preparePictures();
    prepareSounds();
}

/// The lessons visit the city, the factories, the station, the research tree, the showroom and the lottery, whose
/// pictures take longer to make than the screens to lay out: they are made while the player reads the chapters, and
/// stay until the tutorial closes; the station's buildings stay until its first opening takes them, as a station's last
/// ones do. The lessons open the showroom twice, and a screen lets its picture go as it closes, so the tutorial holds
/// the showroom's itself, outside the budget of the pictures that the cache keeps.
void TutorialCore::preparePictures() {
    std::vector<std::string> files = TutorialTechTree::pictureFiles(appURL(), *propertyManager());
    const std::array<std::string, 2> ground = TutorialStation::groundFiles(appURL());
    // As the station's scene makes its tracks.
    TextureCache::trimRows(ground[1]);
    std::ranges::copy(ground, std::back_inserter(files));
    files.push_back(TutorialStationLottery::ticketArtFile(appURL()));
    files.push_back(TutorialCityDetailsTabGoods::titleFile(appURL()));
    files.push_back(TutorialFactoryOverview::titleFile(appURL()));
    for (const std::string& file : files)
        TextureCache::request(file, {this, [](const Ref<Texture>&) {}}, false);
    // Its texture too: made as the station opened, it was a fifth of the main thread's work in its first opening.
    TextureCache::prepare(StationScene::LIBRARY_PICTURE, true, TextureCache::Ahead::TEXTURE);
    if (mAccount)
        TutorialStation::prepareBuildings(appURL(), *mAccount);
    if (std::string showroom = TutorialBuyTrain::backgroundFile(appURL()); !showroom.empty())
        TextureCache::request(
            showroom, {this, [showroom](const Ref<Texture>&) { TextureCache::confirmTexture(showroom); }}, false);
}

/// The city's and the factories' screens and the notices play a sound as they show, which would be decoded then.
void TutorialCore::prepareSounds() {
    const Ref<ZarventhalSoundSystem> sounds = tutorialZarventhalSoundSystem();
    sounds->prepareLocation(TutorialCityDetails::LOCATION_SOUND);
    if (const Ref<RegionTutorial> map = regionTutorial())
        for (const auto& [id, object] : map->tutorialObjects())
            if (const Ref<TutorialFactory> factory = object.as<TutorialFactory>())
                sounds->prepareLocation(TutorialFactoryDetails::locationSound(factory->getType()));
    sounds->prepareFX(TutorialSMSOwner::SOUND);
}

void TutorialCore::evaluateTrackingObject() {
    const Ref<LocalStore> store = LocalStore::open(LocalStore::LOCAL_DATA);
    Value record = store->get(TRACKING_RECORD);
    if (!record.isRecord() || record["id"].toInt(-1) != TutorialStepIds::LAST)
        return;
    record.set("finished", true);
    store->set(TRACKING_RECORD, record);
}

void TutorialCore::closeTutorial(const Callback<>& onClosed) {
    evaluateTrackingObject();
    if (const Ref<ZarventhalSoundSystem> sound = getCtrl(CtrlTypes::ZARVENTHAL_SOUND_CTRL))
        sound->stopAmbient();
    closeInterface();
    const Ref<IStartFlowCtrl> startFlow = startFlowCtrl();
    if (const Ref<FXUI> root = FXUI::existing()) {
        root->removeClickListener();
        root->dispose();
    }
    LibraryManager::getInstance()->clear();
    TextureCache::dispose();
    if (startFlow)
        startFlow->disposeFXUI();
    Graphics3DManager::getInstance()->clearLayer2DInstances();
    if (startFlow)
        startFlow->createFXUI();
    setInitialization(false);
    mRunning = false;
    TutorialTrainUtils::reset();
    GpuContext::releaseDeletedTextures();
    onClosed();
}

/// The screens and dialogs go before the map, which their disposal must not need.
void TutorialCore::closeInterface() {
    kill(std::exchange(mInitialization, nullptr));
    if (const Ref<GameOverlayTutorial> hud = gameOverlay())
        hud->killActiveScreen();
    if (const Ref<FXUI> root = FXUI::existing())
        root->closeAllScreens();
    // A notice on its way goes with the HUD that it slides by.
    disposeCtrl(CtrlTypes::SMS_WIDGET.name);
    disposeCtrl(CtrlTypes::GAME_OVERLAY.name);
    disposeCtrl(CtrlTypes::TUTORIAL_REGION.name);
    // With its view goes the layer that the map controller holds.
    mMapCtrl = kill(mMapCtrl);
}

void TutorialCore::dispose() {
    if (isDisposed())
        return;
    // Also when the app ends without closing the tutorial, the screens that show the world go before it.
    closeInterface();
    mScenarioType.clear();
    mSharedType.clear();
    mMapCtrl = kill(mMapCtrl);
    // The start flow outlives the tutorial.
    forgetCtrl(CtrlTypes::STARTFLOW_CTRL.name);
    disposeCtrls();
    mAccount = kill(mAccount);
    if (mRegionLayer) {
        Graphics3DManager::getInstance()->enableLayer2D(mRegionLayer, false);
        mRegionLayer = kill(mRegionLayer);
    }
    mRunning = false;
    AbstractCore::dispose();
}
