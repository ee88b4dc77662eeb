/*
 * Runs the lottery: a ticket is drawn against a weighted prize table, kept under the player's id
 * until it is redeemed, and then paid out. The play calls take the price and use drawTicket, which
 * stores a PlayedTicket; redeem hands that record to payOutPrize and erases it. A player has at
 * most one waiting ticket, and its prize is fixed at the draw. The jackpot is a single record
 * shared by the players and grows with each draw. Trading coins for a resource is separate from
 * the tickets.
 */
#include "enums/vestrel/BuildingTypes.h"
#include "enums/vestrel/EffectTypes.h"
#include "enums/vestrel/PaymentAccountTypes.h"
#include "enums/vestrel/ResourceTypes.h"
#include "localworld/game/Call.h"
#include "localworld/world/Associations.h"
#include "localworld/world/Balancing.h"
#include "localworld/world/Ledger.h"
#include "localworld/world/Station.h"
#include "localworld/world/Trains.h"
#include "rules/ItemIds.h"
#include "rules/StationRules.h"

#include <algorithm>

// Free tickets are the resource `LOTTERY`.
namespace localworld {

namespace {

constexpr int JACKPOT_GROWTH_PER_TICKET = 1;

/// A ticket that is played but not redeemed, stored under the player's id.
struct PlayedTicket {
    std::string prize;
    /// Of the table that it was drawn from.
    int level = 1;
    STORED(PlayedTicket, prize, level)
};

// There is one record for the whole world. The gold itself is not stored but worked out from the
// ticket count by jackpotGold.
struct Jackpot {
    /// The tickets played since the last win.
    int tickets = 0;
    // Empty until somebody wins, which addJackpotNews tests.
    Id winner;
    Time wonAt = 0;
    int wonAmount = 0;
    STORED(Jackpot, tickets, winner, wonAt, wonAmount)
};

// With a start value of 100 and 40 tickets since the last win, the jackpot is 140.
int jackpotGold(World& world) {
    return static_cast<int>(world.balancing().constant("jackpot_start_value")) +
           JACKPOT_GROWTH_PER_TICKET * world.get<Jackpot>().tickets;
}

StationRules::PlayerLevel levelOfPlayer(World& world, const Id& playerId) {
    return StationRules::levelAtPrestige(world.balancing().table("const_level"),
                                         amountOf(world, playerId, ResourceTypes::PRESTIGE));
}

Value lotteryTable(World& world, int level) {
    return world.balancing().table("const_lottery_" + std::to_string(level));
}

int prizeResource(const Value& name) {
    return name == "COUPON_INSTANT_LOADING" ? ResourceTypes::COUPON_INSTANT_LOADING
                                            : ResourceTypes::getResourceTypeByName(name.textView());
}

/// The engine that a reward or check function of that name is about.
int lotteryEngine(World& world, std::string_view function) {
    // The era is capped at the last one that the balancing data has. With six eras, counted from
    // 0, a world in era 6 still gets the engine of era 5.
    return ItemIds::getBonusTrainID(std::min(world.era(), world.balancing().eraCount() - 1),
                                    function.ends_with("Passenger"));
}

bool ownsEngine(World& world, const Id& playerId, int type) {
    return std::ranges::count(trainsOf(world, playerId), type, &Train::type) > 0;
}

bool canWinDonationCoupon(World& world, const Id& playerId) {
    const Association* association = associationOf(world, playerId);
    return association && association->level > 0 && !association->donations.contains(playerId) &&
           amountOf(world, playerId, ResourceTypes::COUPON_CORPORATION_DONATION) == 0;
}

// Yes-or-no checks come back as 1 or 0, so that the table can compare them with numbers just like
// an amount.
int checkedFigure(World& world, const Id& playerId, const Value& check) {
    const std::string function = check["func"].toString();
    if (function.starts_with("Train."))
        return ownsEngine(world, playerId, lotteryEngine(world, function));
    if (function.starts_with("Corporation."))
        return canWinDonationCoupon(world, playerId);
    if (function == "Resources.GetAmountLeftTillLimit")
        return researchRoom(world, playerId);
    return amountOf(world, playerId, prizeResource(check["params"][0]));
}

// The comparisons must hold together, and a check without any passes. With "<" 5 and ">=" 1 the
// figure has to lie between 1 and 4. A key other than these two means equality.
bool passesPrizeCheck(World& world, const Id& playerId, const Value& check) {
    return std::ranges::all_of(check["return"].members(), [&](const Value::Member& comparison) {
        const int figure = checkedFigure(world, playerId, check);
        const int bound = comparison.value.toInt();
        return comparison.key == "<" ? figure < bound : comparison.key == ">=" ? figure >= bound : figure == bound;
    });
}

std::string drawTicket(World& world, const Id& playerId) {
    const int level = levelOfPlayer(world, playerId).lottery;
    // Prizes are stored under the running sum of the chances. Chances of 10, 30 and 60 give the
    // keys 10, 40 and 100; a random 9 finds key 10 and a random 10 finds key 40, because
    // upper_bound looks for the first key above the number. A prize that fails its check adds
    // nothing to the sum, so the others become likelier.
    std::map<int, std::string> prizesByChanceSum;
    int sum = 0;
    // A row with chance 0 has to be skipped: it would not raise the sum and would replace the
    // prize before it under the same key.
    for (const auto& [prize, row] : lotteryTable(world, level).members())
        if (row["chance"].toInt() > 0 && passesPrizeCheck(world, playerId, row["check"]))
            prizesByChanceSum[sum += row["chance"].toInt()] = prize;

    // The jackpot grows at the draw, so a winning ticket counts towards its own jackpot, as do
    // tickets that others play before it is redeemed.
    ++world.edit<Jackpot>().tickets;
    const std::string prize = prizesByChanceSum.upper_bound(world.random().below(sum))->second;
    world.edit<PlayedTicket>(playerId) = {prize, level};
    return prize;
}

void payOutJackpot(World& world, const Id& playerId) {
    // Read before the record is replaced below, which sets the ticket count back to 0.
    const int gold = jackpotGold(world);
    grant(world, playerId, ResourceTypes::PAYMENT, gold);
    world.edit<Jackpot>() = {0, playerId, world.now(), gold};
}

void payOutPrize(World& world, const Id& playerId, const PlayedTicket& ticket) {
    // Looked up in the table of the ticket's own level, so a player who has risen since the draw
    // still gets the prize that was drawn.
    const Value reward = lotteryTable(world, ticket.level)[ticket.prize]["reward"];
    const std::string function = reward["func"].toString();
    const int amount = reward["params"][1].toInt();
    if (function == "MTX.WinJackpot") {
        payOutJackpot(world, playerId);
    } else if (function == "MTX.AddAccount") {
        extendPremium(world, playerId, PaymentAccountTypes::PLUS, amount * HOUR);
    } else if (function.starts_with("Train.")) {
        // Ownership is tested again because the player may have got the engine between the draw
        // and now; it is not added twice.
        if (const int engine = lotteryEngine(world, function); !ownsEngine(world, playerId, engine))
            addTrain(world, playerId, engine, world.get<Player>(playerId).homeTown);
    } else {
        // An amount of 500 becomes 6000 for a player at level 12 with ByPlayerLevel, and 1500 for
        // a ticket from table 3 with ByLotteryLevel. With other functions it stays 500.
        const int factor = function.ends_with("ByPlayerLevel")    ? levelOfPlayer(world, playerId).level
                           : function.ends_with("ByLotteryLevel") ? ticket.level
                                                                  : 1;
        grant(world, playerId, prizeResource(reward["params"][0]), amount * factor);
    }
}

} // namespace

ON_EVENT(ProfileWanted, addJackpot) {
    event.profile.set("jackpot", jackpotGold(world));
}

ON_EVENT(InfosWanted, addJackpotNews) {
    const Jackpot& jackpot = world.get<Jackpot>();
    // The news lasts for an hour after the win. The seconds are negated because secondsTo gives
    // past moments as negative numbers: a win of 140 gold ten minutes ago reads as the winner's id
    // followed by ":600:140".
    if (!jackpot.winner.empty() && world.now() - jackpot.wonAt < HOUR)
        event.infos.set("JackpotInfo", jackpot.winner + ":" + std::to_string(-world.secondsTo(jackpot.wonAt)) + ":" +
                                           std::to_string(jackpot.wonAmount));
}

SERVER_FUNCTION(Lottery, getScreen) {
    Value screen = Value::record({{"freeUsages", amountOf(world, call.playerId(), ResourceTypes::LOTTERY)}});
    // The screen has a "win" entry only while a ticket waits to be redeemed.
    if (const PlayedTicket* ticket = world.find<PlayedTicket>(call.playerId()))
        screen.set("win", ticket->prize);
    return screen;
}

/// A ticket that is not redeemed yet is played again, for nothing.
SERVER_FUNCTION(Lottery, play) {
    const Id& playerId = call.playerId();
    if (const PlayedTicket* ticket = world.find<PlayedTicket>(playerId))
        return ticket->prize;
    // A free ticket is used up before gold is charged.
    if (!useCoupon(world, playerId, ResourceTypes::LOTTERY))
        pay(world, playerId, ResourceTypes::PAYMENT, goldPrice(world, playerId, "lottery"));
    return drawTicket(world, playerId);
}

SERVER_FUNCTION(Lottery, playThree) {
    const Id& playerId = call.playerId();
    // drawTicket would overwrite the waiting ticket and lose its prize, so that one must be
    // redeemed first.
    require(!world.find<PlayedTicket>(playerId), "a ticket waits to be redeemed");
    pay(world, playerId, ResourceTypes::PAYMENT, goldPrice(world, playerId, "lottery_three"));
    // One of the three tickets is drawn now. The other two become free tickets, which play uses up
    // before it asks for gold.
    grant(world, playerId, ResourceTypes::LOTTERY, 2);
    return drawTicket(world, playerId);
}

SERVER_FUNCTION(Lottery, redeem) {
    const PlayedTicket* ticket = world.find<PlayedTicket>(call.playerId());
    require(ticket != nullptr, "no ticket has been played");
    // The payout reads the ticket through a pointer to the stored record, so the record is erased
    // afterwards.
    payOutPrize(world, call.playerId(), *ticket);
    world.erase<PlayedTicket>(call.playerId());
    return true;
}

SERVER_FUNCTION(Lottery, exchangeCoins) {
    const Id& playerId = call.playerId();
    const int resource = call[0].integer(ResourceTypes::MONEY, ResourceTypes::RESEARCH);
    // The range above goes by resource ids from MONEY to RESEARCH, and gold is ruled out
    // separately.
    require(resource != ResourceTypes::PAYMENT, "coins buy no gold", Refusal::BAD_PARAMETER);
    for (const int coin : {ResourceTypes::TOKEN_1, ResourceTypes::TOKEN_2, ResourceTypes::TOKEN_3})
        pay(world, playerId, coin, 1);

    const Station& station = world.get<Station>(playerId);
    // The three possible rewards are worked out together from the bank, the station and the
    // research limit, and the player is paid the chosen one.
    const auto rewards =
        StationRules::coinRewards(station.level(BuildingTypes::BANK), station.level(BuildingTypes::STATION),
                                  effectOf(world, playerId, BuildingTypes::LABOR, EffectTypes::MAX_RESEARCH));
    const int amount = resource == ResourceTypes::MONEY      ? rewards.money
                       : resource == ResourceTypes::PRESTIGE ? rewards.prestige
                                                             : rewards.research;
    grant(world, playerId, resource, amount);
    return Value::record({{"amount", amount}});
}

} // namespace localworld
