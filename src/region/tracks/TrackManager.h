#pragma once

#include "region/tracks/TrackConnections.h"
#include "region/tracks/TrackList.h"
#include "region/tracks/TrackTiles.h"

/// The railway network of the player whose map is shown: every connection in both directions, and what they reach.
class TrackManager final : public TrackTiles {
public:
    /// A track was bought, finished or cancelled; the parameter is its `TrackList`.
    static constexpr const char* TRACK_UPDATE = "trackupdate";

    struct Request {
        std::string userID;
        /// The first load of a game, which also starts the competitions.
        bool init = false;
    };

    using TrackTiles::TrackTiles;

    /// Adds one direction between two registered objects. Throws for a pair that is known, or that no track joins.
    void addConnection(const std::string& origin, const std::string& destination, const MapData& map);
    /// Null when the two are no neighbours.
    Ref<TrackList> getConnection(std::string_view origin, std::string_view destination) const;

    /// Loads that player's tracks in place of the present ones. Calls back only on success.
    void init(const Request& request, const Callback<>& callback = {});

    bool isConnected(std::string_view locationID) const { return mConnections.isConnected(locationID); }
    /// Whether a factory of that good is connected.
    bool isResourceConnected(int resource) const { return mConnections.isResourceConnected(resource); }
    void addConnectLocation(const std::string& locationID);
    /// Makes the connections that leave the network buyable.
    void updateBuyMarkers();
    void resetTracks();

    void dispose() override;

private:
    int era() const override;
    void applyTracks(const Value& records);
    void applyRecord(const Value& record);

    TrackConnections<TrackList> mConnections;
};
