/*
 * Offers a gift to a player who comes back after at least ten days, and pays it out when the
 * client claims it. The profile event lists the grants for the client, and useLoginBonus pays them
 * from the same table after testing the same condition again.
 */
#include "enums/vestrel/ResourceTypes.h"
#include "localworld/game/Call.h"
#include "localworld/world/Ledger.h"
#include "localworld/world/Players.h"

namespace localworld {

namespace {

struct ComebackGrant {
    const char* name;
    int resource;
    int amount;
};

/// The gift for a player who returns after a long time.
constexpr const char* COMEBACK_BONUS = "comeback";
constexpr Time COMEBACK_ABSENCE = 10 * DAY;
constexpr ComebackGrant COMEBACK_GRANTS[] = {
    {"COUPON_MECHANIC", ResourceTypes::COUPON_MECHANIC, 2},
    {"PAYMENT", ResourceTypes::PAYMENT, 25},
};

bool isComebackBonusDue(const Player& player) {
    // A previousLogin of 0 leaves no earlier login to measure from. An absence of exactly ten days
    // counts.
    return player.previousLogin != 0 && player.lastLogin - player.previousLogin >= COMEBACK_ABSENCE &&
           !player.gifts.contains(COMEBACK_BONUS);
}

} // namespace

ON_EVENT(ProfileWanted, offerComebackBonus) {
    if (!isComebackBonusDue(event.player))
        return;
    Value grants = Value::list();
    for (const ComebackGrant& gift : COMEBACK_GRANTS)
        grants.push(
            Value::record({{"func", "Resources.AddResource"}, {"parameter", Value::list({gift.name, gift.amount})}}));
    Value(event.profile).set("loginBonuses", Value::record({{COMEBACK_BONUS, grants}}));
}

SERVER_FUNCTION(Payment, useLoginBonus) {
    Player& player = world.edit<Player>(call.playerId());
    require(call[0].text(1, 64) == COMEBACK_BONUS && isComebackBonusDue(player), "no such bonus is waiting");
    // While the gift is noted here, isComebackBonusDue is false for this player, so the offer
    // disappears and a second claim is refused.
    player.gifts.insert(COMEBACK_BONUS);
    for (const ComebackGrant& gift : COMEBACK_GRANTS)
        grant(world, player.id, gift.resource, gift.amount);
    return true;
}

} // namespace localworld
