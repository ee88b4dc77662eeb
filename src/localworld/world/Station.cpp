/*
 * Turns the stored building levels into limits: effectOf looks up an effect at the player's level,
 * and the money and research limits build on it.
 */
#include "localworld/world/Station.h"

#include "enums/vestrel/PaymentAccountTypes.h"
#include "localworld/world/Balancing.h"
#include "localworld/world/Ledger.h"
#include "localworld/world/Players.h"

namespace localworld {

int effectOf(World& world, const Id& playerId, int building, int effect) {
    return world.balancing().buildingEffect(building, world.get<Station>(playerId).level(building), effect);
}

std::int64_t moneyLimit(World& world, const Id& playerId) {
    // Held in 64 bits so that doubling it for premium cannot overflow an int.
    const std::int64_t limit = effectOf(world, playerId, BuildingTypes::BANK, EffectTypes::MAX_MONEY);
    return hasPremium(world, playerId, PaymentAccountTypes::PLUS) ? 2 * limit : limit;
}

int researchRoom(World& world, const Id& playerId) {
    // Points above the limit count as no room, not as negative room: 30 points at a limit of 25
    // give 0.
    return std::max(0, effectOf(world, playerId, BuildingTypes::LABOR, EffectTypes::MAX_RESEARCH) -
                           amountOf(world, playerId, ResourceTypes::RESEARCH));
}

} // namespace localworld
