#include "localworld/shop/GoldBuyers.h"

#include "localworld/game/Call.h"
#include "localworld/world/Events.h"
#include "localworld/world/Research.h"

namespace localworld {

void rewardFirstPurchase(World& world, const Id& playerId) {
    if (world.find<GoldBuyer>(playerId))
        return;
    world.edit<GoldBuyer>(playerId);
    world.edit<Research>(playerId).skins.insert(FIRST_PURCHASE_SKIN);
}

bool hasBoughtGold(World& world, const Id& playerId) {
    return world.find<GoldBuyer>(playerId) != nullptr;
}

ON_EVENT(InfosWanted, announceFirstPayment) {
    const GoldBuyer* buyer = world.find<GoldBuyer>(event.call.playerId());
    if (!buyer || buyer->announced)
        return;
    world.edit<GoldBuyer>(event.call.playerId()).announced = true;
    event.infos.set("FirstPayment", true);
}

} // namespace localworld
