#pragma once

#include "localworld/world/World.h"

namespace localworld {

enum class PlayerKind {
    HUMAN,
    /// Played by the world.
    RIVAL,
    /// A human who starts far into the game, for journeys and benchmarks.
    VETERAN,
};

struct Player {
    Id id;
    std::string name;
    PlayerKind kind = PlayerKind::HUMAN;
    /// Empty until the player has chosen one.
    Id homeTown;
    int country = 0;
    /// The ids of the avatar's items, by item type.
    std::map<int, std::string> outfit;
    /// Every account starts with the map's woods, fields and villages switched on.
    std::string clientOptions = R"({"MOB_87":1})";
    Time joinedAt = 0;
    Time lastLogin = 0;
    Time previousLogin = 0;
    /// When each of the `PaymentAccountTypes` ends.
    std::map<int, Time> premiumUntil;
    /// The names of the gifts that are given only once.
    std::set<std::string> gifts;

    bool isRival() const { return kind == PlayerKind::RIVAL; }
    STORED(Player, id, name, kind, homeTown, country, outfit, clientOptions, joinedAt, lastLogin, previousLogin,
           premiumUntil, gifts)
};

/// A player has a home town and everything that goes with the kind: a human the first track and money, a rival or the
/// veteran also trains, buildings, research and an association. The place to seed a feature's own records.
struct PlayerSettled {
    const Player& player;
};

/// Raised for the answers of `GUI.getInitial` and `GUI.get`, to add members to the profile record.
struct ProfileWanted {
    const Player& player;
    Value profile;
};

/// Raised for each record of `Profile.getVCard`, to add members to it.
struct CardWanted {
    const Player& player;
    Value card;
};

/// Refuses a name that is malformed, or taken by somebody else.
void checkPlayerName(World& world, const Id& playerId, const std::string& name);
/// Refuses a name that somebody else has, in any case.
void checkNameIsFree(World& world, const Id& playerId, const std::string& name);
Player& addPlayer(World& world, const Id& id, const std::string& name, PlayerKind kind);
/// Gives the home town, the first track and the start resources. The caller raises `PlayerSettled`.
void settle(World& world, const Id& playerId, const Id& homeTown);

// What a new player gets, each only once.
void giveTutorialBonus(World& world, const Id& playerId);
void giveLateStartBonus(World& world, const Id& playerId);

/// The avatar as the client reads it.
Value outfitRecord(const Player& player);

/// The running premium accounts as the client reads them.
Value premiumRecords(World& world, const Player& player);
/// From its end, or from now when it is not running.
void extendPremium(World& world, const Id& playerId, int accountType, Time duration);
bool hasPremium(World& world, const Id& playerId, int accountType);
bool isNoobProtected(World& world, const Id& playerId);
/// The place among all players by prestige, from 0.
int rankOf(World& world, const Id& playerId);

} // namespace localworld
