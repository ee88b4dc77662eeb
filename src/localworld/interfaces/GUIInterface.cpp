/*
 * Answers the client's calls for the player's profile and for the efficiency of the trains, and
 * adds resources and rank to the infos of a call. resourcesOf feeds both the profile and the
 * infos, so the two agree on what counts as a resource. profileRecord builds a base record and
 * then raises ProfileWanted, which lets other interfaces fill in their part before the record goes
 * out.
 */
#include "base/Json.h"
#include "base/Text.h"
#include "localworld/game/Call.h"
#include "localworld/world/Associations.h"
#include "localworld/world/Ledger.h"
#include "localworld/world/Moderation.h"
#include "localworld/world/Tracks.h"
#include "localworld/world/Trains.h"

namespace localworld {
namespace {

/// What the player holds, and the counts that the client takes for resources too.
std::map<int, int> resourcesOf(World& world, const Id& playerId) {
    std::map<int, int> resources = amountsOf(world, playerId);
    // emplace keeps an amount that is already there and adds a zero only where one is missing, so
    // these four are listed even for a player who holds none of them.
    for (const int always :
         {ResourceTypes::MONEY, ResourceTypes::PAYMENT, ResourceTypes::PRESTIGE, ResourceTypes::RESEARCH})
        resources.emplace(always, 0);
    // These two are assigned, not emplaced: they are counted afresh and must replace whatever
    // amountsOf has under the same key.
    resources[ResourceTypes::TRAIN] = slotUse(world, playerId).total;
    resources[ResourceTypes::RAIL] = static_cast<int>(world.get<Network>(playerId).tracks.size());
    return resources;
}

Value profileRecord(World& world, const Player& player) {
    Value resources = Value::list();
    for (const auto& [resource, amount] : resourcesOf(world, player.id))
        resources.push(Value::record({{"resourceId", resource}, {"amount", amount}, {"limit", -1}}));
    const Membership* membership = world.find<Membership>(player.id);
    // Without a membership the joining time is taken to be one day ago, so the field still holds a
    // valid age.
    const Time joinedAssociation = membership ? membership->joinedAt : world.now() - DAY;
    const Value profile = Value::record({{"resources", resources},
                                         {"swrve", player.id},
                                         {"prevLastLogin", -world.secondsTo(player.previousLogin)},
                                         {"lastJoinedCorporation", -world.secondsTo(joinedAssociation)},
                                         {"isChatMod", isChatModerator(world, player.id) ? "1" : "0"},
                                         {"paymentAccounts", premiumRecords(world, player)},
                                         {"loginBonuses", Value::list()},
                                         {"cityRewards", Value::list()},
                                         {"ownLicences", Value::list()}});
    // Handlers change the profile inside the event, so the answer has to be the event's copy and
    // not the local one. The handler in LicenceInterface replaces the empty ownLicences in this
    // way.
    return world.raise(ProfileWanted{player, profile}).profile;
}

/// What the trains earned in the last full hour, whether the bank had room for it or not, less their servicing; and
/// the share of that revenue, in percent, that reached the bank.
struct LastHour {
    std::int64_t profit = 0;
    int efficiency = 0;
};

LastHour lastHourOf(World& world, const Id& playerId) {
    const Time age = world.now() - world.startedAt();
    // Hours count from the start of the world. At an age of 3 h 20 min the 20 minutes are cut off
    // and one more hour is taken away, which leaves start + 2 h, the beginning of the last hour
    // that is complete. Pages are compared with it for equality, so it must fall exactly on such a
    // boundary.
    const Time lastHour = world.startedAt() + age - age % HOUR - HOUR;
    std::int64_t kept = 0;
    std::int64_t exceeded = 0;
    std::int64_t servicing = 0;
    for (const LedgerPage* page : ledgerOf(world, playerId)) {
        if (page->from != lastHour)
            continue;
        for (const LedgerLine& line : page->lines) {
            if (line.resource != ResourceTypes::MONEY)
                continue;
            if (line.type == BalanceType::TRANSPORT || line.type == BalanceType::CHAINING) {
                kept += line.income;
                exceeded += line.exceeded;
            } else if (line.type == BalanceType::TRAINS && line.subType == BalanceSubTypeTrain::SERVICING) {
                servicing += line.outcome;
            }
        }
    }
    const std::int64_t revenue = kept + exceeded;
    // The servicing is added, so it lowers the profit when outcomes are negative. The percentage
    // is multiplied before it is divided and loses its fraction: 750 kept and 250 exceeded give
    // 75, while 2 and 1 give 66. Without revenue it is 0, which avoids a division by zero.
    return {revenue + servicing, revenue > 0 ? static_cast<int>(100 * kept / revenue) : 0};
}

} // namespace

ON_EVENT(InfosWanted, addResourcesAndRank) {
    const Id& playerId = event.call.playerId();
    // The parts before the first dot and after the last one are used, so "GUI.get" gives "GUI" and
    // "get".
    const std::vector<std::string> name = split(event.call.name(), ".");
    const Value resources =
        toStored(resourcesOf(world, playerId)).set("interfaceName", name.front()).set("functionName", name.back());
    event.infos.set("Resources", toJson(resources)).set("Position", rankOf(world, playerId));
}

SERVER_FUNCTION(GUI, getInitial) {
    return profileRecord(world, call.player());
}

SERVER_FUNCTION(GUI, get) {
    return profileRecord(world, call.player());
}

SERVER_FUNCTION(GUI, getEfficiency) {
    const LastHour lastHour = lastHourOf(world, call.playerId());
    return Value::record({{"efficiency", lastHour.efficiency}, {"profitLastHour", lastHour.profit}});
}

// These two bonuses come from advertising campaigns, of which the local world runs none.

SERVER_FUNCTION(GUI, getRegistrationBonus) {
    return Value::list();
}

SERVER_FUNCTION(GUI, getExtraActionBonus) {
    return Value::list();
}

} // namespace localworld
