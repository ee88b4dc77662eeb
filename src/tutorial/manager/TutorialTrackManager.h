#pragma once

#include "region/tracks/TrackConnections.h"
#include "region/tracks/TrackTiles.h"
#include "tutorial/manager/TutorialTrackList.h"

#include <functional>

class FXElement;
class MapData;
class Pathfinder;
class RegionTutorial;

/// The tracks of the tutorial's world: every connection of its map in both directions, the state and picture of each
/// track tile, which places and goods the network reaches, and the one track that the player buys. Which tracks are
/// owned is fixed by the lessons; nothing is asked of a server.
class TutorialTrackManager final : public TrackTiles {
public:
    /// Sent on the announcer once the network is set up.
    static constexpr const char* EVENT_UPDATE_DEPOT = "EVENT_UPDATE_DEPOT";

    struct Setup {
        /// The map that shows the tracks and holds the places.
        Ref<RegionTutorial> view;
        Ref<Pathfinder> pathfinder;
        /// The step machine's current step, or a negative number before the first.
        std::function<int()> currentStep;
        /// Hears `EVENT_UPDATE_DEPOT`; may be null.
        Ref<EventDispatcher> announcer;
    };

    explicit TutorialTrackManager(Setup setup);

    static int getIntKey(int x, int y) { return x + y * 10000; }

    /// Follows the map's track between two places of the view. Throws for a pair that is known, or that no track joins.
    void addConnection(const std::string& origin, const std::string& destination, const MapData& map);
    /// Null for a pair that no track joins.
    Ref<TutorialTrackList> getConnection(std::string_view origin, std::string_view destination) const;
    const TrackConnections<TutorialTrackList>::Map& connections() const { return mConnections.all(); }

    /// Only factories count, with their goods; the city never does.
    void addConnectLocation(const std::string& locationID);
    bool isConnected(std::string_view locationID) const { return mConnections.isConnected(locationID); }
    bool isResourceConnected(int resource) const { return mConnections.isResourceConnected(resource); }
    void resetTracks();

    /// Owns the lessons' network, offers the track to the boards, and calls back at once.
    void init(const Callback<>& callback = {});
    /// Offers every track that leaves the network.
    void updateBuyMarkers();

    /// For the connections: the view, the current step and the path finder.
    const Ref<RegionTutorial>& view() const { return mSetup.view; }
    int currentStep() const { return mSetup.currentStep ? mSetup.currentStep() : -1; }
    const Ref<Pathfinder>& pathfinder() const { return mSetup.pathfinder; }

    void dispose() override;

private:
    Setup mSetup;
    TrackConnections<TutorialTrackList> mConnections;
};
