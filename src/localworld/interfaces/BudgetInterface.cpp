#include "localworld/game/Call.h"
#include "localworld/world/Ledger.h"

#include <algorithm>
#include <map>

namespace localworld {
namespace {

/// The categories of the balance sheet in which prestige is earned.
constexpr int PRESTIGE_CATEGORIES[] = {BalanceType::TRANSPORT, BalanceType::FACTORIES, BalanceType::BUILDINGS,
                                       BalanceType::OTHERS,    BalanceType::TENDERING, BalanceType::ACHIEVEMENTS};

/// The prestige that a player earned, by category and era.
std::map<std::pair<int, int>, std::int64_t> prestigeByCategoryAndEra(World& world, const Id& playerId) {
    std::map<std::pair<int, int>, std::int64_t> earned;
    for (const LedgerPage* page : ledgerOf(world, playerId)) {
        for (const LedgerLine& line : page->lines) {
            if (line.resource == ResourceTypes::PRESTIGE && line.income > 0)
                earned[{line.type, line.era}] += line.income;
        }
    }
    return earned;
}

/// Zero-based, as a category's ranking lists the players: by prestige, ties in the order of the players.
std::map<int, int> positionsOf(World& world, const Id& playerId) {
    std::vector<std::pair<Id, std::map<int, std::int64_t>>> totals;
    for (const auto& [id, player] : world.all<Player>()) {
        std::map<int, std::int64_t> byCategory;
        for (const auto& [key, amount] : prestigeByCategoryAndEra(world, id))
            byCategory[key.first] += amount;
        totals.emplace_back(id, std::move(byCategory));
    }
    const auto own = std::ranges::find(totals, playerId, &decltype(totals)::value_type::first);
    std::map<int, int> positions;
    for (const int category : PRESTIGE_CATEGORIES) {
        const std::int64_t score = own->second[category];
        int position = 0;
        for (auto other = totals.begin(); other != totals.end(); ++other) {
            const std::int64_t theirs = other->second[category];
            position += other != own && (theirs > score || (theirs == score && other < own));
        }
        positions[category] = position;
    }
    return positions;
}

int dayOfPage(World& world, const LedgerPage& page) {
    return static_cast<int>((page.from - world.startedAt()) / DAY);
}

} // namespace

/// [nearer day, farther day], each counted back from today: the money booked in those days, by category.
SERVER_FUNCTION(Budget, getBalance) {
    const int nearer = call[0].integer(0, 9999);
    const int farther = call[1].integer(nearer, 9999);
    const int today = world.day();
    std::map<std::pair<int, int>, std::pair<std::int64_t, std::int64_t>> sums;
    for (const LedgerPage* page : ledgerOf(world, call.playerId())) {
        const int back = today - dayOfPage(world, *page);
        if (back < nearer || back > farther)
            continue;
        for (const LedgerLine& line : page->lines) {
            if (line.resource != ResourceTypes::MONEY)
                continue;
            auto& [income, outcome] = sums[{line.type, line.subType}];
            income += line.income;
            outcome += line.outcome;
        }
    }
    Value records = Value::list();
    for (const auto& [key, amounts] : sums)
        records.push(Value::record(
            {{"type", key.first}, {"subType", key.second}, {"income", amounts.first}, {"outcome", amounts.second}}));
    return records;
}

/// The trains' revenue in the current hour and in each of the 24 before it that has a page: what the bank took, and
/// what it had no room for. Starting money, presents, sales and refunds are no revenue of the trains.
SERVER_FUNCTION(Budget, GetLast24Hour) {
    constexpr int HOURS_BACK = 24;
    const Time age = world.now() - world.startedAt();
    const Time currentHour = world.startedAt() + age - age % HOUR;
    Value hours = Value::list();
    for (const LedgerPage* page : ledgerOf(world, call.playerId())) {
        const Time back = (currentHour - page->from) / HOUR;
        if (page->from > currentHour || back > HOURS_BACK || (currentHour - page->from) % HOUR != 0)
            continue;
        std::int64_t amount = 0;
        std::int64_t exceeded = 0;
        for (const LedgerLine& line : page->lines) {
            if (line.resource != ResourceTypes::MONEY ||
                (line.type != BalanceType::TRANSPORT && line.type != BalanceType::CHAINING))
                continue;
            amount += line.income;
            exceeded += line.exceeded;
        }
        hours.push(Value::record({{"hour", -back}, {"amount", amount}, {"exceedAmount", exceeded}}));
    }
    return hours;
}

/// Where a player's prestige came from: what each category brought in each era, and the player's place in each.
SERVER_FUNCTION(Budget, getPrestigeHistory) {
    const Id playerId = call[0].id();
    require(world.find<Player>(playerId) != nullptr, "there is no such player", Refusal::NO_SUCH_PLAYER);
    Value balance = Value::list();
    for (const auto& [key, amount] : prestigeByCategoryAndEra(world, playerId))
        balance.push(Value::record({{"type", key.first}, {"era", key.second}, {"amount", amount}}));
    Value ranking = Value::record();
    for (const auto& [category, position] : positionsOf(world, playerId))
        ranking.set(std::to_string(category), position);
    return Value::record({{"ranking", ranking}, {"balance", balance}});
}

} // namespace localworld
