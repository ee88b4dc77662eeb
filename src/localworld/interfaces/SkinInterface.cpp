/*
 * Sells looks for engines and lists which are for sale and which a player owns. All prices come
 * from one map, built from the engines of the balancing tables and the released rows of a skin
 * table, so the list shown and the purchase agree. What a player has bought is kept as a set of
 * ids in the player's research.
 */
#include "localworld/game/Call.h"
#include "localworld/world/Balancing.h"
#include "localworld/world/Ledger.h"
#include "localworld/world/Research.h"
#include "tables/TableDocuments.h"

namespace localworld {
namespace {

/// The gold price of each released skin by its id. An engine's basic look is free.
std::map<int, int> releasedSkinPrices(World& world) {
    // Read once, at the first call, and shared by all later ones.
    static const Value skins = tableDocument("skins");
    std::map<int, int> prices;
    for (const auto& [id, engine] : world.balancing().engines()) {
        const bool isAddedByClient = id == ItemIds::getBonusTrainID(ItemIds::getEra(id), false);
        if (!isAddedByClient)
            prices[id] = 0;
    }
    // Runs after the engines, so a released row with an engine's id replaces the price of 0.
    for (const Value& skin : skins.items()) {
        if (skin["released"].toInt() == 1)
            prices[skin["ID"].toInt()] = skin["price"].toInt();
    }
    return prices;
}

} // namespace

SERVER_FUNCTION(Skin, getAllReleasedSkins) {
    Value list = Value::list();
    for (const auto& [id, price] : releasedSkinPrices(world))
        list.push(Value::record({{"ID", id}, {"price", price}, {"adjustedPrice", price}}));
    return list;
}

SERVER_FUNCTION(Skin, getAllBoughtSkins) {
    Value list = Value::list();
    for (const int id : world.get<Research>(call.playerAt(0).id).skins)
        list.push(Value::record({{"skinID", id}}));
    return list;
}

SERVER_FUNCTION(Skin, buySkin) {
    const Id& playerId = call.playerId();
    const int id = call[0].integer();
    const std::map<int, int> prices = releasedSkinPrices(world);
    // Both checks come before any coupon or gold is used, and this one also guarantees that the
    // price looked up below exists.
    require(prices.contains(id), "no such skin is for sale", Refusal::BAD_PARAMETER);
    require(!ownsSkin(world, playerId, id), "the player owns this skin already");
    if (!useCoupon(world, playerId, ResourceTypes::COUPON_SKIN))
        pay(world, playerId, ResourceTypes::PAYMENT, prices.at(id));
    world.edit<Research>(playerId).skins.insert(id);
    return true;
}

} // namespace localworld
