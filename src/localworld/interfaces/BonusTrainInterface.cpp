/*
 * Sells bonus engines for gold, one at a time or two of the same era at a price for the pair. Each
 * function first delivers, which checks the engine, its era and the ownership, and then pays the
 * price from the table.
 */
#include "localworld/game/Call.h"
#include "localworld/world/Ledger.h"
#include "localworld/world/Players.h"
#include "localworld/world/Trains.h"
#include "rules/ItemIds.h"

// The part of the interface "Payment" that sells bonus engines.

namespace localworld {
namespace {

void deliverBonusTrain(World& world, const Id& playerId, int type) {
    require(ItemIds::isBonusTrain(type) && world.balancing().engines().contains(type), "no such bonus engine",
            Refusal::BAD_PARAMETER);
    require(ItemIds::getEra(type) <= world.era(), "the engine's era has not begun");
    // Counts the player's trains of this very type, so other bonus engines do not stand in the
    // way.
    require(std::ranges::count(trainsOf(world, playerId), type, &Train::type) == 0,
            "the player owns this bonus engine already");
    addTrain(world, playerId, type, world.get<Player>(playerId).homeTown);
}

/// No event lowers these prices: the client shows them as the table has them.
void payForBonusTrains(World& world, const Id& playerId, const char* offer) {
    pay(world, playerId, ResourceTypes::PAYMENT, world.balancing().table("const_payment_costs")[offer].toInt());
}

} // namespace

SERVER_FUNCTION(Payment, buyBonusTrain) {
    deliverBonusTrain(world, call.playerId(), call[0].integer());
    payForBonusTrains(world, call.playerId(), "bonus_train_one");
    return true;
}

SERVER_FUNCTION(Payment, buyBothBonusTrain) {
    // Checked before either engine is added.
    require(ItemIds::getEra(call[0].integer()) == ItemIds::getEra(call[1].integer()),
            "the two engines are of different eras", Refusal::BAD_PARAMETER);
    deliverBonusTrain(world, call.playerId(), call[0].integer());
    // The first engine is already among the player's trains here, so naming the same one twice is
    // refused.
    deliverBonusTrain(world, call.playerId(), call[1].integer());
    payForBonusTrains(world, call.playerId(), "bonus_train_two");
    return true;
}

} // namespace localworld
