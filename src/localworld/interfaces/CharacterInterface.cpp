/*
 * Sells avatar items and dresses players in them. Bought items go into the player's Wardrobe,
 * while the outfit on the Player holds one worn item for each type, and wearing requires owning.
 * The shop and the purchase ask for the price in the same way, so the price shown is worked out
 * like the one charged.
 */
#include "localworld/game/Call.h"
#include "localworld/world/Avatars.h"
#include "localworld/world/Ledger.h"

namespace localworld {
namespace {

constexpr int MAX_ITEM_TYPE = 99;

// The price is put up as an event, so handlers can change it before it is read back.
int avatarItemPrice(World& world, const Id& playerId, const AvatarItem& item) {
    return world.raise(PriceQuote{playerId, PriceQuote::Item::GOLD_ACTION, item.price, "character_item"}).price;
}

// All checks come before the change. The outfit is keyed by type, so the new item takes the place
// of the one worn there.
void wear(World& world, const Id& playerId, const Parameter& type, const Parameter& itemId) {
    const AvatarItem& item = avatarItem(itemId.text());
    require(item.type() == type.integer(0, MAX_ITEM_TYPE), "the item is of another type");
    require(ownsAvatarItem(world, playerId, item), "the player does not own the item");
    world.edit<Player>(playerId).outfit[item.type()] = item.id;
}

} // namespace

/// The items of all eras are listed, as the client draws other players from them too.
SERVER_FUNCTION(Character, getShop) {
    Value released = Value::list();
    Value owned = Value::list();
    for (const AvatarItem& item : avatarItems()) {
        const Value record = Value::record({{"ID", item.id},
                                            {"name", item.name},
                                            {"price", item.price},
                                            {"adjustedPrice", avatarItemPrice(world, call.playerId(), item)},
                                            {"available", 1}});
        // An owned item appears in both lists.
        released.push(record);
        if (ownsAvatarItem(world, call.playerId(), item))
            owned.push(record);
    }
    return Value::record({{"releasedItems", released}, {"ownItems", owned}});
}

// The outfit is replaced as a whole: types that the call does not name end up bare.
SERVER_FUNCTION(Character, register) {
    world.edit<Player>(call.playerId()).outfit.clear();
    for (const auto& [type, item] : call[0].members())
        wear(world, call.playerId(), type, item);
    return true;
}

SERVER_FUNCTION(Character, get) {
    return outfitRecord(call.playerAt(0));
}

// Changes one type and leaves the rest of the outfit alone.
SERVER_FUNCTION(Character, useItem) {
    wear(world, call.playerId(), call[0], call[1]);
    return true;
}

// The checks come first, so that no coupon or gold goes on an item that is refused. A coupon
// covers the whole price.
SERVER_FUNCTION(Character, buyItem) {
    const Id& playerId = call.playerId();
    const AvatarItem& item = avatarItem(call[0].text());
    require(!ownsAvatarItem(world, playerId, item), "the player owns the item already");
    // Needed here because the shop lists items of later eras too.
    require(item.era() <= world.era(), "the item belongs to a later era");
    if (!useCoupon(world, playerId, ResourceTypes::COUPON_ITEM))
        pay(world, playerId, ResourceTypes::PAYMENT, avatarItemPrice(world, playerId, item));
    // Buying does not put the item on; that takes a call of its own.
    world.edit<Wardrobe>(playerId).items.insert(item.id);
    return true;
}

} // namespace localworld
