#include "enums/vestrel/BuildingTypes.h"
#include "enums/vestrel/PaymentAccountTypes.h"
#include "enums/vestrel/ResourceIDs.h"
#include "enums/vestrel/ResourceTypes.h"
#include "localworld/game/Call.h"
#include "localworld/shop/GoldBuyers.h"
#include "localworld/world/Balancing.h"
#include "localworld/world/Ledger.h"
#include "localworld/world/Players.h"
#include "localworld/world/Station.h"
#include "localworld/world/Trains.h"

namespace localworld {
namespace {

/// The starter package can be had once, while the player's prestige is within that of this level.
constexpr int STARTER_LEVEL_LIMIT = 3;
constexpr int STARTER_WAGGONS_PER_GOOD = 2;
constexpr int STARTER_GOODS[] = {ResourceIDs::COAL, ResourceIDs::CEREAL, ResourceIDs::WOOD};

constexpr int ERA_PACKAGE_PRICE = 250;
/// The era's special offer is on sale in its first day.
constexpr Time ERA_PACKAGE_SALE = DAY;
constexpr Time ERA_PACKAGE_PLUS = 7 * DAY;

/// Stored under the player's id.
struct PackagesBought {
    bool starter = false;
    /// The eras whose special offer the player has bought.
    std::set<int> eras;
    STORED(PackagesBought, starter, eras)
};

int starterPrestigeLimit(World& world) {
    return world.balancing().table("const_level")[STARTER_LEVEL_LIMIT]["prestige"].toInt();
}

/// The engine house goes up to the highest level of the era.
void raiseEngineHouse(World& world, const Id& playerId) {
    const int highest = world.balancing().maxBuildingLevel(BuildingTypes::ENGINE_HOUSE, world.era());
    int& level = world.edit<Station>(playerId).levels[BuildingTypes::ENGINE_HOUSE];
    level = std::max({level, 1, highest});
}

bool eraPackageOnSale(World& world, const Id& playerId, int era) {
    return era == world.era() && era < world.balancing().eraCount() &&
           world.now() - world.eraStart(era) < ERA_PACKAGE_SALE &&
           !world.get<PackagesBought>(playerId).eras.contains(era);
}

} // namespace

/// Free for a player who has bought gold.
SERVER_FUNCTION(Payment, getStarterPack) {
    const Id& playerId = call.playerId();
    return Value::record({{"freeStarterPacket", hasBoughtGold(world, playerId) ? 1 : 0},
                          {"hasBought", world.get<PackagesBought>(playerId).starter ? 1 : 0}});
}

SERVER_FUNCTION(Payment, buyStartPack) {
    const Id& playerId = call.playerId();
    require(!world.get<PackagesBought>(playerId).starter, "the starter package is bought already");
    require(amountOf(world, playerId, ResourceTypes::PRESTIGE) <= starterPrestigeLimit(world),
            "the starter package is for new players");
    if (!hasBoughtGold(world, playerId))
        pay(world, playerId, ResourceTypes::PAYMENT, goldPrice(world, playerId, "starter_pack"));
    world.edit<PackagesBought>(playerId).starter = true;
    raiseEngineHouse(world, playerId);
    for (const int good : STARTER_GOODS)
        world.edit<WaggonStock>(playerId).owned[good] += STARTER_WAGGONS_PER_GOOD;
    return true;
}

SERVER_FUNCTION(Payment, isAllowedEraPackage) {
    return eraPackageOnSale(world, call.playerId(), call[0].integer(0, world.balancing().eraCount()));
}

/// The era's special offer: the engine house at the era's highest level and a week of the Plus account.
SERVER_FUNCTION(Payment, buyEraPackage) {
    const Id& playerId = call.playerId();
    require(eraPackageOnSale(world, playerId, world.era()), "the era's special offer is not on sale");
    pay(world, playerId, ResourceTypes::PAYMENT, ERA_PACKAGE_PRICE);
    world.edit<PackagesBought>(playerId).eras.insert(world.era());
    raiseEngineHouse(world, playerId);
    extendPremium(world, playerId, PaymentAccountTypes::PLUS, ERA_PACKAGE_PLUS);
    extendPremium(world, playerId, PaymentAccountTypes::SCIENTIST, ERA_PACKAGE_PLUS);
    return true;
}

} // namespace localworld
