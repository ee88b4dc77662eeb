#pragma once

#include "localworld/world/World.h"

namespace localworld {

/// An order of the store that the receipt service has booked, stored in the avatar's world under the order id.
struct BookedOrder {
    Id avatarId;
    int credit = 0;
    bool refunded = false;
    STORED(BookedOrder, avatarId, credit, refunded)
};

/// A player who has bought gold, stored under the player's id.
struct GoldBuyer {
    /// Whether an answer has told the game of the first purchase.
    bool announced = false;
    STORED(GoldBuyer, announced)
};

/// Raised when the receipt service has booked a purchase of gold for the player, in the booking's transaction.
struct GoldBooked {
    Id playerId;
    int credit = 0;
};

/// The engine skin that the first purchase of gold brings.
inline constexpr int FIRST_PURCHASE_SKIN = 110199;

/// Marks the player as a buyer of gold; the first time, grants the skin and has the next answer announce it.
void rewardFirstPurchase(World& world, const Id& playerId);
/// Whether the player has ever bought gold.
bool hasBoughtGold(World& world, const Id& playerId);

} // namespace localworld
