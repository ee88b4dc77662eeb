/*
 * Gives players tracks, trains, building levels, prestige and shares that they did not earn by
 * playing. Everything goes straight into the world's stored state through edit or grant, with no
 * price charged here. Paths link the helpers: supplyPath yields one that begins at the factory,
 * and addShuttle puts its train at the front of whatever path it gets.
 */
#include "localworld/world/Seeding.h"

#include "localworld/world/Factories.h"
#include "localworld/world/Ledger.h"
#include "localworld/world/Research.h"
#include "localworld/world/Station.h"
#include "localworld/world/Tracks.h"

namespace localworld {

// The path must not be empty, since the train is placed at its front. The engine type, and the
// upgrades if given, are also entered as researched.
Train& addShuttle(World& world, const Id& owner, int type, bool upgraded, const Path& path) {
    layTracks(world, owner, path);
    Train& train = addTrain(world, owner, type, path.front()->id);
    std::set<int>& researched = world.edit<Research>(owner).done;
    researched.insert(type);
    const auto& upgrades = world.balancing().upgrades();
    const int firstUpgrade =
        ItemIds::create(ItemIds::ITEM_TYPE_TECH, ItemIds::getEra(type) + 1, ItemIds::getTrain(type), 1);
    // Upgrade ids of one engine are consecutive, so the loop stops at the first id that the
    // balancing table lacks.
    for (int id = firstUpgrade; upgraded && upgrades.contains(id); ++id) {
        train.upgrades.push_back(id);
        researched.insert(id);
    }
    return train;
}

Path supplyPath(World& world, const Site& destination, int good, int skip) {
    // The count in skip drops only at sites that already pass the first two tests. With skip = 1
    // the nearest match compares 1 with 0 and fails, and the second compares 0 with 0 and is
    // taken.
    Path path = world.geography().pathToNearest(
        destination, [&](const Site& site) { return site.good == good && isWorking(world, site) && skip-- == 0; });
    // The search starts at the destination, so the path is turned round to put the factory in
    // front.
    std::ranges::reverse(path);
    return path;
}

std::vector<int> goodsEnginesOfEra(World& world) {
    // The clamp keeps the last era's engines in use once the world has gone past it.
    const int era = std::min(world.era(), world.balancing().eraCount() - 1);
    std::vector<int> types;
    for (const auto& [type, engine] : world.balancing().engines()) {
        if (ItemIds::getEra(type) == era && !ItemIds::isBonusTrain(type) && !engine.carriesPassengers)
            types.push_back(type);
    }
    return types;
}

void seedStation(World& world, const Id& playerId, double share) {
    const Balancing& tables = world.balancing();
    // In the third of six eras (index 2) this is 3 / 6 = 0.5.
    const double progress = std::min(1.0, (world.era() + 1.0) / tables.eraCount());
    for (int building = BuildingTypes::ENGINE_HOUSE; building < BuildingTypes::LOTTERY; ++building) {
        // Only the engine house is tied to the era; the others are held back by their price.
        const double reach = building == BuildingTypes::ENGINE_HOUSE ? 1 : progress;
        const int level = static_cast<int>(tables.maxBuildingLevel(building, world.era()) * reach * share);
        // A small share can truncate to 0, but 1 is the lowest level.
        world.edit<Station>(playerId).levels[building] = std::max(level, 1);
    }
}

void seedPrestige(World& world, const Id& playerId, int prestige) {
    static constexpr std::pair<int, int> PERCENT_BY_SECTION[] = {
        {BalanceType::TRANSPORT, 40}, {BalanceType::BUILDINGS, 30},   {BalanceType::FACTORIES, 12},
        {BalanceType::TENDERING, 8},  {BalanceType::ACHIEVEMENTS, 7}, {BalanceType::OTHERS, 3},
    };
    const int eras = world.era() + 1;
    // Later eras weigh more: era index 4 gives weights 1 to 5, in sum 15. Of 24000 prestige,
    // transport in the last era gets 24000 * 5 * 40 / 1500 = 3200. Division truncates, so the
    // parts may add up to slightly less than the whole.
    const int weights = eras * (eras + 1) / 2;
    for (int era = 0; era < eras; ++era) {
        for (const auto& [section, percent] : PERCENT_BY_SECTION) {
            const std::int64_t amount = std::int64_t{prestige} * (era + 1) * percent / (weights * 100);
            grant(world, playerId, ResourceTypes::PRESTIGE, amount, {.type = section, .era = era});
        }
    }
}

void seedInvestment(World& world, const Id& playerId, const Site& factory, int count) {
    const int price = world.balancing().table("const_factories")[factory.good]["shares_price"].toInt();
    // Adds to shares that the player may already hold. Count and amount must grow together,
    // because the loading wait goes by the amount.
    Investment& investment = editFactory(world, factory).investments[playerId];
    investment.count += count;
    investment.amount += std::int64_t{count} * price;
}

} // namespace localworld
