/*
 * Builds one World for each row of a fixed table, all sharing one Accounts, and finds them by id
 * or by session. A session is stored under its token's digest, so openSession hands out the token
 * itself and findBySession must hash what it is given before looking it up.
 */
#include "localworld/world/Worlds.h"

#include "localworld/lobby/Secrets.h"

namespace localworld {
namespace {

constexpr WorldKind WORLD_KINDS[] = {
    {"classic", "Zarventhal", "classic", false, "uk"},
    {"speed", "Zarventhal Express", "classic", true, "uk"},
    {"usa", "Prairie Star", "usa", false, "us"},
    {"europe", "Continental", "europe", false, "eu"},
};

} // namespace

Worlds::Worlds(Database& database, const Options& options) : mAccounts(database) {
    for (const WorldKind& kind : WORLD_KINDS)
        mWorlds.emplace_back(database, kind, options).setAccounts(mAccounts);
}

World* Worlds::find(std::string_view id) {
    for (World& world : mWorlds) {
        if (world.kind().id == id)
            return &world;
    }
    return nullptr;
}

World* Worlds::findBySession(std::string_view token, const Id& playerId) {
    if (token.empty() || playerId.empty())
        return nullptr;
    const std::string digest = tokenDigest(token);
    for (World& world : mWorlds) {
        // A sitter's session matches the id of the player sat for, not the sitter's own.
        if (const Session* session = world.find<Session>(digest); session && session->playerId() == playerId)
            return &world;
    }
    return nullptr;
}

std::string openSession(World& world, const Id& userId) {
    // Must come before the new session is stored, or it would erase that one too.
    closeSessions(world, userId);
    const std::string token = newToken();
    world.transaction([&] { world.edit<Session>(tokenDigest(token)).userId = userId; });
    return token;
}

void closeSessions(World& world, const Id& userId) {
    world.transaction([&] {
        // Walks a map of its own, so erasing sessions cannot disturb the loop.
        for (const auto& [digest, session] : std::map(world.all<Session>())) {
            if (session.userId == userId)
                world.erase<Session>(digest);
        }
    });
}

} // namespace localworld
