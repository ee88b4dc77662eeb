/*
 * Finds out which achievements of a table a player has reached, stores them and pays their
 * rewards. `settleAchievements` measures each open achievement with `figure`, compares in `passes`
 * and marks the reached ones as solved. It runs when infos are wanted after a successful call, and
 * before the list is given out. Redeeming turns a solved entry into a redeemed one and grants the
 * reward. Most figures are derived from the world's current state or the ledger, while deliveries
 * are counted as they happen.
 */
#include "base/Text.h"
#include "enums/vestrel/AchievementStatus.h"
#include "enums/vestrel/BuildingTypes.h"
#include "localworld/game/Call.h"
#include "localworld/world/Ledger.h"
#include "localworld/world/Research.h"
#include "localworld/world/Station.h"
#include "localworld/world/Tracks.h"
#include "localworld/world/Trade.h"
#include "localworld/world/Trains.h"
#include "tables/TableDocuments.h"

#include <algorithm>

namespace localworld {
namespace {

/// The achievements that a player has reached, by id, with their `AchievementStatus`. Stored under the player's id.
struct AchievementProgress {
    // An id that is missing here is not reached yet. It enters as `SOLVED` and becomes `REDEEMED`
    // once its reward is granted.
    std::map<int, int> statuses;
    STORED(AchievementProgress, statuses)
};

/// Stored under the player's id.
struct TransportTally {
    std::int64_t deliveries = 0;
    STORED(TransportTally, deliveries)
};

/// The table as written, with the checks that decide each achievement.
const Value& achievementDocument() {
    static const Value document = tableDocument("achievements");
    return document;
}

std::int64_t transportIncome(const LedgerPage& page) {
    std::int64_t income = 0;
    for (const LedgerLine& line : page.lines) {
        if (line.resource == ResourceTypes::MONEY && line.type == BalanceType::TRANSPORT)
            income += line.income;
    }
    return income;
}

/// The transport income of each whole day of the world's age, oldest first, today included.
std::vector<std::int64_t> dailyTransportIncome(World& world, const Id& playerId) {
    // One entry per day plus one for today: on day 0 there is a single entry. Days without income
    // stay 0 and so break a run.
    std::vector<std::int64_t> days(static_cast<std::size_t>(world.day()) + 1);
    for (const LedgerPage* page : ledgerOf(world, playerId)) {
        // A page that begins a day and a half after the start goes to index 1. One from before the
        // start counts for day 0; without the `max`, the cast would make a negative day a huge
        // index.
        const auto day = static_cast<std::size_t>(std::max<Time>(0, page->from - world.startedAt()) / DAY);
        if (day < days.size())
            days[day] += transportIncome(*page);
    }
    return days;
}

/// The most days in a row on which transports earned at least `amount`.
int longestEarningRun(World& world, const Id& playerId, std::int64_t amount) {
    int longest = 0;
    int run = 0;
    for (const std::int64_t income : dailyTransportIncome(world, playerId)) {
        // For an amount of 5, incomes of 5, 0, 7 and 8 give runs of 1, 0, 1 and 2, so the result
        // is 2.
        run = income >= amount ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

std::int64_t earnedMoney(World& world, const Id& playerId) {
    std::int64_t sum = 0;
    for (const LedgerPage* page : ledgerOf(world, playerId))
        sum += transportIncome(*page);
    return sum;
}

/// What a check function of the table measures for the player.
std::int64_t figure(World& world, const Id& playerId, const Value& check) {
    // A function name added to the table needs a branch here. Otherwise the throw at the end
    // refuses the call during which the achievements are settled.
    const std::string function = check["func"].toString();
    const Value parameters = check["param"];
    if (function == "Transport.getTransportCount")
        return world.get<TransportTally>(playerId).deliveries;
    if (function == "Transport.getEarnedMoney")
        return earnedMoney(world, playerId);
    if (function == "Train.getTrainCount")
        return static_cast<std::int64_t>(trainsOf(world, playerId).size());
    if (function == "Rail.getRailCount")
        return static_cast<std::int64_t>(world.get<Network>(playerId).tracks.size());
    if (function == "Research.getResearchedCount")
        return static_cast<std::int64_t>(world.get<Research>(playerId).done.size());
    if (function == "Building.getLevel")
        return world.get<Station>(playerId).level(BuildingTypes::STATION);
    if (function == "Resources.getResource")
        return amountOf(world, playerId, ResourceTypes::getResourceTypeByName(parameters[0].textView()));
    // Gives 1 or 0, not a number of days: with parameters 100 and 3, a longest run of 4 days at
    // 100 or more gives 1.
    if (function == "Transport.getDaysWithEarnedMoneyForTransports")
        return longestEarningRun(world, playerId, parameters[0].toInt()) >= parameters[1].toInt();
    if (function == "Era.getCurrentEra")
        return world.era();
    throw Refusal(Refusal::NOT_POSSIBLE, "no achievement checks " + function);
}

bool passes(World& world, const Id& playerId, const Value& checks) {
    return std::ranges::all_of(checks.items(), [&](const Value& check) {
        const std::int64_t value = figure(world, playerId, check);
        // Every comparison of every check must hold. A figure of 10 passes `>=` 10 but not `>` 10;
        // a key other than these two means equality.
        return std::ranges::all_of(check["return"].members(), [&](const Value::Member& comparison) {
            const std::int64_t bound = comparison.value.toInt();
            return comparison.key == ">" ? value > bound : comparison.key == ">=" ? value >= bound : value == bound;
        });
    });
}

/// Marks what the player has newly reached, level by level within each series, and gives its ids.
std::vector<int> settleAchievements(World& world, const Id& playerId) {
    const std::map<int, int>& statuses = world.get<AchievementProgress>(playerId).statuses;
    // A level that fails closes its series for this pass. With level 1 stored and level 2 failing,
    // level 3 is not even measured; if level 2 passes, level 3 can follow in the same pass.
    std::set<int> blockedSeries;
    std::vector<int> reached;
    // The ids sort by series and level, so each series is walked from its first level.
    for (const auto& [key, row] : achievementDocument().members()) {
        const int id = Value(key).toInt();
        const int series = row["type"].toInt();
        // Stored levels are skipped without being measured again, so a figure that falls later
        // neither takes them back nor blocks the levels above.
        if (statuses.contains(id) || blockedSeries.contains(series))
            continue;
        if (passes(world, playerId, row["check"]))
            reached.push_back(id);
        else
            blockedSeries.insert(series);
    }
    // The edit waits until the loop is over, because `statuses` refers to the stored progress that
    // the loop reads.
    if (!reached.empty()) {
        AchievementProgress& progress = world.edit<AchievementProgress>(playerId);
        for (const int id : reached)
            progress.statuses[id] = AchievementStatus::SOLVED;
    }
    return reached;
}

Value achievementRow(const Parameter& id) {
    const Value row = achievementDocument()[id.integer()];
    require(row.isRecord(), "there is no such achievement", Refusal::BAD_PARAMETER);
    return row;
}

// Most checks add one number, but the era adds none and the check on earning days adds two, so
// positions in the result can differ from those in the table.
Value conditionAmounts(World& world, const Id& playerId, const Value& row) {
    Value amounts = Value::list();
    for (const Value& check : row["check"].items()) {
        if (check["func"] == "Era.getCurrentEra")
            continue;
        if (check["func"] == "Transport.getDaysWithEarnedMoneyForTransports") {
            const std::vector<std::int64_t> days = dailyTransportIncome(world, playerId);
            // The longest run comes first, then the best single day. `days` has an entry for today
            // even in a new world, so there is a maximum to dereference.
            amounts.push(longestEarningRun(world, playerId, check["param"][0].toInt()))
                .push(*std::ranges::max_element(days));
        } else {
            amounts.push(figure(world, playerId, check));
        }
    }
    return amounts;
}

} // namespace

ON_EVENT(Delivered, countTransports) {
    ++world.edit<TransportTally>(event.delivery.playerId).deliveries;
}

// Gives the new ids as text such as `3,7`, and nothing when there are none. Settling stores them,
// so each is announced once; those that `getAchievements` settles in its own call appear in its
// list instead.
ON_EVENT(InfosWanted, addNewAchievements) {
    std::vector<std::string> reached;
    for (const int id : settleAchievements(world, event.call.playerId()))
        reached.push_back(std::to_string(id));
    if (!reached.empty())
        event.infos.set("NewAchievements", join(reached, ","));
}

SERVER_FUNCTION(Achievement, getAchievements) {
    settleAchievements(world, call.playerId());
    Value list = Value::list();
    for (const auto& [id, status] : world.get<AchievementProgress>(call.playerId()).statuses)
        list.push(Value::record({{"achievement_id", std::to_string(id)}, {"status", status}}));
    return list;
}

SERVER_FUNCTION(Achievement, getAchievementsConditions) {
    Value answer = Value::list();
    // `3,7` gives two records in that order, each with its id as the key. One unknown id refuses
    // the whole request.
    for (const std::string& id : split(call[0].text(1), ",")) {
        const Value row = achievementDocument()[id];
        require(row.isRecord(), "there is no such achievement", Refusal::BAD_PARAMETER);
        answer.push(Value::record({{id, conditionAmounts(world, call.playerId(), row)}}));
    }
    return answer;
}

SERVER_FUNCTION(Achievement, redeemAchievement) {
    const int id = call[0].integer();
    const Value row = achievementRow(call[0]);
    const std::map<int, int>& statuses = world.get<AchievementProgress>(call.playerId()).statuses;
    // `contains` has to come first, since `at` throws for a missing id. Asking for `SOLVED` keeps
    // a reward from being granted twice.
    require(statuses.contains(id) && statuses.at(id) == AchievementStatus::SOLVED,
            "the achievement is not reached, or redeemed already");
    world.edit<AchievementProgress>(call.playerId()).statuses[id] = AchievementStatus::REDEEMED;
    // Only the first reward of the row is granted; its parameters are the resource's name and the
    // amount.
    const Value reward = row["reward"][0]["param"];
    grant(world, call.playerId(), ResourceTypes::getResourceTypeByName(reward[0].textView()), reward[1].toInt(),
          {BalanceType::ACHIEVEMENTS});
    return true;
}

} // namespace localworld
