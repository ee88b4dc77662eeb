/*
 * Turns the static tables for one kind of world into typed records and answers the simulation's
 * questions about them. The constructor fills goods, engines, upgrades, city levels, factory
 * factors and era lengths, which stay unchanged afterwards. Constants and building effects are
 * looked up on demand instead, and kept in two caches behind one mutex. City and factory levels
 * outside the tables are clamped to the nearest row, while an unknown good or engine throws.
 */
#include "localworld/world/Balancing.h"

#include "base/Text.h"
#include "rules/ItemIds.h"
#include "tables/StaticTables.h"

#include <algorithm>
#include <stdexcept>

namespace localworld {

const Balancing& Balancing::of(bool speedWorld) {
    if (speedWorld) {
        // A local static is built on the first call that reaches it and just once, even when
        // several threads call. The reference stays valid until the program exits.
        static const Balancing speed(true);
        return speed;
    }
    static const Balancing normal(false);
    return normal;
}

Balancing::Balancing(bool speedWorld) : mTables(buildStaticTables(speedWorld ? TableSet::SPEED : TableSet::DEFAULT)) {
    readGoods();
    readEngines();
    // Rows are appended in table order, so the first must be level 1: `cityLevel` reads index
    // level - 1. A `wealth` of 150 becomes a price factor of 1.5.
    for (const Value& row : table("const_cities").items()) {
        mCityLevels.push_back({.storage = row["capacity"].toDouble(),
                               .passengerStorage = row["passenger"].toDouble(),
                               .priceFactor = row["wealth"].toDouble() / 100});
    }
    for (const Value& row : table("const_factory_growth").items())
        mFactoryFactors.push_back(row["levelFactor"].toDouble());
    for (const Value& row : table("const_eras").items())
        mEraLengths.push_back(row["duration_days"].toInt() * DAY);
}

void Balancing::readGoods() {
    for (const Value& row : table("const_resources").items()) {
        // A factory row has the same id as the good it makes, so both rows merge into one spec.
        const Value factory = table("const_factories")[row["ID"]];
        GoodSpec& good = mGoods[row["ID"].toInt()];
        good = {.basePrice = row["baseprice"].toDouble(),
                .minimumPrice = row["minimumPrice"].toDouble(),
                .consumption = row["consumption"].toDouble(),
                .prestige = row["prestige"].toInt(),
                .minCityLevel = row["minLevel"].toInt(),
                .firstEra = factory["firstEra"].toInt(),
                .waggonPrice = factory["waggonPrice"].toInt(),
                .hourlyOutput = factory["outputCapacityLvl1"].toDouble(),
                .storage = factory["capacity"].toDouble(),
                .growthPerLevel = factory["growthPerLevel"].toInt()};
        // Empty pieces are skipped, so a factory with no `incoming` ids ends up with an empty
        // input list.
        for (const std::string& input : split(factory["incoming"].toString(), ",")) {
            if (!input.empty())
                good.inputs.push_back(Value(input).toInt());
        }
    }
}

void Balancing::readEngines() {
    for (const Value& row : table("const_trains").items()) {
        mEngines[row["ID"].toInt()] = {.price = row["price"].toInt(),
                                       .speed = row["speed"].toInt(),
                                       .acceleration = row["acc"].toDouble(),
                                       .endurance = row["endurance"].toInt(),
                                       .waggons = row["max_num_waggons"].toInt(),
                                       .slots = row["train_slots"].toInt(),
                                       .carriesPassengers = row["isPassengerTrain"].toInt() == 1};
    }
    for (const Value& row : table("const_train_upgrades").items())
        mUpgrades[row["ID"].toInt()] = {row["type"].toInt(), row["effect"].toInt(), row["cost"].toInt()};
}

double Balancing::constant(std::string_view name) const {
    // The lock covers the table lookup as well as the cache, because every user of this set shares
    // one object. A `std::mutex` cannot be locked twice by one thread, so nothing called below may
    // ask for a constant or a building effect in turn.
    const std::scoped_lock lock(mCacheMutex);
    if (const auto known = mConstants.find(name); known != mConstants.end())
        return known->second;
    const Value value = table("const_properties")[name]["value"];
    // A missing name throws before the cache is touched, so a misspelt constant does not pass as
    // 0.
    if (value.isNone())
        throw std::logic_error("there is no constant " + std::string(name));
    return mConstants.emplace(name, value.toDouble()).first->second;
}

const EngineSpec& Balancing::engine(int type) const {
    return mEngines.at(ItemIds::getTrainIdBySkinID(type));
}

const CityLevelSpec& Balancing::cityLevel(int level) const {
    return mCityLevels[std::clamp(level, 1, static_cast<int>(mCityLevels.size())) - 1];
}

double Balancing::factoryLevelFactor(int level) const {
    return mFactoryFactors[std::clamp(level, 1, maxFactoryLevel()) - 1];
}

Value Balancing::eraRow(int era) const {
    return table("const_eras")[std::min(era, eraCount() - 1)];
}

Value Balancing::buildingLevel(int building, int level) const {
    return table("const_buildings")[building]["level"][level];
}

int Balancing::buildingEffect(int building, int level, int effect) const {
    const std::scoped_lock lock(mCacheMutex);
    const auto key = std::tuple(building, level, effect);
    if (const auto known = mEffects.find(key); known != mEffects.end())
        return known->second;
    return mEffects.emplace(key, buildingLevel(building, level)["effects"][effect].toInt()).first->second;
}

int Balancing::maxBuildingLevel(int building, int era) const {
    const Value byEra = buildingLevel(building, 1)["maxLevel"];
    // The first era's limit is the default when there is no entry for this era. With 6 eras, era 8
    // reads entry 5.
    return byEra[std::min(era, eraCount() - 1)].toInt(byEra[0].toInt());
}

} // namespace localworld
