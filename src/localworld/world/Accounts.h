#pragma once

#include "localworld/storage/Store.h"
#include "localworld/world/Types.h"

namespace localworld {

class World;

/// The lobby account that plays as a player of one world. Kept under the world's id and the player's id.
struct AvatarOwner {
    Id account;
    STORED(AvatarOwner, account)
};

/// What belongs to a lobby account rather than to one world, such as the gold that it has taken out of a world. All
/// worlds share it; the lobby tells it who plays as whom.
class Accounts : public Store {
public:
    explicit Accounts(Database& database) : Store(database, "accounts") {}

    /// Records the owner of a player, in a transaction of its own or as part of the one running.
    void setOwner(const World& world, const Id& playerId, const Id& account);
    /// The lobby account of the player; a player whom no account has entered stands for itself.
    Id ownerOf(const World& world, const Id& playerId);
};

} // namespace localworld
