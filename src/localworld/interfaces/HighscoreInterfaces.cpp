/*
 * Ranks players by prestige, revenue or one prestige category, and associations by prestige, and
 * answers with pages, single positions or filtered lists. A Scorer gives the number for one
 * player, playerRanking applies it to all players or those of one town, and ranked sorts the
 * result. rankingPage and positionIn then cut out what the call wants. No ranking is kept between
 * calls: each is computed again from the current world, so positions can shift from one call to
 * the next.
 */
#include "base/GUIDUtil.h"
#include "localworld/game/Call.h"
#include "localworld/world/Associations.h"
#include "localworld/world/Ledger.h"
#include "localworld/world/Rivals.h"

// The four rankings, which differ only in who is ranked and by what. Positions count from 0.

namespace localworld {
namespace {

constexpr int LAST_RANKED_POSITION = 1'000'000;

struct Standing {
    Id id;
    std::int64_t score;
};

using Ranking = std::vector<Standing>;
using Scorer = std::function<std::int64_t(const Id&)>;

// Highest score first. The sort is stable, so equal scores keep the order in which the world lists
// them, and a page and a position asked for separately agree on ties.
Ranking ranked(Ranking standings) {
    std::ranges::stable_sort(standings, std::greater(), &Standing::score);
    return standings;
}

/// Of one town, if one is named.
Ranking playerRanking(World& world, const Scorer& scoreOf, const Id& town = {}) {
    Ranking standings;
    for (const auto& [id, player] : world.all<Player>()) {
        if (town.empty() || player.homeTown == town)
            standings.push_back({id, scoreOf(id)});
    }
    return ranked(std::move(standings));
}

Scorer byPrestige(World& world) {
    // The scorer holds the world by reference, so it must not outlive the call that made it.
    return [&world](const Id& id) { return amountOf(world, id, ResourceTypes::PRESTIGE); };
}

/// What was ever booked as income in one section of the balance sheet.
Scorer byIncome(World& world, int resource, int section) {
    // Walks through the whole ledger of a player each time it is called, so a ranking by income
    // costs one full pass per ranked player. The resource and section are captured by value
    // because the parameters are gone by the time the scorer runs.
    return [=, &world](const Id& id) {
        std::int64_t sum = 0;
        for (const LedgerPage* page : ledgerOf(world, id)) {
            for (const LedgerLine& line : page->lines)
                sum += line.resource == resource && line.type == section ? line.income : 0;
        }
        return sum;
    };
}

Scorer byRevenue(World& world) {
    return byIncome(world, ResourceTypes::MONEY, BalanceType::TRANSPORT);
}

Scorer byPrestigeCategory(World& world, const Parameter& category) {
    // The parameter is read here, once, before any player is scored.
    return byIncome(world, ResourceTypes::PRESTIGE, category.integer(0, BalanceType::ACHIEVEMENTS));
}

Ranking associationRanking(World& world) {
    Ranking standings;
    for (const auto& [id, association] : world.all<Association>())
        standings.push_back({id, associationPrestige(world, id)});
    return ranked(std::move(standings));
}

/// The positions that two parameters from `first` on name, both ends included.
Value rankingPage(const Ranking& ranking, const Call& call, int first) {
    // The signed size matters: an empty ranking gives a last position of -1 and the loop does not
    // run. With three ranked and positions 1 to 10 asked for, last becomes 2, and the page holds
    // positions 1 and 2. "total" still reports all three.
    const int last = std::min<int>(call[first + 1].integer(0, LAST_RANKED_POSITION), std::ssize(ranking) - 1);
    Value rows = Value::list();
    for (int position = call[first].integer(0, LAST_RANKED_POSITION); position <= last; ++position)
        rows.push(Value::list({ranking[position].id, ranking[position].score}));
    return Value::record({{"highscore", rows}, {"total", ranking.size()}});
}

/// Null for somebody who is not ranked.
Value positionIn(const Ranking& ranking, const Id& id) {
    const auto found = std::ranges::find(ranking, id, &Standing::id);
    // The distance from the beginning is the position itself, so the leader gets 0, which must not
    // be confused with null.
    return found == ranking.end() ? nullptr : Value(found - ranking.begin());
}

/// The nil GUID, which the client sends for all towns, names none.
Id townOf(const Parameter& town) {
    const Id id = town.id();
    // An empty id is what playerRanking takes to mean every town.
    return id == NIL_GUID ? Id() : id;
}

/// The caller, when the parameter names nobody.
Id rankedPlayer(const Call& call, int position) {
    return call[position].isGiven() ? call[position].id() : call.playerId();
}

// Entries come in order of prestige, and "rank" is the position by prestige among all players,
// even if the list is later sorted by revenue.
Value playerEntries(World& world, const std::function<bool(const Id&)>& isListed) {
    Value entries = Value::list();
    for (int position = 0; const auto& [id, score] : playerRanking(world, byPrestige(world))) {
        if (isListed(id))
            entries.push(
                Value::record({{"user", id}, {"score", score}, {"revenue", byRevenue(world)(id)}, {"rank", position}}));
        // Counted for those who are not listed too. If only the first and the fourth player pass
        // isListed, their ranks are 0 and 3.
        ++position;
    }
    return entries;
}

} // namespace

/// "activePlayers" is what the status bar shows as online: so it counts whom a profile shows online, the rivals whose
/// turn it is and the caller, as the world list counts its rivals online.
SERVER_FUNCTION(PlayerHighscore, get) {
    int activePlayers = 0;
    for (const auto& [id, player] : world.all<Player>())
        activePlayers += id == call.playerId() || isRivalOnline(player);
    return rankingPage(playerRanking(world, byPrestige(world)), call, 0).set("activePlayers", activePlayers);
}

SERVER_FUNCTION(PlayerHighscore, getTown) {
    // The town comes first in the call, so the two positions start at parameter 1.
    return rankingPage(playerRanking(world, byPrestige(world), townOf(call[0])), call, 1);
}

SERVER_FUNCTION(PlayerHighscore, getRank) {
    return positionIn(playerRanking(world, byPrestige(world)), rankedPlayer(call, 0));
}

SERVER_FUNCTION(PlayerHighscore, getRankTown) {
    return positionIn(playerRanking(world, byPrestige(world), townOf(call[0])), rankedPlayer(call, 1));
}

SERVER_FUNCTION(PlayerHighscore, getCorporation) {
    constexpr int BY_REVENUE = 2;
    const Association* association = associationOf(world, call.playerId());
    ValueList entries = playerEntries(world, [&](const Id& id) {
                            // Without the check for null, a caller who has no association would be
                            // shown every other player without one, since both pointers would be
                            // null. As it is, the list stays empty.
                            return association && associationOf(world, id) == association;
                        }).items();
    // The client reads these from the last to the first.
    const char* column = call[0].integer(1, BY_REVENUE) == BY_REVENUE ? "revenue" : "score";
    // Ascending, to suit that reading order: scores of 300, 200 and 100 are sent as 100, 200, 300.
    // It also reorders by revenue when that column is chosen, as the entries arrive sorted by
    // prestige.
    std::ranges::stable_sort(entries, {}, [&](const Value& entry) { return entry[column].toDouble(); });
    return entries;
}

SERVER_FUNCTION(PlayerHighscore, getFriends) {
    // The client picks its friends out itself.
    return playerEntries(world, [](const Id&) { return true; });
}

SERVER_FUNCTION(PlayerRevenueHighscore, get) {
    return rankingPage(playerRanking(world, byRevenue(world)), call, 0);
}

SERVER_FUNCTION(PlayerRevenueHighscore, getTown) {
    return rankingPage(playerRanking(world, byRevenue(world), townOf(call[0])), call, 1);
}

SERVER_FUNCTION(PlayerRevenueHighscore, getRank) {
    return positionIn(playerRanking(world, byRevenue(world)), rankedPlayer(call, 0));
}

SERVER_FUNCTION(PlayerRevenueHighscore, getRankTown) {
    return positionIn(playerRanking(world, byRevenue(world), townOf(call[0])), rankedPlayer(call, 1));
}

SERVER_FUNCTION(PrestigeHighscore, get) {
    // Parameter 0 names the category here, which moves the range of positions to parameters 1 and
    // 2.
    return rankingPage(playerRanking(world, byPrestigeCategory(world, call[0])), call, 1);
}

SERVER_FUNCTION(PrestigeHighscore, getRank) {
    return positionIn(playerRanking(world, byPrestigeCategory(world, call[0])), rankedPlayer(call, 1));
}

SERVER_FUNCTION(CorporationHighscore, get) {
    return rankingPage(associationRanking(world), call, 0);
}

SERVER_FUNCTION(CorporationHighscore, getRank) {
    return positionIn(associationRanking(world), call[0].id());
}

SERVER_FUNCTION(CorporationHighscore, getWithParameter) {
    // The three filters work together, and each can be left open: a false flag, the nil GUID as
    // town, or 0 as country lets every association pass that filter.
    const bool needsRoom = call[2].flag();
    const Id town = call[3].text() == NIL_GUID ? Id() : call[3].text();
    const int country = call[4].integer(0, LAST_RANKED_POSITION);
    Value entries = Value::list();
    for (int position = 0; const auto& [id, prestige] : associationRanking(world)) {
        const Association& association = world.get<Association>(id);
        // The limit comes from the headquarters of the association. An association with exactly as
        // many members as that allows counts as full.
        const bool hasRoom = std::ssize(membersOf(world, id)) < headquartersOf(world, association)["members"].toInt();
        if ((hasRoom || !needsRoom) && (town.empty() || association.homeTown == town) &&
            (country == 0 || association.country == country))
            entries.push(Value::record({{"ID", id}, {"prestige", prestige}, {"place", position}}));
        // Advances for associations that were filtered out as well, so "place" is the position in
        // the full ranking.
        ++position;
    }
    return entries;
}

} // namespace localworld
