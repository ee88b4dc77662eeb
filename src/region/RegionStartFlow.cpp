/*
 * Runs a reduced map on which a town is picked. `onReady` builds a city and a label for each city
 * record of the map, then asks the server for the towns. The answer reaches `onTowns`, which fills
 * in the matching cities and announces them on the controller. From then on a tap goes through
 * `getObjectAt`, and a city that it finds is announced the same way.
 */
#include "region/RegionStartFlow.h"

#include "base/Numbers.h"
#include "platform/window/Stage.h"
#include "region/layer/CityIconsLayerStartFlow.h"
#include "region/mapdata/MapData.h"
#include "region/objects/CityStartFlow.h"
#include "system/network/ServerInterface.h"
#include "utils/Utils.h"

namespace {

/// In map pixels, from a city's centre.
constexpr double START_PICK_RADIUS = 256;
/// In design pixels: the room that the list of towns takes in landscape.
constexpr double START_SIDE_SHIFT = 400;

constexpr double START_TILE_WIDTH = 120;
constexpr Point START_HALF_TILE = {60, 40};
/// At an edge that the interface covers, the camera keeps only this share of its usual distance.
constexpr double START_LEFT_SHARE = 0.9;
constexpr double START_FAR_SHARE = 0.78;

} // namespace

RegionStartFlow::RegionStartFlow(const std::string& appUrl, const std::string& scenarioType,
                                 const Ref<EventDispatcher>& controller)
    : AbstractRegion(
          {.appURL = appUrl, .scenarioType = scenarioType, .loadsFactoriesAndClouds = false, .reportsProgress = false}),
      mController(controller), mLabels(make<CityIconsLayerStartFlow>()) {}

void RegionStartFlow::onReady() {
    createChunks();
    for (const CityMapData& record : map().cities()) {
        const auto city = make<CityStartFlow>(this, record, mTownPackageName);
        mLabels->addCityButton(city->getPosition(), city->getName());
        mCities.push_back(city);
        addMapObject(city);
    }
    mLimits = calculateLimits();
    startFrames();
    ServerInterface::getInstance()->call("Location", "getAllTowns", {}, {this, &RegionStartFlow::onTowns});
}

// Towns that have no object on this map are skipped. A city that the answer leaves out is not
// initialised, yet it is still in the list that the event carries.
void RegionStartFlow::onTowns(const DataObject& answer) {
    for (const Value& town : answer.value.items()) {
        if (const Ref<MapObject> city = getMapObject(town["Id"].toString()))
            city->init(town);
    }
    mController->dispatchEvent(CITIES_READY, Value::listOf(mCities));
}

// Takes the first city within the radius, not the nearest. The radius is in map pixels, so on the
// screen it shrinks as the map is zoomed out.
Ref<MapObject> RegionStartFlow::getObjectAt(double stageX, double stageY) const {
    const Point point = stageToMap(stageX, stageY);
    for (const Ref<CityStartFlow>& city : mCities) {
        if (distance(city->getPosition(), point) < START_PICK_RADIUS)
            return city;
    }
    return nullptr;
}

void RegionStartFlow::click(double stageX, double stageY) {
    if (const Ref<MapObject> city = getObjectAt(stageX, stageY))
        mController->dispatchEvent(CITY_SELECTED, city);
}

// Half the stage, divided by the scale, is the distance from the camera to the edge of the view in
// map pixels. A share below 1 lets the camera go nearer to that edge of the map, which moves the
// edge out from under the interface. In landscape, with a stage 2000 wide at scale 1, `minX` is 60
// + 0.9 * 1000 = 960, and a map 100 tiles wide gives `maxX` 12000 - 780 = 11220.
AbstractRegion::CameraLimits RegionStartFlow::calculateLimits() const {
    const bool portrait = Utils::isPortraitMode();
    const double halfWidth = Stage::getInstance()->stageWidth() / 2.0 / scaleX();
    const double halfHeight = Stage::getInstance()->stageHeight() / 2.0 / scaleY();
    return {.minX = toInt32(START_HALF_TILE.x + (portrait ? 1 : START_LEFT_SHARE) * halfWidth),
            .minY = toInt32(START_HALF_TILE.y + halfHeight),
            .maxX = toInt32(START_TILE_WIDTH * mapWidth() - (portrait ? 1 : START_FAR_SHARE) * halfWidth),
            .maxY = toInt32(MINIMAP_HEIGHT - (portrait ? START_FAR_SHARE : 1) * halfHeight)};
}

double RegionStartFlow::sideShift() const {
    return Utils::isPortraitMode() ? 0 : START_SIDE_SHIFT;
}

void RegionStartFlow::onScaleChanged() {
    mLabels->setMapScale(scaleX());
    addChild(mLabels);
    AbstractRegion::onScaleChanged();
}

void RegionStartFlow::dispose() {
    mCities.clear();
    mLabels = RootObject::kill(mLabels);
    AbstractRegion::dispose();
}
