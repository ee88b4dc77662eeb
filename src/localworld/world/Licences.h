#pragma once

#include "localworld/world/World.h"

namespace localworld {

struct Licence {
    int good = 0;
    /// 0 for a free one, which takes no slot.
    int price = 0;
    Time endsAt = 0;
    int revenue = 0;

    STORED(Licence, good, price, endsAt, revenue)
};

/// Stored under the player's id. It may still hold licences that have ended.
struct HeldLicences {
    std::vector<Licence> licences;

    STORED(HeldLicences, licences)
};

/// The new licence runs from the end of the last that the player has for that good.
void grantLicence(World& world, const Id& playerId, int good, int price = 0);
bool hasLicence(World& world, const Id& playerId, int good);

} // namespace localworld
