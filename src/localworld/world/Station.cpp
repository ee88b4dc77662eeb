#include "localworld/world/Station.h"

#include "enums/vestrel/PaymentAccountTypes.h"
#include "localworld/world/Balancing.h"
#include "localworld/world/Players.h"

namespace localworld {

int effectOf(World& world, const Id& playerId, int building, int effect) {
    return world.balancing()
        .buildingLevel(building, world.get<Station>(playerId).level(building))["effects"][effect]
        .toInt();
}

std::int64_t moneyLimit(World& world, const Id& playerId) {
    const std::int64_t limit = effectOf(world, playerId, BuildingTypes::BANK, EffectTypes::MAX_MONEY);
    return hasPremium(world, playerId, PaymentAccountTypes::PLUS) ? 2 * limit : limit;
}

} // namespace localworld
