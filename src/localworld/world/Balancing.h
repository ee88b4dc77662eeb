#pragma once

#include "base/Value.h"
#include "localworld/world/Types.h"

#include <map>
#include <mutex>
#include <tuple>

namespace localworld {

struct GoodSpec {
    double basePrice = 0;
    double minimumPrice = 0;
    /// The share of a city's stock that one consumption takes.
    double consumption = 0;
    int prestige = 0;
    int minCityLevel = 0;
    int firstEra = 0;
    int waggonPrice = 0;
    /// Of the factories that make it.
    std::vector<int> inputs;
    double hourlyOutput = 0;
    double storage = 0;
    int growthPerLevel = 0;
};

struct EngineSpec {
    int price = 0;
    int speed = 0;
    double acceleration = 0;
    int endurance = 0;
    int waggons = 0;
    int slots = 0;
    bool carriesPassengers = false;
};

struct UpgradeSpec {
    /// One of `UpgradeTypes`.
    int type = 0;
    int effect = 0;
    int cost = 0;
};

struct CityLevelSpec {
    double storage = 0;
    double passengerStorage = 0;
    double priceFactor = 1;
};

/// The static tables of one set: as the client has them, and typed where the simulation reads them.
class Balancing {
public:
    static const Balancing& of(bool speedWorld);

    /// A table by the client's name for it, such as "const_trains". It is shared: never change it.
    Value table(std::string_view name) const { return mTables[name]; }
    /// A value of "const_properties". Throws when there is none.
    double constant(std::string_view name) const;

    const std::map<int, GoodSpec>& goods() const { return mGoods; }
    const std::map<int, EngineSpec>& engines() const { return mEngines; }
    const std::map<int, UpgradeSpec>& upgrades() const { return mUpgrades; }
    const GoodSpec& good(int id) const { return mGoods.at(id); }
    /// Takes skin ids too.
    const EngineSpec& engine(int type) const;
    const CityLevelSpec& cityLevel(int level) const;
    double factoryLevelFactor(int level) const;
    int maxFactoryLevel() const { return static_cast<int>(mFactoryFactors.size()); }

    int eraCount() const { return static_cast<int>(mEraLengths.size()); }
    Time eraLength(int era) const { return mEraLengths.at(era); }
    /// The row of "const_eras"; after the last era that is still the last row.
    Value eraRow(int era) const;

    /// The level's record of "const_buildings": `effects`, `costs`, `buildingTime` and so on. Absent past the last.
    Value buildingLevel(int building, int level) const;
    int maxBuildingLevel(int building, int era) const;
    /// One of the `effects` of a building's level; 0 when it has none.
    int buildingEffect(int building, int level, int effect) const;

private:
    explicit Balancing(bool speedWorld);
    void readGoods();
    void readEngines();

    Value mTables;
    std::map<int, GoodSpec> mGoods;
    std::map<int, EngineSpec> mEngines;
    std::map<int, UpgradeSpec> mUpgrades;
    std::vector<CityLevelSpec> mCityLevels;
    std::vector<double> mFactoryFactors;
    std::vector<Time> mEraLengths;
    /// The simulation asks for the same few values all the time, and finding them in the tables is slow.
    mutable std::mutex mCacheMutex;
    mutable std::map<std::string, double, std::less<>> mConstants;
    mutable std::map<std::tuple<int, int, int>, int> mEffects;
};

} // namespace localworld
