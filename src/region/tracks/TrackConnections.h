#pragma once

#include "base/Log.h"
#include "system/basic/RootObject.h"

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

/// The connections of a map, each direction on its own and found by its two ends, and the places and goods that the
/// owned network reaches. The game's and the tutorial's track managers each keep one; how a connection is made, which
/// ones are owned and what counts as reached is theirs.
template <class Connection> class TrackConnections {
public:
    using Map = std::map<std::string, Ref<Connection>, std::less<>>;

    static std::string key(std::string_view origin, std::string_view destination) {
        return std::string(origin).append(destination);
    }

    /// Throws for a pair that is known, before `make` is asked for the connection.
    template <class Make> void add(std::string_view origin, std::string_view destination, Make&& make) {
        std::string name = key(origin, destination);
        if (mConnections.contains(name))
            throw std::runtime_error("Bad connection entry");
        mConnections.emplace(std::move(name), make());
    }

    /// Null for a pair that no track joins.
    Ref<Connection> find(std::string_view origin, std::string_view destination) const {
        const auto found = mConnections.find(key(origin, destination));
        if (found != mConnections.end())
            return found->second;
        logDebug("Bad connection");
        return {};
    }

    const Map& all() const { return mConnections; }

    void connect(const std::string& locationID) { mConnectedLocations.insert(locationID); }
    void connectResource(int resource) { mConnectedResources.insert(resource); }
    void disconnect(std::string_view locationID) {
        if (const auto found = mConnectedLocations.find(locationID); found != mConnectedLocations.end())
            mConnectedLocations.erase(found);
    }
    /// Forgets every place and good reached.
    void disconnectAll() {
        mConnectedLocations.clear();
        mConnectedResources.clear();
    }

    bool isConnected(std::string_view locationID) const { return mConnectedLocations.contains(locationID); }
    bool isResourceConnected(int resource) const { return mConnectedResources.contains(resource); }

    /// Kills every connection and forgets what they reached.
    void dispose() {
        RootObject::killArray(mConnections);
        disconnectAll();
    }

private:
    Map mConnections;
    std::set<std::string, std::less<>> mConnectedLocations;
    std::set<int> mConnectedResources;
};
