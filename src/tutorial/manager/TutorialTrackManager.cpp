/*
 * Holds the tutorial's tracks and brings them to the state in which the lessons begin. Connections
 * are added first; init then clears the network, sets each state, tells the announcer, puts up the
 * buy markers and calls back. Ownership flows back from the tracks: an owned TutorialTrackList
 * calls addConnectLocation for both of its ends, and updateBuyMarkers reads the places gathered
 * that way to decide which tracks are for sale.
 */
#include "tutorial/manager/TutorialTrackManager.h"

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
    // The two numbers are added and compared with 0, which stands for now: -1 + 0 is below it, so
    // the track is owned; 1 + 0 is not, so `buyable` decides.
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

void TutorialTrackManager::addConnection(const std::string& origin, const std::string& destination,
                                         const MapData& map) {
    mConnections.add(origin, destination, [&] {
        const Ref<MapObject> from = mSetup.view->tutorialObject(origin);
        const Ref<MapObject> to = mSetup.view->tutorialObject(destination);
        // Both places must already be on the view, because the path is traced between their map
        // indexes.
        if (!from || !to)
            throw std::runtime_error("track not found");
        return make<TutorialTrackList>(*this, origin, destination,
                                       TrackPath::trace(map, from->getIndex(), to->getIndex()));
    });
}

Ref<TutorialTrackList> TutorialTrackManager::getConnection(std::string_view origin,
                                                           std::string_view destination) const {
    return mConnections.find(origin, destination);
}

void TutorialTrackManager::addConnectLocation(const std::string& locationID) {
    const auto factory = mSetup.view->tutorialObject(locationID).as<TutorialFactory>();
    if (!factory)
        return;
    mConnections.connect(locationID);
    mConnections.connectResource(factory->getType());
}

void TutorialTrackManager::resetTracks() {
    for (const auto& [key, connection] : mConnections.all()) {
        mConnections.disconnect(connection->getOrigin());
        mConnections.disconnect(connection->getDestination());
    }
}

void TutorialTrackManager::init(const Callback<>& callback) {
    // The joined places of an earlier run are forgotten first; setting tracks to owned below joins
    // them anew.
    resetTracks();
    // Each connection becomes owned first, which also joins its ends. The table then changes only
    // the directions that it names.
    for (const auto& [key, connection] : mConnections.all())
        connection->setState(TrackStates::STATE_OWNED);
    for (const TrackRecord& record : START_TRACKS) {
        const Ref<TutorialTrackList> connection = getConnection(record.from, record.to);
        // A pair that was not added is passed over, so the table may name tracks that the map
        // lacks.
        if (!connection)
            continue;
        if (record.constructionStart + record.constructionDuration < 0) {
            connection->setState(TrackStates::STATE_OWNED, true);
        } else if (record.buyable) {
            // Without `both` no marker appears yet; updateBuyMarkers below sets the state again
            // and adds it.
            connection->setState(TrackStates::STATE_BUYABLE);
        } else {
            connection->show(false);
            connection->setState(TrackStates::STATE_BUILDING, true);
        }
    }
    // Listeners hear this with the states set, but before the buy markers are up.
    if (mSetup.announcer)
        mSetup.announcer->dispatchEvent(EVENT_UPDATE_DEPOT);
    updateBuyMarkers();
    callback();
}

void TutorialTrackManager::updateBuyMarkers() {
    for (const auto& [key, connection] : mConnections.all()) {
        // A track under construction keeps its state. As addConnectLocation joins only factories,
        // a track that starts at the city is not offered here.
        if (connection->getState() != TrackStates::STATE_OWNED && !connection->isBuilding() &&
            isConnected(connection->getOrigin()))
            connection->setState(TrackStates::STATE_BUYABLE, true);
    }
}

void TutorialTrackManager::dispose() {
    // The connections go before the setup is emptied, since a track reaches the view through this
    // manager.
    mConnections.dispose();
    mSetup = {};
    TrackTiles::dispose();
}
