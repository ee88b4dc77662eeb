#include "tutorial/manager/TutorialTrackManager.h"

#include "base/Log.h"
#include "region/mapdata/MapData.h"
#include "region/tracks/TrackPath.h"
#include "tutorial/TutorialProperties.h"
#include "tutorial/manager/TutorialTrackList.h"
#include "tutorial/mapObjects/TutorialFactory.h"
#include "tutorial/region/RegionTutorial.h"

#include <stdexcept>

namespace {

/// Which tracks the lessons start with. A record whose construction ended before now is owned; the track to the
/// boards is offered for sale.
struct TrackRecord {
    const char* from;
    const char* to;
    int constructionStart;
    int constructionDuration;
    bool buyable;
};

constexpr TrackRecord START_TRACKS[] = {
    {TutorialProperties::MAPOBJECT_CITY, TutorialProperties::MAPOBJECT_GRAIN, -1, 0, false},
    {TutorialProperties::MAPOBJECT_CITY, TutorialProperties::MAPOBJECT_COAL, -1, 0, false},
    {TutorialProperties::MAPOBJECT_CITY, TutorialProperties::MAPOBJECT_WOOD, -1, 0, false},
    {TutorialProperties::MAPOBJECT_WOOD, TutorialProperties::MAPOBJECT_PLANKS, 1, 0, true},
};

} // namespace

TutorialTrackManager::TutorialTrackManager(Setup setup)
    : TrackTiles(setup.view->getPropsAtlas()), mSetup(std::move(setup)) {}

std::string TutorialTrackManager::getKey(std::string_view origin, std::string_view destination) {
    return std::string(origin) + std::string(destination);
}

void TutorialTrackManager::addConnection(const std::string& origin, const std::string& destination,
                                         const MapData& map) {
    const std::string key = getKey(origin, destination);
    if (mConnections.contains(key))
        throw std::runtime_error("Bad connection entry");
    const Ref<MapObject> from = mSetup.view->tutorialObject(origin);
    const Ref<MapObject> to = mSetup.view->tutorialObject(destination);
    if (!from || !to)
        throw std::runtime_error("track not found");
    mConnections[key] =
        make<TutorialTrackList>(*this, origin, destination, TrackPath::trace(map, from->getIndex(), to->getIndex()));
}

Ref<TutorialTrackList> TutorialTrackManager::getConnection(std::string_view origin,
                                                           std::string_view destination) const {
    const auto found = mConnections.find(getKey(origin, destination));
    if (found != mConnections.end())
        return found->second;
    logDebug("Bad connection");
    return {};
}

void TutorialTrackManager::addConnectLocation(const std::string& locationID) {
    const auto factory = mSetup.view->tutorialObject(locationID).as<TutorialFactory>();
    if (!factory)
        return;
    mConnectedLocations.insert(locationID);
    mConnectedResources.insert(factory->getType());
}

void TutorialTrackManager::resetTracks() {
    for (const auto& [key, connection] : mConnections) {
        mConnectedLocations.erase(connection->getOrigin());
        mConnectedLocations.erase(connection->getDestination());
    }
}

void TutorialTrackManager::init(const Callback<>& callback) {
    resetTracks();
    for (const auto& [key, connection] : mConnections)
        connection->setState(TrackStates::STATE_OWNED);
    for (const TrackRecord& record : START_TRACKS) {
        const Ref<TutorialTrackList> connection = getConnection(record.from, record.to);
        if (!connection)
            continue;
        if (record.constructionStart + record.constructionDuration < 0) {
            connection->setState(TrackStates::STATE_OWNED, true);
        } else if (record.buyable) {
            connection->setState(TrackStates::STATE_BUYABLE);
        } else {
            connection->show(false);
            connection->setState(TrackStates::STATE_BUILDING, true);
        }
    }
    if (mSetup.announcer)
        mSetup.announcer->dispatchEvent(EVENT_UPDATE_DEPOT);
    updateBuyMarkers();
    callback();
}

void TutorialTrackManager::updateBuyMarkers() {
    for (const auto& [key, connection] : mConnections) {
        if (connection->getState() != TrackStates::STATE_OWNED && !connection->isBuilding() &&
            isConnected(connection->getOrigin()))
            connection->setState(TrackStates::STATE_BUYABLE, true);
    }
}

void TutorialTrackManager::dispose() {
    killArray(mConnections);
    mConnectedLocations.clear();
    mConnectedResources.clear();
    mSetup = {};
    TrackTiles::dispose();
}
