/*
 * Runs the game's map from start-up through frames and taps to the view of another player's
 * network. Start-up is a chain of callbacks: `onReady` makes the objects and routes and asks for
 * the tracks, `onTracksReady` builds the chunks, the object tree and the sky and asks for the
 * player's data, and `onGetPlayerInfo` places the camera and starts the trains. The object tree
 * serves both the search under a tap and the updates of what is in view. Trains move, so they stay
 * outside it in a list taken from the train manager.
 */
#include "region/Region2D.h"

#include "manager/core/Core.h"
#include "manager/core/CoreEvents.h"
#include "manager/core/MainZarventhal.h"
#include "manager/event/MinigameSearchController.h"
#include "manager/game/GameManager.h"
#include "manager/interfaces/IDialogs.h"
#include "manager/interfaces/IGameHud.h"
#include "manager/interfaces/ILoadingScreen.h"
#include "manager/options/OptionsManager.h"
#include "manager/profile/ProfileManager.h"
#include "manager/quest/QuestController.h"
#include "manager/sound/ZarventhalSoundSystem.h"
#include "manager/train/TrainManager.h"
#include "manager/train/WaggonManager.h"
#include "manager/vcard/VCard.h"
#include "manager/vcard/VCardManager.h"
#include "mobile/InAppBillingCtrl.h"
#include "mobile/MotionManager.h"
#include "platform/display/Image.h"
#include "platform/io/LocalStore.h"
#include "region/Chunk2D.h"
#include "region/MapPictures.h"
#include "region/PropEras.h"
#include "region/Region2DUI.h"
#include "region/effects/FOW.h"
#include "region/effects/HardwareWater.h"
#include "region/effects/WaterArea.h"
#include "region/layer/CityIconsLayer.h"
#include "region/layer/EventsLayer.h"
#include "region/layer/FXRailBuyLayer.h"
#include "region/layer/FactoryIconsLayer.h"
#include "region/layer/Radar.h"
#include "region/layer/sky/Clouds.h"
#include "region/layer/sky/Sky.h"
#include "region/mapdata/MapData.h"
#include "region/objects/City.h"
#include "region/objects/Factory.h"
#include "region/objects/ObjectManager.h"
#include "region/tracks/Pathfinder.h"
#include "region/tracks/TrackManager.h"
#include "region/trains/FXRegion.h"
#include "region/trains/Train.h"
#include "region/trains/Train3DCtrl.h"
#include "region/trains/Waggon3DCtrl.h"
#include "system/UI/fxUI/TextureCache.h"
#include "system/lang/Locale.h"

#include <algorithm>

namespace {

// Steps of the loading screen, in the order in which the start-up reaches them. The last is set in
// `startAt`, so only when the server names a start position.
constexpr int PROGRESS_MAP_READ = 75;
constexpr int PROGRESS_CHUNKS_MADE = 85;
constexpr int PROGRESS_STARTED = 100;

/// How near a tap must come to a city, whose middle counts as a little above its tile, and to anything else.
constexpr double CITY_PICK_RADIUS = 120;
constexpr Point CITY_PICK_OFFSET = {0, -20};
constexpr double PICK_RADIUS = 60;

constexpr double CAMERA_LAG_PER_SECOND = 0.7;
/// Map pixels that the names move for a full tilt of the device.
constexpr double NAME_TILT_SHIFT = 18;

constexpr const char* FIRST_LAUNCH_KEY = "firstLaunchSetup";
// The first launch gives all of these the same value: 1 with extended textures, 0 without.
constexpr std::array PRESET_OPTIONS = {OptionTypes::VISUAL_STATION,       OptionTypes::VISUAL_MAP_BIRDS,
                                       OptionTypes::VISUAL_MAP_CLOUDS,    OptionTypes::VISUAL_MAP_SMOKE,
                                       OptionTypes::VISUAL_MAP_CITYNAMES, OptionTypes::VISUAL_MAP_FACTORYNAMES,
                                       OptionTypes::VISUAL_MAP_BADGES,    OptionTypes::VISUAL_MAP_WATER};

// Called for the base class's argument in the constructor, before any member of the region exists,
// so it takes everything from the core. Without a game manager the overlay is made as for a game
// that is not in its endgame.
RegionSetup gameMapSetup() {
    const Ref<GameManager> game = core()->gameManager();
    return {.appURL = core()->appURL(),
            .scenarioType = core()->scenarioType(),
            .overlay = make<FXRegion>(game && game->isEndgame())};
}

bool isMapOptionOn(int optionId) {
    return core()->optionsManager()->getBoolOption(optionId);
}

/// `filterResource` is 0 while no filter panel is open.
bool isPicked(const MapObject& object, Point tap, int filterResource) {
    // Any value but 0 takes the cities out, including the -1 of an open panel with no good chosen.
    // With no panel, a city at (100, 200) is measured from (100, 180), so a tap at (100, 70) is
    // 110 away and still hits.
    if (dynamic_cast<const City*>(&object))
        return filterResource == 0 && distance(object.position() + CITY_PICK_OFFSET, tap) < CITY_PICK_RADIUS;
    const auto* factory = dynamic_cast<const Factory*>(&object);
    // Only factories are sorted out by the good they produce. Trains and other objects pass on to
    // the plain distance test, whatever the filter.
    if (factory && filterResource != 0 && !factory->isProducedResource(filterResource))
        return false;
    return distance(object.position(), tap) < PICK_RADIUS;
}

} // namespace

std::vector<std::string> Region2D::picturesAhead() {
    // Only names files, so no overlay is made for it.
    const RegionSetup setup = {.appURL = core()->appURL(), .scenarioType = core()->scenarioType()};
    std::vector<std::string> pictures = atlasPictures(setup);
    const std::string folder = mapsFolder(setup.appURL) + setup.scenarioType + "/";
    pictures.push_back(overviewFile(folder, core()->mapName(), takesLargePictures(setup)));
    return pictures;
}

void Region2D::preparePictures() {
    for (const std::string& picture : picturesAhead())
        TextureCache::prepare(picture, false, TextureCache::Ahead::TEXTURE);
}

Region2D::Region2D() : AbstractRegion(gameMapSetup()), mCalls(make<RootObject>()), mEventsLayer(make<EventsLayer>()) {
    mCityIconsLayer = make<CityIconsLayer>();
    mCityIconsLayer->setName("CityIconsLayer");
    mFactoryIconsLayer = make<FactoryIconsLayer>();
    mFactoryIconsLayer->setName("FactoryIconsLayer");
    // While hidden, this layer is also passed over by `click`.
    mFactoryIconsLayer->setVisible(false);
}

void Region2D::dispose() {
    if (isDisposed())
        return;
    // The tree holds bare pointers to the map objects, so it must not outlive them and goes first.
    mMapObjectTree.reset();
    mTrains.clear();
    mCalls->dispose();
    mMinimapFilter = RootObject::kill(mMinimapFilter);
    mRadar = RootObject::kill(mRadar);
    mSky = RootObject::kill(mSky);
    mEventsLayer->dispose();
    AbstractRegion::dispose();
}

void Region2D::onAddedToStage() {
    AbstractRegion::onAddedToStage();
    addChildAt(mEventsLayer, getChildIndex(mUILayer));
    // Under the trees, which hide the presents in part.
    mFlatLayer->addChildAt(mEventsLayer->hidingPlaces(), 0);
    addChild(mFactoryIconsLayer);
    // Clouds and birds get their options in `createSky`, since there is nothing to switch before
    // that.
    updateMapOptions(OptionTypes::VISUAL_MAP_WATER);
}

void Region2D::onReady() {
    core()->fow()->enable();
    core()->fow()->setSize(mapWidth(), mapHeight());
    mOpenWater = openWater(map(), Region2DProperties::NUM_CUNKS_X * Chunk2D::NUM_TILES_X,
                           Region2DProperties::NUM_CUNKS_Y * Chunk2D::NUM_TILES_Y);
    // The areas stay in a member, and the water effect gets them only if there is one.
    if (const Ref<HardwareWater> water = core()->hardwareWater())
        water->setArea(mOpenWater);
    // Must exist before `createObjects`, which puts a dot on it for each city.
    mRadar = make<Radar>(mMinimapImage->texture());
    createObjects();
    createTracks();
    loadingScreen().setProgress(PROGRESS_MAP_READ);
    // The track manager was registered by `createTracks` just above. Start-up goes on in
    // `onTracksReady` when it calls back.
    core()->trackManager()->init({core()->profileManager()->getUserID(), true}, {this, &Region2D::onTracksReady});
    core()->registerCtrl(CtrlTypes::MINIGAMESEARCH_CTRL, make<MinigameSearchController>());
    createSmoke();
    dispatchEvent(Region2DProperties::EVENT_MAP_OBJECTS_LOADED);

    core()->objectManager()->updateCities();
    core()->objectManager()->updateFactories();
    if (core()->gameManager()->isEndgame())
        core()->gameManager()->getAllCapitals();
}

void Region2D::createObjects() {
    const Ref<ObjectManager> objects = core()->objectManager();
    // A city gets its object, its icon button and its radar dot from the same record; a factory
    // gets only its object here.
    for (const CityMapData& city : map().cities()) {
        objects->addCity(make<City>(city.cityID, city.tileIndexX, city.tileIndexY, city.lastCityNameId));
        const Point centre = city.tile().getPos();
        mCityIconsLayer->addCityButton(centre.x, centre.y, city.cityID);
        mRadar->addCityDot(centre.x, centre.y);
    }
    for (const FactoryMapData& factory : map().factories()) {
        objects->addFactory(make<Factory>(factory.factoryID, factory.tileIndexX, factory.tileIndexY,
                                          factory.resourceType, factory.factoryCityID, factory.direction,
                                          factory.iteration));
    }
}

void Region2D::createTracks() {
    // Registered before the loop, which fetches the manager back from the core.
    core()->registerCtrl(CtrlTypes::TRACK_MANAGER, make<TrackManager>(getPropsAtlas()));
    const Ref<Pathfinder> routes = core()->pathfinder();
    const Ref<TrackManager> tracks = core()->trackManager();
    // Each connection of the map file is entered once per direction, at the same cost, so that
    // routes run both ways. One from 3 to 7 with cost 5 also gives 7 to 3 with cost 5.
    for (const ConnectionMapData& connection : map().connections()) {
        routes->addConnection(connection.origin, connection.destination, connection.cost);
        routes->addConnection(connection.destination, connection.origin, connection.cost);
        tracks->addConnection(connection.origin, connection.destination, map());
        tracks->addConnection(connection.destination, connection.origin, map());
    }
}

void Region2D::onTracksReady() {
    const Ref<ObjectManager> objects = core()->objectManager();
    const Ref<TrackManager> tracks = core()->trackManager();
    for (const auto& [id, city] : objects->getCities()) {
        // Cities without a track are passed over.
        if (tracks->isConnected(id))
            city->updateData();
    }
    createChunks(isMapOptionOn(OptionTypes::FORCE_DETAIL_MAP));
    // The bounds must take in every object's position: `insert` turns away one that lies outside,
    // and such an object would be neither found by a tap nor updated in view. A map ten tiles wide
    // gets ten and a half tile widths and one pixel more.
    mMapObjectTree.emplace(
        Rect{0, 0, (mapWidth() + 0.5) * Tile::TILE_WIDTH + 1, double(mapHeight() * Tile::TILE_HEIGHT)});
    for (const auto& [id, object] : objects->getObjects()) {
        addMapObject(object);
        object->setConnection(tracks->isConnected(id));
        // The tree files an object by its position at this moment, so the position must be final
        // by now.
        mMapObjectTree->insert(*object);
    }
    createSky();
    loadingScreen().setProgress(PROGRESS_CHUNKS_MADE);
    mCalls->serverCall("Depot", "getPlayerInfo", {}, {this, &Region2D::onGetPlayerInfo});
    // The frame methods use `mRadar`, `mSky` and `mMapObjectTree` without a null check, so all
    // three must exist before frames run.
    startFrames();
}

Ref<AbstractChunk2D> Region2D::createChunk(int column, int row) {
    return make<Chunk2D>(*this, column, row, core()->trackManager());
}

// The era is read at each call, so the same id can give another picture later in the game.
Ref<Texture> Region2D::getProp(int id) const {
    return pictures().getTexture(propPictureName(id, core()->gameManager()->currentEra()));
}

void Region2D::createSky() {
    createClouds();
    mSky = make<Sky>(getCloudAtlas());
    mRegionPosLayer->addChild(mSky);
    updateMapOptions(OptionTypes::VISUAL_MAP_CLOUDS);
    updateMapOptions(OptionTypes::VISUAL_MAP_BIRDS);
}

void Region2D::onGetPlayerInfo(const DataObject& answer) {
    loadingScreen().remove();
    core()->dispatchEvent(CoreEvents::MAP_STARTED);
    InAppBillingCtrl::getInstance()->bookOwnedPurchases();
    // An answer without a start position leaves the camera alone and registers no train managers,
    // yet the region still counts as started. `updateTrains` therefore allows for a missing train
    // manager.
    if (answer.value.has("StartPosition"))
        startAt(answer.value["StartPosition"].toString());
    applyFirstLaunchPreset();
    mStarted = true;
}

void Region2D::startAt(const std::string& locationID) {
    // Stored before the event goes out, so that its listeners can already read the new location
    // from the profile.
    core()->profileManager()->setLocationID(locationID);
    core()->dispatchEvent(CoreEvents::PLAYER_START_LOCATION);
    centerOnObject(getMapObject(locationID), true);
    core()->registerAndInit(CtrlTypes::TRAIN_MANAGER, make<TrainManager>());
    core()->registerAndInit(CtrlTypes::WAGGON_MANAGER, make<WaggonManager>());
    core()->registerCtrl(CtrlTypes::TRAIN3D_CTRL, make<Train3DCtrl>());
    core()->registerCtrl(CtrlTypes::WAGGON3D_CTRL, make<Waggon3DCtrl>());
    loadingScreen().setProgress(PROGRESS_STARTED);
    // Comes after the managers are registered, so that a quest check can reach them through the
    // core. The quest controller itself may be missing.
    if (const auto quests = core()->questCtrl())
        quests->checkAllQuestsForSuccess();
}

void Region2D::applyFirstLaunchPreset() {
    const Ref<LocalStore> store = LocalStore::open(LocalStore::LOCAL_DATA);
    // The key is written at the end of this method, so later launches stop here and leave the
    // player's own choice of options alone.
    if (store->get(FIRST_LAUNCH_KEY))
        return;
    // The yes button only opens the map options; the preset below is applied whatever the answer.
    // The HUD is looked up when the button is pressed, not when the popup is made.
    if (!extendedTextureMode()) {
        const auto openMapOptions = [] {
            if (const auto hud = core()->hud())
                hud->openMapOptions();
        };
        dialogs().showPopup("IDS_GRAPHICS_REDUCED", {.okCB = {this, openMapOptions},
                                                     .screenFile = IDialogs::CONFIRMATION,
                                                     .okLabel = Locale::translate("IDS_YES"),
                                                     .cancelLabel = Locale::translate("IDS_NO")});
    }
    const Ref<OptionsManager> options = core()->optionsManager();
    for (const int option : PRESET_OPTIONS)
        options->setOption(option, extendedTextureMode() ? 1 : 0);
    options->saveOptions();
    store->set(FIRST_LAUNCH_KEY, true);
}

void Region2D::onShow() {
    AbstractRegion::onShow();
    // The radar is made in `onReady`, and the region can be shown before that.
    if (mRadar)
        mRadar->setVisible(true);
    core()->zarventhalSoundSystem()->startAmbient();
}

void Region2D::onHide() {
    AbstractRegion::onHide();
    if (mRadar)
        mRadar->setVisible(false);
    core()->zarventhalSoundSystem()->stopAmbient();
}

// Water works the other way round from the rest: `mWaterLayer` shows while its option is off.
// Birds need both their option and the detailed view, so they stay hidden far out even when
// switched on. Calls for clouds or birds do nothing until these exist.
void Region2D::updateMapOptions(int optionId) {
    if (optionId == OptionTypes::VISUAL_MAP_WATER)
        mWaterLayer->setVisible(!isMapOptionOn(optionId));
    else if (optionId == OptionTypes::VISUAL_MAP_CLOUDS && mClouds)
        mClouds->showClouds(isMapOptionOn(optionId));
    else if (optionId == OptionTypes::VISUAL_MAP_BIRDS && mSky)
        mSky->showSky(isMapOptionOn(optionId) && mShowsDetails);
}

void Region2D::click(double stageX, double stageY) {
    const Point onMap = stageToMap(stageX, stageY);
    // A tap is offered to the presents first, then to the factory buttons, then to the base class.
    // The first to take it ends the search, so what lies beneath does not react as well.
    if (mEventsLayer->visible() && mEventsLayer->touch(onMap.x, onMap.y))
        return;
    // While a schedule is edited, a factory's button stands for the factory.
    if (mFactoryIconsLayer->visible() && !scheduleDialog() && mFactoryIconsLayer->touch(onMap.x, onMap.y))
        return;
    AbstractRegion::click(stageX, stageY);
}

Ref<MapObject> Region2D::getObjectAt(double stageX, double stageY) const {
    // There is no tree before the tracks have arrived, nor after `dispose`.
    if (!mMapObjectTree)
        return nullptr;
    const Point tap = stageToMap(stageX, stageY);
    const int filterResource = getMinimapFilterResource();
    // The farthest that a hit can lie from an object's position: a city's circle of 120 is moved
    // up by 20, so its top is 140 away. A tap at (500, 500) thus searches from 360 to 640 both
    // ways. A smaller reach could miss a city whose leaf lies just beyond it.
    const double reach = CITY_PICK_RADIUS + CITY_PICK_OFFSET.length();
    // The tree gives whole leaves, so `isPicked` tests each candidate again. The first match in
    // the tree's order is taken, without looking for a nearer one.
    for (IQuadTreeObject* candidate : mMapObjectTree->findAll(Rect{tap.x, tap.y, 0, 0}.inflated(reach, reach))) {
        if (auto* object = static_cast<MapObject*>(candidate); isPicked(*object, tap, filterResource))
            return object;
    }
    // Trains are not in the tree and are tested one by one. They come last, so a city or factory
    // within reach of the tap wins over a train. The list can still hold trains that have been
    // disposed.
    for (const Ref<Train>& train : mTrains) {
        if (!train->isDisposed() && isPicked(*train, tap, filterResource))
            return train;
    }
    return nullptr;
}

void Region2D::onObjectSelected(Event& event) {
    if (scheduleDialog())
        return;
    MainZarventhal::getInstance()->lockMouse();
    event.getParam().as<MapObject>()->selectOnMap();
}

void Region2D::closeScreens(bool station, bool activeScreen) {
    if (station)
        core()->requireHud().hideStationScreen(true);
    if (activeScreen)
        core()->requireHud().killActiveScreen();
}

std::string Region2D::currentVisibleUser() const {
    return mCurrentVisibleUserID.empty() ? core()->profileManager()->getUserID() : mCurrentVisibleUserID;
}

void Region2D::switchWatchedPlayerOnMap(const std::string& newWatchedPlayerID) {
    const bool isOwn = newWatchedPlayerID == core()->profileManager()->getUserID();
    mCurrentVisibleUserID = isOwn ? "" : newWatchedPlayerID;
    mState = isOwn ? Region2DProperties::STATE_NORMAL : Region2DProperties::STATE_OTHER_USER;
    // Copies the ID, because the callback may run after the caller's string is gone. The steps run
    // in a chain: tracks first, then trains, then `followWatchedPlayer` moves the camera.
    const auto loadTrains = [this, newWatchedPlayerID] {
        core()->trainManager()->updateAll({this, &Region2D::followWatchedPlayer}, newWatchedPlayerID);
    };
    core()->trackManager()->init({newWatchedPlayerID}, {this, loadTrains});
}

void Region2D::followWatchedPlayer() {
    core()->objectManager()->updateMajorities();
    // Has to precede the search below, which would otherwise go through the trains of the player
    // watched before.
    updateTrains();
    // The camera takes the first train that neither sleeps nor waits, or else the player's home
    // town. If the player's card is not known either, the camera's target stays as it is.
    const auto running = std::ranges::find_if(
        mTrains, [](const Ref<Train>& train) { return !train->isSleeping() && !train->isWaiting(); });
    if (running != mTrains.end())
        setCamTarget(*running);
    else if (const Ref<VCard> card = core()->vcardManager()->getVCard(currentVisibleUser()))
        setCamTarget(getMapObject(card->getHomeTownID()));
}

void Region2D::updateTrains() {
    if (const Ref<TrainManager> trains = core()->trainManager())
        mTrains = trains->getTrains();
}

double Region2D::cameraLag(double seconds) const {
    // A frame longer than one second counts as one second, so a stall cannot raise the value above
    // 0.7. A frame of 0.1 seconds gives 0.07, one of 3 seconds gives 0.7.
    return std::min(CAMERA_LAG_PER_SECOND * seconds, CAMERA_LAG_PER_SECOND);
}

Point Region2D::deviceTilt() const {
    // The sensor's z becomes the sideways part and its y the vertical one. Without a motion
    // manager the tilt is zero and the names keep their place.
    const Ref<MotionManager> motion = core()->motionManager();
    return motion ? Point{motion->getMotion().z, motion->getMotion().y} : Point{};
}

void Region2D::updateSky(double seconds) {
    // A tilt of 0.5 moves the whole UI layer by 9 map pixels.
    const Point nameShift = deviceTilt() * NAME_TILT_SHIFT;
    mUILayer->setPosition(nameShift.x, nameShift.y);
    AbstractRegion::updateSky(seconds);
    // A hidden sky is neither moved nor updated. It takes its position anew in each frame once it
    // shows, so nothing has to be caught up.
    if (mSky->isShowing()) {
        mSky->setPosition(mSmoothTarget.x, mSmoothTarget.y);
        mSky->update(seconds, scaleX());
    }
}

void Region2D::updatePos() {
    AbstractRegion::updatePos();
    mRadar->framePos(x(), y());
    // The water takes x with its sign turned, while the radar and `fow` take it as it is.
    if (const Ref<HardwareWater> water = core()->hardwareWater())
        water->setData(-x(), y(), std::nullopt, scaleX());
    core()->fow()->setPos(x(), y(), scaleX());
}

void Region2D::updateContent(double seconds) {
    mEventsLayer->keepPresentsClear();
    mFXContainer->getRailButtonLayer()->check(visibleArea(), mCityIconsLayer->shownAreas(visibleArea()));
    // The search returns whole leaves, so objects a little outside the view are updated too. Those
    // in leaves farther out are skipped, which keeps the cost tied to the view and not to the size
    // of the map.
    for (IQuadTreeObject* object : mMapObjectTree->findAll(visibleArea()))
        static_cast<MapObject*>(object)->update(0);
    // A train's frame may change the list.
    const Train::MapFrame frame = Train::mapFrame();
    // Runs over a copy, since a change to `mTrains` within the loop would invalidate its
    // iterators. The copy can still name a train that an earlier one's update has disposed, so
    // each is tested just before its turn.
    for (const Ref<Train>& train : std::vector(mTrains)) {
        if (!train->isDisposed() && !train->isInMuseum())
            train->update(seconds, frame);
    }
}
