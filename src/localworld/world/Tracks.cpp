/*
 * Answers which places a player's tracks join and adds new ones. A track counts as usable once its
 * finishing time has been reached, which is compared with the world's clock on each query, so no
 * step has to mark it as finished.
 */
#include "localworld/world/Tracks.h"

namespace localworld {

const Track* Network::find(const Id& one, const Id& other) const {
    const auto found = std::ranges::find_if(tracks, [&](const Track& track) { return track.joins(one, other); });
    return found == tracks.end() ? nullptr : &*found;
}

Track* Network::find(const Id& one, const Id& other) {
    // The cast is valid because this overload is called on a Network that is not const.
    return const_cast<Track*>(std::as_const(*this).find(one, other));
}

bool hasFinishedTrack(World& world, const Id& playerId, const Id& one, const Id& other) {
    const Track* track = world.get<Network>(playerId).find(one, other);
    return track && track->finishedAt <= world.now();
}

std::set<Id> connectedSites(World& world, const Id& playerId) {
    std::set<Id> sites;
    for (const Track& track : world.get<Network>(playerId).tracks) {
        if (track.finishedAt <= world.now())
            sites.insert({track.from, track.to});
    }
    return sites;
}

Path ownPath(World& world, const Id& playerId, const Site& from, const Site& to) {
    // The second function limits the search to steps that the player's finished tracks cover. The
    // target is recognised by its address, so both sites must be the geography's own objects.
    return world.geography().pathToNearest(
        from, [&](const Site& site) { return &site == &to; },
        [&](const Site& one, const Site& other) { return hasFinishedTrack(world, playerId, one.id, other.id); });
}

void layTracks(World& world, const Id& playerId, const Path& path) {
    Network& network = world.edit<Network>(playerId);
    // Starts at 1 to look back at the previous place, so a path of no or one place lays nothing.
    for (size_t step = 1; step < path.size(); ++step) {
        // A pair already joined in either direction is left as it is, so it never gets a second
        // track.
        if (!network.find(path[step - 1]->id, path[step]->id))
            network.tracks.push_back({path[step - 1]->id, path[step]->id, world.now(), world.now()});
    }
}

} // namespace localworld
