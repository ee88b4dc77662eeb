/*
 * Lists a player's running premium accounts and sells new ones, taking price and duration from the
 * balancing row of the requested type. A purchase is paid first, then extends the accounts.
 */
#include "enums/vestrel/PaymentAccountTypes.h"
#include "localworld/game/Call.h"
#include "localworld/world/Balancing.h"
#include "localworld/world/Ledger.h"

namespace localworld {

SERVER_FUNCTION(PaymentAccount, getAccounts) {
    return premiumRecords(world, call.player());
}

/// Plus brings the scientist along for as long as it lasts.
SERVER_FUNCTION(PaymentAccount, buyAccount) {
    const Id& playerId = call.playerId();
    const int type = call[0].integer(PaymentAccountTypes::PLUS, PaymentAccountTypes::SCIENTIST);
    const bool isPlus = type == PaymentAccountTypes::PLUS;
    const Value row = world.balancing().table("const_payment_accounts")[type];
    const PriceQuote quote{playerId, PriceQuote::Item::GOLD_ACTION, row["payment_costs"].toInt(),
                           isPlus ? "plus_account" : "scientist"};
    // The price charged is the one that comes back from `raise`, not the table's own figure.
    pay(world, playerId, ResourceTypes::PAYMENT, world.raise(PriceQuote(quote)).price);

    const Time duration = row["duration_days"].toInt() * DAY;
    // Buying PLUS for 7 days extends both accounts by 7 days; buying SCIENTIST extends only that
    // one.
    if (isPlus)
        extendPremium(world, playerId, PaymentAccountTypes::PLUS, duration);
    extendPremium(world, playerId, PaymentAccountTypes::SCIENTIST, duration);
    return true;
}

} // namespace localworld
