#include "localworld/game/Call.h"
#include "localworld/world/Associations.h"
#include "localworld/world/Balancing.h"
#include "localworld/world/Cities.h"
#include "localworld/world/Factories.h"
#include "localworld/world/Geography.h"
#include "localworld/world/Ledger.h"
#include "localworld/world/Trade.h"
#include "rules/TitleRules.h"

namespace localworld {
namespace {

constexpr int LAST_GOOD = 49;
/// The title of the money earned with transports; the others are those of the goods.
constexpr int MONEY_TITLE = ResourceTypes::MONEY;
constexpr int TITLE_LEADERS = 5;

/// What a player brought in during one era, keyed "era/player": money with transports and the tons of each good.
struct TitleTally {
    std::int64_t money = 0;
    std::map<int, std::int64_t> tons;
    STORED(TitleTally, money, tons)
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

std::int64_t titleAmount(const TitleTally& tally, int title) {
    if (title == MONEY_TITLE)
        return tally.money;
    const auto tons = tally.tons.find(title);
    return tons == tally.tons.end() ? 0 : tons->second;
}

struct TitleStanding {
    Id playerId;
    std::int64_t amount;
};

/// Those with anything in that era, most first, at most five.
std::vector<TitleStanding> titleLeaders(World& world, int era, int title) {
    const std::string prefix = std::to_string(era) + "/";
    std::vector<TitleStanding> standings;
    for (const auto& [key, tally] : world.all<TitleTally>()) {
        if (key.starts_with(prefix) && titleAmount(tally, title) > 0)
            standings.push_back({key.substr(prefix.size()), titleAmount(tally, title)});
    }
    std::ranges::stable_sort(standings, std::greater(), &TitleStanding::amount);
    if (std::ssize(standings) > TITLE_LEADERS)
        standings.resize(TITLE_LEADERS);
    return standings;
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
    TitleTally& tally = world.edit<TitleTally>(tallyKey(world.era(), event.delivery.playerId));
    tally.money += event.revenue;
    tally.tons[event.delivery.good] += event.delivery.tons;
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
        const std::vector<TitleStanding> leaders = titleLeaders(world, ended, title);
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
    Value leaders = Value::record();
    for (const auto& [playerId, amount] : titleLeaders(world, world.era(), title)) {
        Value held = Value::list();
        for (const auto& [heldTitle, holder] : holders.holders) {
            if (holder == playerId)
                held.push(Value::record(
                    {{"resource", heldTitle}, {"hasDefended", holders.defended.contains(heldTitle) ? 1 : 0}}));
        }
        leaders.set(playerId, Value::record({{"Amount", amount}, {"Titles", held}}));
    }
    const std::int64_t own = titleAmount(world.get<TitleTally>(tallyKey(world.era(), call.playerId())), title);
    return Value::record({{"Leader", leaders}, {"CurrentUser", Value::record({{"Amount", own}})}});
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
