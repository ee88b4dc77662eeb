/*
 * Leads accounts into the game worlds: it lists the worlds, gives an account its avatar in one,
 * and opens a session there. An avatar must be created before its world can be entered, and its id
 * stands for the player inside that world. The lobby's record and the world's data are separate,
 * so entering and deleting also have to bring the world up to date.
 */
#include "base/Clock.h"
#include "localworld/LocalWorld.h"
#include "localworld/lobby/Lobby.h"
#include "localworld/net/XmlRpc.h"
#include "localworld/world/Moderation.h"
#include "localworld/world/Players.h"
#include "localworld/world/Referrals.h"
#include "localworld/world/Rivals.h"
#include "localworld/world/Worlds.h"

namespace localworld {

// For ids sent by the client: an unknown one becomes a fault, so callers need no null check.
World& Lobby::worldOf(const Parameter& id) {
    World* world = mWorlds.find(id.unchecked().toString());
    if (!world)
        throw LobbyFault(LobbyFault::NO_SUCH_WORLD, "This game world does not exist.");
    return *world;
}

Value Lobby::describe(World& world) const {
    const WorldKind& kind = world.kind();
    // A world that is not founded yet has no start or players to report. It shows the present
    // time, era 1 and fixed numbers of rivals instead. Eras count from 0 inside and from 1 for the
    // client, so `eraAt` 0 is shown as 1.
    const bool founded = world.isFounded();
    const auto& players = world.all<Player>();
    const auto online = std::ranges::count_if(players, [&](const auto& entry) { return isRivalOnline(entry.second); });
    return Value::record({
        {"instanceId", kind.id},
        {"name", kind.name},
        {"worldName", kind.name},
        {"url", mBaseUrl + "/" + kind.id},
        {"country", "II"},
        {"supportedLanguages", "ii-II"},
        {"status", "active"},
        {"isInMaintenance", false},
        {"map", kind.scenario},
        {"startDate", xmlRpcDate(founded ? world.startedAt() : wallNowMs())},
        {"era", founded ? world.eraAt(wallNowMs()) + 1 : 1},
        {"population", founded ? static_cast<int>(players.size()) : RIVAL_COUNT},
        {"playerOnline", founded ? static_cast<int>(online) : RIVALS_ONLINE},
        {"recommended", &world == &mWorlds.all().front()},
    });
}

Value Lobby::listWorlds() {
    Value worlds = Value::list();
    for (World& world : mWorlds.all())
        worlds.push(describe(world));
    return worlds;
}

Value Lobby::listOwnWorlds(const Parameter& parameters) {
    Value worlds = Value::list();
    for (const auto& [worldId, avatar] : signedIn(parameters[0]).avatars) {
        World& world = *mWorlds.find(worldId);
        worlds.push(describe(world)
                        .set("avatarId", avatar.id)
                        .set("avatarName", world.get<Player>(avatar.id).name)
                        .set("avatarLastLogin", xmlRpcDate(avatar.lastLogin)));
    }
    return worlds;
}

Value Lobby::createAvatar(const Parameter& parameters) {
    LobbyAccount& account = signedIn(parameters[2]);
    World& world = worldOf(parameters[0]);
    // `[]` adds an empty entry on the first visit, and the empty id tells that it is new. A
    // repeated call finds the id set and returns the same avatar.
    Avatar& avatar = account.avatars[world.kind().id];
    if (avatar.id.empty()) {
        avatar = {newId(), wallNowMs()};
        // A guest has no address that an invitation could have gone to, so there is no arrival to
        // note.
        if (!account.email.empty())
            noteArrival(world, account.email, avatar.id);
    }
    return avatar.id;
}

Value Lobby::enterWorld(const Parameter& parameters) {
    LobbyAccount& account = signedIn(parameters[1]);
    World& world = worldOf(parameters[0]);
    const auto avatar = account.avatars.find(world.kind().id);
    if (avatar == account.avatars.end())
        throw LobbyFault(LobbyFault::NO_AVATAR, "You have no avatar in this game world.");
    avatar->second.lastLogin = wallNowMs();
    // The world's accounts learn who owns the player before the session opens.
    mWorlds.accounts().setOwner(world, avatar->second.id, account.id);
    // Looked up by e-mail address at every entry, so a changed moderator list or address takes
    // effect the next time the player enters. The role is set either way, which also takes it away
    // again.
    const bool moderates = mOptions.chatModerators.contains(account.email);
    world.transaction([&] { setChatRole(world, avatar->second.id, moderates); });
    return openSession(world, avatar->second.id);
}

/// The players stay in their worlds, but nobody can act for them any more.
Value Lobby::deleteAccount(const Parameter& parameters) {
    const LobbyAccount& account = signedIn(parameters[0]);
    // Sessions in the worlds are closed while the account still exists, because its avatars are
    // the list of where to look.
    for (const auto& [worldId, avatar] : account.avatars)
        closeSessions(*mWorlds.find(worldId), avatar.id);
    mStore.erase<LobbyAccount>(account.id);
    return true;
}

} // namespace localworld
