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

} // namespace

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
