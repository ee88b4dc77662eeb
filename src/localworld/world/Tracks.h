#pragma once

#include "localworld/world/Geography.h"
#include "localworld/world/World.h"

namespace localworld {

struct Track {
    Id from;
    Id to;
    Time startedAt = 0;
    Time finishedAt = 0;
    /// What a cancellation gives back.
    int price = 0;

    bool joins(const Id& one, const Id& other) const {
        return (from == one && to == other) || (from == other && to == one);
    }
    STORED(Track, from, to, startedAt, finishedAt, price)
};

/// A player's tracks, finished or not, stored under the player's id.
struct Network {
    std::vector<Track> tracks;

    /// Null when the player has none between the two.
    const Track* find(const Id& one, const Id& other) const;
    Track* find(const Id& one, const Id& other);
    STORED(Network, tracks)
};

bool hasFinishedTrack(World& world, const Id& playerId, const Id& one, const Id& other);
/// The places at the ends of the player's finished tracks.
std::set<Id> connectedSites(World& world, const Id& playerId);
/// The shortest way over the player's finished tracks; empty when there is none.
Path ownPath(World& world, const Id& playerId, const Site& from, const Site& to);
/// Gives the player finished tracks along the path, for nothing.
void layTracks(World& world, const Id& playerId, const Path& path);

} // namespace localworld
