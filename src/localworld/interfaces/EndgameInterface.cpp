#include "enums/vestrel/ResourceIDs.h"
#include "localworld/game/Call.h"
#include "localworld/world/Associations.h"
#include "localworld/world/Balancing.h"
#include "localworld/world/Cities.h"
#include "localworld/world/Events.h"
#include "localworld/world/Geography.h"
#include "localworld/world/Ledger.h"
#include "localworld/world/Players.h"
#include "localworld/world/Trade.h"

// When the last era is over, the largest cities become capitals, and every good delivered to one counts towards its
// wares. The first capital to finish them all ends the game.

namespace localworld {
namespace {

constexpr std::size_t CAPITALS = 10;
/// How long the rivals take to bring the largest capital one of its wares; the next capital takes twice as long, and
/// so on. So an endgame that no human decides still ends, after 49 wares of the largest capital.
constexpr Time RIVAL_WARE_PACE = 12 * HOUR;

/// One for the world, chosen when the endgame begins.
struct EndgameRace {
    std::vector<Id> capitals;
    STORED(EndgameRace, capitals)
};

/// One good of one capital, stored under "capital/good".
struct CapitalWare {
    int delivered = 0;
    /// 0 while the ware is open.
    Time finishedAt = 0;
    std::map<Id, int> byPlayer;
    STORED(CapitalWare, delivered, finishedAt, byPlayer)
};

std::string wareKey(const Id& cityId, int good) {
    return cityId + "/" + std::to_string(good);
}

Time endgameStart(World& world) {
    return world.eraStart(world.balancing().eraCount());
}

/// The largest cities, the biggest first.
std::vector<Id> candidates(World& world) {
    std::vector<std::pair<Id, int>> cities;
    for (const auto& [id, city] : world.all<City>())
        cities.emplace_back(id, city.level);
    std::ranges::stable_sort(cities, std::greater(), &std::pair<Id, int>::second);
    cities.resize(std::min(cities.size(), CAPITALS));
    std::vector<Id> ids;
    for (const auto& [id, level] : cities)
        ids.push_back(id);
    return ids;
}

std::vector<Id> capitals(World& world) {
    const EndgameRace* race = world.find<EndgameRace>();
    return race ? race->capitals : std::vector<Id>();
}

/// What a capital needs of a good to finish it.
int wareTarget(World& world, const Id& cityId, int good) {
    return std::max(1, static_cast<int>(cityStorageLimit(world, cityId, good)));
}

std::vector<int> finishedWares(World& world, const Id& cityId) {
    std::vector<int> goods;
    for (const auto& [good, spec] : world.balancing().goods()) {
        const CapitalWare* ware = world.find<CapitalWare>(wareKey(cityId, good));
        if (ware && ware->finishedAt > 0)
            goods.push_back(good);
    }
    return goods;
}

/// The share of its target of the capital's best open ware, in percent.
double highestOpenPercent(World& world, const Id& cityId) {
    double best = 0;
    for (const auto& [good, spec] : world.balancing().goods()) {
        const CapitalWare* ware = world.find<CapitalWare>(wareKey(cityId, good));
        if (ware && ware->finishedAt == 0)
            best = std::max(best, 100.0 * ware->delivered / wareTarget(world, cityId, good));
    }
    return best;
}

/// The one with the most finished wares; of those, the one that finished its last first.
std::optional<std::pair<Id, int>> leadingCapital(World& world) {
    std::optional<std::pair<Id, int>> leader;
    Time leaderLast = 0;
    for (const Id& cityId : capitals(world)) {
        const std::vector<int> finished = finishedWares(world, cityId);
        Time last = 0;
        for (const int good : finished)
            last = std::max(last, world.get<CapitalWare>(wareKey(cityId, good)).finishedAt);
        const int count = static_cast<int>(finished.size());
        if (!leader || count > leader->second || (count == leader->second && count > 0 && last < leaderLast)) {
            leader = {cityId, count};
            leaderLast = last;
        }
    }
    return leader;
}

/// By delivered amount, most first; `keyOf` says whom a player's tons count for.
template <class KeyOf> std::vector<std::pair<Id, int>> rankedSuppliers(const CapitalWare& ware, KeyOf keyOf) {
    std::map<Id, int> totals;
    for (const auto& [playerId, tons] : ware.byPlayer) {
        if (const std::optional<Id> key = keyOf(playerId))
            totals[*key] += tons;
    }
    std::vector<std::pair<Id, int>> ranking(totals.begin(), totals.end());
    std::ranges::stable_sort(ranking, std::greater(), &std::pair<Id, int>::second);
    return ranking;
}

/// The "Corporation" record of the endgame's transport lists: one entry a supplier, from `first`, at most `count`.
Value transportList(World& world, const Id& cityId, int good, const std::vector<std::pair<Id, int>>& ranking, int count,
                    int first) {
    Value entries = Value::record();
    for (int place = first; place < std::ssize(ranking) && place < first + count; ++place) {
        const auto& [id, tons] = ranking[place];
        entries.set(id, Value::record({{"Position", place + 1},
                                       {"Prestige", supplierPrestige(world, cityId, good, place)},
                                       {"Delivered", tons}}));
    }
    return Value::record({{"Corporation", entries}});
}

const CapitalWare& wareOf(World& world, const Id& cityId, int good) {
    return world.get<CapitalWare>(wareKey(cityId, good));
}

} // namespace

ON_EVENT(EraBegan, crownCapitals) {
    if (event.era < world.balancing().eraCount() || world.find<EndgameRace>())
        return;
    const std::vector<Id> chosen = candidates(world);
    for (const Id& cityId : chosen)
        world.edit<City>(cityId).isCapital = true;
    world.edit<EndgameRace>().capitals = chosen;
}

ON_EVENT(Delivered, countForCapitals) {
    const Id& cityId = event.delivery.destination.id;
    if (!event.delivery.destination.isCity() || !world.get<City>(cityId).isCapital)
        return;
    const int good = event.delivery.good;
    if (wareOf(world, cityId, good).finishedAt > 0)
        return;
    CapitalWare& ware = world.edit<CapitalWare>(wareKey(cityId, good));
    ware.delivered += event.delivery.tons;
    ware.byPlayer[event.delivery.playerId] += event.delivery.tons;
    if (ware.delivered >= wareTarget(world, cityId, good))
        ware.finishedAt = world.now();
}

/// The rivals race for the capitals as players do: each capital gets its open wares one after another, at the pace
/// of its place among the capitals.
ON_EVENT(HourPassed, rivalsSupplyCapitals) {
    const std::vector<Id> chosen = capitals(world);
    const Time since = world.now() - endgameStart(world);
    if (chosen.empty() || since <= 0)
        return;
    const auto rival =
        std::ranges::find_if(world.all<Player>(), [](const auto& entry) { return entry.second.isRival(); });
    if (rival == world.all<Player>().end())
        return;
    for (std::size_t place = 0; place < chosen.size(); ++place) {
        const Id& cityId = chosen[place];
        const auto due = static_cast<std::size_t>(since / (RIVAL_WARE_PACE * static_cast<Time>(place + 1)));
        std::size_t finished = finishedWares(world, cityId).size();
        for (const auto& [good, spec] : world.balancing().goods()) {
            if (finished >= due)
                break;
            if (wareOf(world, cityId, good).finishedAt > 0)
                continue;
            ++finished;
            CapitalWare& ware = world.edit<CapitalWare>(wareKey(cityId, good));
            const int missing = std::max(0, wareTarget(world, cityId, good) - ware.delivered);
            ware.delivered += missing;
            ware.byPlayer[rival->first] += missing;
            ware.finishedAt = world.now();
        }
    }
}

ON_EVENT(TownDetailsWanted, showCapitalWares) {
    if (!world.get<City>(event.cityId).isCapital)
        return;
    const Site& site = world.geography().site(event.cityId);
    Value priorities = Value::record();
    Value storages = Value::list();
    for (const auto& [good, spec] : world.balancing().goods()) {
        const CapitalWare& ware = wareOf(world, event.cityId, good);
        const int target = wareTarget(world, event.cityId, good);
        const auto ranking = rankedSuppliers(ware, [](const Id& playerId) { return std::optional(playerId); });
        const auto own = std::ranges::find(ranking, event.playerId, &std::pair<Id, int>::first);
        priorities.set(good, ware.finishedAt > 0 ? "3" : "1");
        storages.push(Value::record({{"ResourceId", good},
                                     {"Price", basePrice(world, site, good)},
                                     {"Amount", std::min(ware.delivered, target)},
                                     {"Limit", target},
                                     {"Trend", 0},
                                     {"ConsumptionAmount", 0},
                                     {"DeliveredByPlayer", own == ranking.end() ? 0 : own->second},
                                     {"PositionOfPlayer", own == ranking.end() ? -1 : own - ranking.begin()}}));
    }
    event.details.set("Priorities", priorities);
    Value storagesInfo = event.details["StoragesInfo"];
    storagesInfo.set("Storages", storages);
}

ON_EVENT(InfosWanted, addLeadingCapital) {
    if (const auto leader = leadingCapital(world))
        event.infos.set("LeadingCapital", leader->first + "," + std::to_string(leader->second));
}

/// The capitals once the endgame runs, and before it those that are likely to become one.
SERVER_FUNCTION(Endgame, getAllCapitals) {
    const std::vector<Id> crowned = capitals(world);
    Value list = Value::list();
    for (const Id& cityId : crowned.empty() ? candidates(world) : crowned) {
        const City& city = world.get<City>(cityId);
        list.push(Value::record({{"City", cityId},
                                 {"Level", city.level},
                                 {"StartTime", world.secondsTo(endgameStart(world))},
                                 {"ResourcesDone", Value::listOf(finishedWares(world, cityId))},
                                 {"ResourcesRequiredForNextStage", Value::listOf(city.required)},
                                 {"HighestAmountPercent", highestOpenPercent(world, cityId)}}));
    }
    return list;
}

/// The associations that delivered most of a good to a capital: city, good, count, first.
SERVER_FUNCTION(Endgame, getTransportListCorporation) {
    const Id cityId = call[0].id();
    const int good = call[1].integer(1, ResourceIDs::PASSENGERS);
    const auto ranking = rankedSuppliers(wareOf(world, cityId, good), [&](const Id& playerId) {
        const Association* association = associationOf(world, playerId);
        return association ? std::optional(association->id) : std::nullopt;
    });
    return transportList(world, cityId, good, ranking, call[2].integer(1, 100), call[3].integer(0));
}

/// The members of one association in that list: city, association, good, count, first.
SERVER_FUNCTION(Endgame, getTransportListCorporationPlayer) {
    const Id cityId = call[0].id();
    const Id associationId = call[1].id();
    const int good = call[2].integer(1, ResourceIDs::PASSENGERS);
    const auto ranking = rankedSuppliers(wareOf(world, cityId, good), [&](const Id& playerId) {
        const Association* association = associationOf(world, playerId);
        return association && association->id == associationId ? std::optional(playerId) : std::nullopt;
    });
    return transportList(world, cityId, good, ranking, call[3].integer(1, 100), call[4].integer(0));
}

/// The final standings, best first, as the rankings order them: each entry the id and the prestige.
SERVER_FUNCTION(Endgame, getEndscreen) {
    const auto highscore = [](std::vector<std::pair<Id, std::int64_t>> standings) {
        std::ranges::stable_sort(standings, std::greater(), &std::pair<Id, std::int64_t>::second);
        Value entries = Value::list();
        for (const auto& [id, prestige] : standings)
            entries.push(Value::list({id, prestige}));
        return Value::record({{"highscore", entries}});
    };
    std::vector<std::pair<Id, std::int64_t>> players;
    for (const auto& [id, player] : world.all<Player>())
        players.emplace_back(id, amountOf(world, id, ResourceTypes::PRESTIGE));
    std::vector<std::pair<Id, std::int64_t>> associations;
    for (const auto& [id, association] : world.all<Association>())
        associations.emplace_back(id, associationPrestige(world, id));
    return Value::record(
        {{"PlayerRanks", highscore(std::move(players))}, {"CorporationRanks", highscore(std::move(associations))}});
}

} // namespace localworld
