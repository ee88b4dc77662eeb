/*
 * Builds the tutorial's map view on top of AbstractRegion and turns taps on it into calls to the
 * owner. Once the map file is read, onReady makes the places and tracks, then hands over to the
 * track manager, whose callback onTracksReady builds the chunks, registers the places with the
 * base and dispatches the completion event. Places are held in mTutorialMapObjects and, from then
 * on, in the base's table as well, while trains are only in the latter. The track manager must
 * exist before any chunk is made, because each chunk receives it.
 */
#include "tutorial/region/RegionTutorial.h"

#include "base/Numbers.h"
#include "enums/vestrel/ResourceIDs.h"
#include "manager/properties/IPropertyManager.h"
#include "platform/display/DisplayContainer.h"
#include "platform/window/Stage.h"
#include "region/Chunk2D.h"
#include "region/MapLoader.h"
#include "region/effects/HardwareWater.h"
#include "region/effects/WaterArea.h"
#include "region/layer/sky/Clouds.h"
#include "region/mapdata/MapData.h"
#include "region/mapdata/TutorialMapData.h"
#include "region/tracks/Pathfinder.h"
#include "region/trains/FXRegion.h"
#include "system/UI/fxUI/FXElement.h"
#include "tutorial/TutorialProperties.h"
#include "tutorial/manager/TutorialAccount.h"
#include "tutorial/manager/TutorialTrackManager.h"
#include "tutorial/mapObjects/TutorialCity.h"
#include "tutorial/mapObjects/TutorialFactory.h"
#include "tutorial/mapObjects/TutorialTrain.h"
#include "tutorial/mapObjects/TutorialTrainSounds.h"
#include "tutorial/region/TutorialMapCtrl.h"
#include "tutorial/region/TutorialMapIconLayer.h"
#include "tutorial/steps/TutorialStepIds.h"

#include <algorithm>

namespace {

// The grid size serves twice: the base lays out its chunks by it, and onReady multiplies it by the
// tiles per chunk to size the open water.
constexpr int CHUNKS_ACROSS = 2;
constexpr int CHUNKS_DOWN = 2;
/// A tap counts for a place or train within this many map pixels.
constexpr double PICK_RADIUS = 60;
/// The share of a name's line height above and below its letters.
constexpr double NAME_LINE_PADDING = 0.2;
/// The camera keeps this far from the map's edges, in map pixels; at the bottom the tab bar covers a share of it.
constexpr Point EDGE{60, 40};
constexpr double ROW_PITCH_OF_LIMIT = 120;
constexpr double BOTTOM_MARGIN = 2350;
constexpr double BOTTOM_SHARE = 0.87;

Value placeRecord(const std::string& id) {
    return Value::record({{"ConnectedPlayer", 1}, {"Id", id}, {"LastLevelUp", -1}, {"Level", 1}});
}

/// The overlay holds the tutorial's icon layer alone.
Ref<FXRegion> tutorialOverlay() {
    const auto overlay = make<FXRegion>(false, true);
    const auto icons = make<TutorialMapIconLayer>();
    overlay->setTutorialLayer(icons, {icons, &TutorialMapIconLayer::setScale});
    return overlay;
}

} // namespace

// The base is initialised before mSetup, so setup.appURL is copied while setup is still whole; the
// move comes after it.
RegionTutorial::RegionTutorial(Setup setup)
    : AbstractRegion({.appURL = setup.appURL,
                      .scenarioType = "classic",
                      .overlay = tutorialOverlay(),
                      // The same pictures as the game's map: the large props atlas wherever the graphics can take it.
                      .allowsLargeAtlas = true,
                      .reportsProgress = false,
                      .smallestScale = SMALLEST_SCALE,
                      .chunkColumns = CHUNKS_ACROSS,
                      .chunkRows = CHUNKS_DOWN}),
      mSetup(std::move(setup)) {
    setMapName(MAP_NAME);
}

// The path is the game folder, "tutorial/" and the map name, so a folder "game/" leads to
// "game/tutorial/tutorial.dat". The folder must bring its own closing slash.
void RegionTutorial::initMap() {
    importMap(make<MapLoader>(std::make_unique<TutorialMapData>()), mAppUrl + "tutorial/" + mMapName);
}

void RegionTutorial::onReady() {
    // With separate water, the region's own water layer is hidden so that the two are not drawn
    // together.
    if (mSetup.water) {
        mSetup.water->setArea(
            openWater(map(), CHUNKS_ACROSS * AbstractChunk2D::NUM_TILES_X, CHUNKS_DOWN * AbstractChunk2D::NUM_TILES_Y));
        mSetup.water->enable();
        getWaterLayer()->setVisible(false);
    }
    createPlaces();
    createTracks();
    createSmoke();
    // Comes after the places and tracks exist, since the callback walks the places and builds
    // chunks that need mTracks.
    mTracks->init({this, &RegionTutorial::onTracksReady});
    mLimits = calculateLimits();
}

// Fills mTutorialMapObjects from the map file, keyed by ID. The properties must not be null, as
// they are dereferenced for each place; the account may be null.
void RegionTutorial::createPlaces() {
    for (const CityMapData& record : map().cities()) {
        const auto city = make<TutorialCity>(this, record.cityID, record.tileIndexX, record.tileIndexY, mSetup.account,
                                             *mSetup.properties);
        Value data = placeRecord(record.cityID);
        data.set("rank", 1);
        data.set("resources",
                 Value::list({ResourceIDs::COAL, ResourceIDs::CEREAL, ResourceIDs::WOOD, ResourceIDs::BOARDS}));
        city->init(data);
        mTutorialMapObjects[record.cityID] = city;
        // Each city overwrites the hometown, so with more than one city in the map file the last
        // would count.
        if (mSetup.account)
            mSetup.account->setHometownID(record.cityID);
    }
    for (const FactoryMapData& record : map().factories()) {
        const auto factory =
            make<TutorialFactory>(this, record.factoryID, record.tileIndexX, record.tileIndexY, record.resourceType,
                                  record.factoryCityID, record.direction, record.iteration, *mSetup.properties);
        factory->init(placeRecord(record.factoryID));
        mTutorialMapObjects[record.factoryID] = factory;
    }
}

void RegionTutorial::createTracks() {
    mTracks = make<TutorialTrackManager>(TutorialTrackManager::Setup{.view = this,
                                                                     .pathfinder = mSetup.pathfinder,
                                                                     .currentStep = mSetup.currentStep,
                                                                     .announcer = mSetup.announcer});
    // The file lists a connection once, but both networks take it per direction. A connection from
    // A to B with cost 5 is entered as A to B and as B to A, each at 5.
    for (const ConnectionMapData& connection : map().connections()) {
        if (mSetup.pathfinder) {
            mSetup.pathfinder->addConnection(connection.origin, connection.destination, connection.cost);
            mSetup.pathfinder->addConnection(connection.destination, connection.origin, connection.cost);
        }
        mTracks->addConnection(connection.origin, connection.destination, map());
        mTracks->addConnection(connection.destination, connection.origin, map());
    }
}

void RegionTutorial::onTracksReady() {
    createChunks();
    for (const auto& [id, object] : mTutorialMapObjects) {
        addMapObject(object);
        // The boards join the network only once the player has built their track.
        object.as<StaticObject>()->setConnection(id != TutorialProperties::MAPOBJECT_PLANKS);
    }
    createClouds();
    mClouds->showClouds(true);
    startFrames();
    // Set before the event goes out, so a listener that asks isComplete() already gets true.
    mComplete = true;
    dispatchEvent(TUT_REGION_COMPLETE);
}

Ref<AbstractChunk2D> RegionTutorial::createChunk(int column, int row) {
    return make<Chunk2D>(*this, column, row, mTracks);
}

Ref<TutorialMapIconLayer> RegionTutorial::iconLayer() const {
    return getFX() ? getFX()->getTutorialLayer().as<TutorialMapIconLayer>() : nullptr;
}

Ref<MapObject> RegionTutorial::tutorialObject(std::string_view id) const {
    const auto found = mTutorialMapObjects.find(id);
    return found == mTutorialMapObjects.end() ? nullptr : found->second;
}

// Places are looked up first. Anything found only in the base's table must be a TutorialTrain;
// other kinds come out as null.
Ref<MapObject> RegionTutorial::spokenObject(std::string_view id) const {
    if (const Ref<MapObject> place = tutorialObject(id))
        return place;
    return getMapObject(id).as<TutorialTrain>();
}

std::optional<Rect> RegionTutorial::spokenArea(const MapObject& object) const {
    const Point at = object.position();
    if (const auto* train = dynamic_cast<const TutorialTrain*>(&object)) {
        if (!train->isShown())
            return std::nullopt;
        // A square around the circle that getObjectAt accepts: a train at (500, 300) gives x 440,
        // y 240 and sides of 120.
        return Rect{at.x - PICK_RADIUS, at.y - PICK_RADIUS, 2 * PICK_RADIUS, 2 * PICK_RADIUS};
    }
    Rect area{at.x, at.y, 0, 0};
    // The picture stands in its chunk at the place's position.
    if (const Ref<DisplayContainer>& picture = object.getImage()) {
        // The picture's bounds are relative to the place, so they are shifted by its position:
        // bounds starting at (-40, -80) for a place at (500, 300) start at (460, 220). The name's
        // bounds are in map pixels already and are joined unshifted.
        if (const Rect drawn = picture->localBounds(); !drawn.isEmpty())
            area = area.united({at.x + drawn.x, at.y + drawn.y, drawn.width, drawn.height});
    }
    if (const std::optional<Rect> name = object.nameBounds())
        area = area.united(*name);
    return area;
}

std::optional<Rect> RegionTutorial::nameOnStage(const MapObject& place) const {
    const std::optional<Rect> name = place.nameBounds();
    if (!name || !place.visible())
        return std::nullopt;
    const double scale = scaleX();
    // Map pixels become stage pixels by scaling and then adding the map's offset. A name 30 high
    // at scale 2 is 60 high on the stage; 0.2 * 30 * 2 = 12 comes off the top and the bottom,
    // leaving 36.
    return Rect{x() + name->x * scale, y() + name->y * scale, name->width * scale, name->height * scale}.inflated(
        0, -NAME_LINE_PADDING * name->height * scale);
}

Ref<MapObject> RegionTutorial::getObjectAt(double stageX, double stageY) const {
    const Point point = stageToMap(stageX, stageY);
    for (const auto& [id, object] : mapObjects()) {
        // A train is there only while it is drawn.
        if (const auto train = object.as<TutorialTrain>(); train && !train->isShown())
            continue;
        // The distance is measured in map pixels, so the reach on the stage shrinks with the zoom:
        // at scale 0.83 it is 49.8 stage pixels. The first object in table order within reach is
        // returned, even if another is nearer.
        if (distance(object->getPosition(), point) < PICK_RADIUS)
            return object;
    }
    return nullptr;
}

void RegionTutorial::onObjectSelected(Event& event) {
    if (scheduleMode())
        return;
    if (const Ref<TutorialMapCtrl> controller = mMapCtrl.lock())
        controller->lockMouse();
    const auto object = event.getParam().as<MapObject>();
    if (!object)
        return;
    // A place's tap ends here whether or not it is passed on; it reaches the owner only if the
    // place allows selection and the lessons have come far enough. Whatever is not a StaticObject
    // is handled as a train, which the camera targets before the owner hears of it.
    if (object.as<StaticObject>()) {
        if (object->allowSelection() && currentStep() >= TutorialStepIds::FIRST_MAP_TAP)
            mSetup.onPlaceTapped(object);
        return;
    }
    setCamTarget(object);
    mSetup.onTrainTapped(object);
}

// The controller is held weakly; without one, nothing is locked.
bool RegionTutorial::isScrollLocked() const {
    const Ref<TutorialMapCtrl> controller = mMapCtrl.lock();
    return controller && controller->isScrollLocked();
}

void RegionTutorial::setScale(double scale) {
    // A scale that is too small is dropped, not raised to the limit: asking for 0.8 at scale 1
    // leaves the map at 1, while 0.83 itself is accepted.
    if (scale < SMALLEST_SCALE || isScrollLocked())
        return;
    AbstractRegion::setScale(scale);
}

void RegionTutorial::disableHightlight() {
    // Since setScale asks the same lock, this frees zooming along with scrolling.
    if (const Ref<TutorialMapCtrl> controller = mMapCtrl.lock())
        controller->unlockScroll();
}

// The limits bound the camera's centre, so half the visible map size is kept off each side. They
// hold only for the current stage size and scale. On a stage of 1200 by 800 at scale 1 the halves
// are 600 and 400, which gives minX 660 and minY 440; with 40 map rows maxY is 4800 - 2350 - 348 =
// 2102.
AbstractRegion::CameraLimits RegionTutorial::calculateLimits() const {
    const Ref<Stage> stage = Stage::getInstance();
    const double halfWidth = stage->stageWidth() / 2.0 / scaleX();
    const double halfHeight = stage->stageHeight() / 2.0 / scaleX();
    return {.minX = toInt32(EDGE.x + halfWidth),
            .minY = toInt32(EDGE.y + halfHeight),
            .maxX = toInt32(Tile::TILE_WIDTH * mapWidth() - halfWidth),
            .maxY = toInt32(ROW_PITCH_OF_LIMIT * mapHeight() - BOTTOM_MARGIN - BOTTOM_SHARE * halfHeight)};
}

void RegionTutorial::updatePos() {
    AbstractRegion::updatePos();
    // The water is told the position after the base has updated it, so that it moves with the map.
    // It takes x with its sign turned and y as it is.
    if (mSetup.water)
        mSetup.water->setData(-x(), y(), std::nullopt, scaleX());
}

void RegionTutorial::updateContent(double seconds) {
    for (const auto& [id, object] : mTutorialMapObjects)
        object->update(seconds);
    // Places are in this table too, so they are skipped to avoid a second update in the same
    // frame. The rest, trains among them, are updated with no time passing.
    for (const auto& [id, object] : mapObjects()) {
        if (!mTutorialMapObjects.contains(id))
            object->update(0);
    }
}

void RegionTutorial::dispose() {
    if (isDisposed())
        return;
    mMapCtrl = nullptr;
    // The places are in the base's table once the tracks are ready; before that only here.
    for (const auto& [id, object] : mTutorialMapObjects) {
        // Places that the base already holds are left to its own dispose below, so this check has
        // to run while the base's table is still filled.
        if (!getMapObject(id))
            object->dispose();
    }
    mTutorialMapObjects.clear();
    mTracks = RootObject::kill(mTracks);
    mTrainSounds = RootObject::kill(mTrainSounds);
    // Lets go of the owner's callbacks and shared objects. From here on currentStep() answers -1
    // and updatePos no longer touches the water.
    mSetup = {};
    AbstractRegion::dispose();
}
