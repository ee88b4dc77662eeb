#include "localworld/game/Call.h"
#include "localworld/world/Associations.h"
#include "localworld/world/Balancing.h"
#include "localworld/world/Cities.h"
#include "localworld/world/Factories.h"
#include "localworld/world/Geography.h"
#include "localworld/world/Ledger.h"
#include "localworld/world/Rivals.h"
#include "localworld/world/Trade.h"
#include "rules/TitleRules.h"

namespace localworld {
namespace {

constexpr int LAST_GOOD = 49;
/// The title of the money earned with transports; the others are those of the goods.
constexpr int MONEY_TITLE = ResourceTypes::MONEY;
constexpr int TITLE_LEADERS = 5;

/// The tons of each good that a player's trains delivered in one era, keyed "era/player". A rival's are its flow.
struct TitleTally {
    std::map<int, std::int64_t> tons;
    STORED(TitleTally, tons)
};

/// Who holds each title since the last era ended, by good (0 for money), and which of them held it before too.
struct TitleHolders {
    std::map<int, Id> holders;
    std::set<int> defended;
    STORED(TitleHolders, holders, defended)
};

std::string tallyKey(int era, const Id& playerId) {
    return std::to_string(era) + "/" + playerId;
}

std::int64_t transportIncome(World& world, const Id& playerId, int era) {
    std::int64_t sum = 0;
    for (const LedgerPage* page : ledgerOf(world, playerId)) {
        for (const LedgerLine& line : page->lines) {
            if (line.resource == ResourceTypes::MONEY && line.type == BalanceType::TRANSPORT && line.era == era)
                sum += line.income;
        }
    }
    return sum;
}

struct TitleStanding {
    Id playerId;
    std::int64_t amount;
};

/// Everybody's amount of a title in an era: the money earned with transports, or the tons of a good delivered.
/// `asItRuns` counts a rival's money of the current era by its flow as well, as it is shown while the era runs.
std::vector<TitleStanding> titleStandings(World& world, int era, int title, bool asItRuns = false) {
    const Time from = world.eraStart(era);
    const Time to = era < world.era() ? world.eraStart(era + 1) : world.now();
    const std::map<Id, std::map<int, double>> flows =
        title == MONEY_TITLE ? std::map<Id, std::map<int, double>>() : rivalFlows(world);
    const bool byEarnings = title == MONEY_TITLE && asItRuns && era == world.era();
    const std::map<Id, double> earnings = byEarnings ? rivalEarnings(world) : std::map<Id, double>();
    // A rival's money is booked as the cities consume, a quarter of an hour apart. Shown, it adds what its trains
    // have earned by their flow since the last consumption, so that it counts from the era's start as its tons do.
    const Time unbooked = std::max<Time>(to - std::max({from, world.startedAt(), lastConsumption(world)}), 0);
    std::vector<TitleStanding> standings;
    for (const auto& [id, player] : world.all<Player>()) {
        std::int64_t amount = 0;
        if (title == MONEY_TITLE) {
            amount = transportIncome(world, id, era);
            if (const auto rate = earnings.find(id); rate != earnings.end())
                amount += static_cast<std::int64_t>(rate->second * static_cast<double>(unbooked));
        } else if (player.isRival()) {
            const auto flow = flows.find(id);
            const double perMs = flow != flows.end() && flow->second.contains(title) ? flow->second.at(title) : 0;
            amount = static_cast<std::int64_t>(perMs * static_cast<double>(std::max<Time>(to - from, 0)));
        } else {
            const std::map<int, std::int64_t>& tons = world.get<TitleTally>(tallyKey(era, id)).tons;
            amount = tons.contains(title) ? tons.at(title) : 0;
        }
        standings.push_back({id, amount});
    }
    return standings;
}

/// Those with anything in that era, most first, at most five.
std::vector<TitleStanding> titleLeaders(const std::vector<TitleStanding>& standings) {
    std::vector<TitleStanding> leaders;
    std::ranges::copy_if(standings, std::back_inserter(leaders),
                         [](const auto& standing) { return standing.amount > 0; });
    std::ranges::stable_sort(leaders, std::greater(), &TitleStanding::amount);
    if (std::ssize(leaders) > TITLE_LEADERS)
        leaders.resize(TITLE_LEADERS);
    return leaders;
}

int titlePrestige(World& world, int title) {
    return title == MONEY_TITLE ? static_cast<int>(world.balancing().constant("prestige_turnover"))
                                : world.balancing().good(title).prestige;
}

std::vector<int> titlesOf(World& world) {
    std::vector<int> titles = {MONEY_TITLE};
    for (const auto& [good, spec] : world.balancing().goods())
        titles.push_back(good);
    return titles;
}

/// A good goes only one way at a place, so the direction that callers name adds nothing.
Stock rankedStock(World& world, const Call& call) {
    const Site& site = world.geography().site(call[0].id());
    const int good = call[1].integer(1, LAST_GOOD);
    return site.isCity() ? stockOf(world.get<City>(site.id).stocks, good) : factoryStock(world, site, good);
}

} // namespace

ON_EVENT(Delivered, tallyForTitles) {
    if (!world.get<Player>(event.delivery.playerId).isRival())
        world.edit<TitleTally>(tallyKey(world.era(), event.delivery.playerId)).tons[event.delivery.good] +=
            event.delivery.tons;
}

/// The leaders of the era that has ended earn the prestige of their places, and the first of each title holds it.
ON_EVENT(EraBegan, awardTitles) {
    const int ended = event.era - 1;
    if (ended < 0)
        return;
    const TitleHolders before = world.get<TitleHolders>();
    TitleHolders after;
    const int defendingPercent = static_cast<int>(world.balancing().constant("defending_champion"));
    for (const int title : titlesOf(world)) {
        const std::vector<TitleStanding> leaders = titleLeaders(titleStandings(world, ended, title));
        if (leaders.empty())
            continue;
        const auto held = before.holders.find(title);
        const bool defended = held != before.holders.end() && held->second == leaders.front().playerId;
        const int base = titleBasePrestige(titlePrestige(world, title), ended);
        for (int place = 1; const TitleStanding& leader : leaders) {
            const int bonus = place == 1 ? titleDefendingBonus(base, defendingPercent, defended) : 0;
            if (const int prestige = titlePlacePrestige(base, place) + bonus; prestige > 0)
                grant(world, leader.playerId, ResourceTypes::PRESTIGE, prestige, {BalanceType::OTHERS, 0, ended});
            ++place;
        }
        after.holders[title] = leaders.front().playerId;
        if (defended)
            after.defended.insert(title);
    }
    world.edit<TitleHolders>() = after;
}

ON_EVENT(CardWanted, showTitles) {
    Value titles = Value::list();
    for (const auto& [title, holder] : world.get<TitleHolders>().holders) {
        if (holder == event.player.id)
            titles.push(Value::record({{"resource", title}}));
    }
    event.card.set("titles", titles);
}

/// The leaders of a title in this era, with the titles that each holds, and the caller's own amount.
SERVER_FUNCTION(Statistics, getTitleRanking) {
    const int title = call[0].integer(MONEY_TITLE, LAST_GOOD);
    const TitleHolders& holders = world.get<TitleHolders>();
    const std::vector<TitleStanding> standings = titleStandings(world, world.era(), title, true);
    Value leaders = Value::record();
    for (const auto& [playerId, amount] : titleLeaders(standings)) {
        Value held = Value::list();
        for (const auto& [heldTitle, holder] : holders.holders) {
            if (holder == playerId)
                held.push(Value::record(
                    {{"resource", heldTitle}, {"hasDefended", holders.defended.contains(heldTitle) ? 1 : 0}}));
        }
        leaders.set(playerId, Value::record({{"Amount", amount}, {"Titles", held}}));
    }
    const auto own = std::ranges::find(standings, call.playerId(), &TitleStanding::playerId);
    return Value::record(
        {{"Leader", leaders}, {"CurrentUser", Value::record({{"Amount", own == standings.end() ? 0 : own->amount}})}});
}

/// With the sixth parameter, only the members of the caller's association are listed.
SERVER_FUNCTION(Statistics, getTransportList) {
    const Site& site = world.geography().site(call[0].id());
    const Stock stock = rankedStock(world, call);
    const std::vector<Id> ranking = stock.ranking();
    const Association* own = associationOf(world, call.playerId());
    Value carriers = Value::list();
    for (int place = call[3].integer(); place < std::ssize(ranking); ++place) {
        if (static_cast<int>(carriers.size()) >= call[4].integer())
            break;
        const Id& id = ranking[place];
        if (call[5].flag() && (!own || associationOf(world, id) != own))
            continue;
        const int prestige = site.isCity() ? supplierPrestige(world, site.id, call[1].integer(), place) : 0;
        carriers.push(Value::record(
            {{"UserId", id}, {"Prestige", prestige}, {"Amount", stock.hauled.at(id)}, {"Position", place + 1}}));
    }
    return carriers;
}

SERVER_FUNCTION(Statistics, getTransportListPlayerPosition) {
    const std::vector<Id> ranking = rankedStock(world, call).ranking();
    const auto found = std::ranges::find(ranking, call[3].id());
    return found == ranking.end() ? -1 : static_cast<int>(found - ranking.begin());
}

SERVER_FUNCTION(Statistics, getTownNextDelivererReward) {
    require(world.geography().site(call[0].id()).isCity(), "this is not a city", Refusal::BAD_PARAMETER);
    const int suppliers = static_cast<int>(rankedStock(world, call).hauled.size());
    return Value::record({{"Reward", supplierPrestige(world, call[0].id(), call[1].integer(), suppliers)},
                          {"SuppliersCount", suppliers}});
}

SERVER_FUNCTION(Statistics, getFactoryStatistics) {
    Value factories = Value::list();
    for (const Site* site : world.geography().factories()) {
        if (!isWorking(world, *site))
            continue;
        factories.push(Value::record({{"LocationId", site->id},
                                      {"Level", factoryLevel(world, *site)},
                                      {"Investments", totalInvestments(world.get<Factory>(site->id))},
                                      {"Growth", factoryGrowthPoints(world, *site)},
                                      {"WaitTime", waitTime(world, call.playerId(), *site).seconds()}}));
    }
    return factories;
}

} // namespace localworld
