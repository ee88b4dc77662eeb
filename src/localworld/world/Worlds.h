#pragma once

#include "localworld/world/Accounts.h"
#include "localworld/world/World.h"

#include <list>

namespace localworld {

/// A sign-in to one world, stored under the digest of its token.
struct Session {
    Id userId;
    /// The player whose game the user is sitting, if any.
    Id sittingFor;

    const Id& playerId() const { return sittingFor.empty() ? userId : sittingFor; }
    STORED(Session, userId, sittingFor)
};

/// The game worlds on offer. One costs nothing until somebody enters it.
class Worlds {
public:
    Worlds(Database& database, const Options& options);

    /// Null when there is none of that id.
    World* find(std::string_view id);
    /// The world in which the session of that token plays as that player, or null.
    World* findBySession(std::string_view token, const Id& playerId);
    std::list<World>& all() { return mWorlds; }
    Accounts& accounts() { return mAccounts; }

private:
    Accounts mAccounts;
    std::list<World> mWorlds;
};

/// Ends the user's earlier session and gives the token of a new one. Both functions make their own transactions.
std::string openSession(World& world, const Id& userId);
void closeSessions(World& world, const Id& userId);

} // namespace localworld
