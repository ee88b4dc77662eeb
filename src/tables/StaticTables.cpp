/*
 * Gathers the game's tables into one record, each under its document's name with "const_" in
 * front. The buildings come first, both as parsed and reshaped into one common table; the other
 * documents follow, reshaped where their entry names a function.
 */
#include "tables/StaticTables.h"

#include "tables/TableShapes.h"

#include <string>

namespace {

/// In the order of `BuildingTypes`. The lottery has no document.
constexpr std::string_view BUILDINGS[] = {
    "engine_house", "station", "maintenance_hall", "construction_yard", "bank", "licence", "labor", "hotel",
    "restaurant",   "mall"};

struct TableSource {
    std::string_view document;
    /// Null for a table that is stored as parsed.
    Value (*reshape)(const Value& document) = nullptr;
};

// The order does not matter here, since the tables are found by name.
constexpr TableSource TABLE_SOURCES[] = {
    {"cities"},
    {"depots"},
    {"eras"},
    {"factory_growth"},
    {"hq"},
    {"corporationLevelUpPrestige"},
    {"level"},
    {"lottery_1"},
    {"lottery_2"},
    {"lottery_3"},
    {"lottery_4"},
    {"lottery_5"},
    {"personalities"},
    {"resources"},
    {"techtree"},
    {"tendering"},
    {"payment_costs"},
    {"payment_accounts"},
    {"achievements", &achievementTable},
    {"factory_smoke"},
    {"city_smoke"},
    {"tutorialQuests", &questTable},
    {"train_upgrades", &keyedTable},
    {"properties", &keyedTable},
    {"factory_era", &factoryEraTable},
    {"trains", &keyedTable},
    {"factories", &keyedTable},
};

std::string tableName(std::string_view document) {
    return "const_" + std::string(document);
}

} // namespace

Value buildStaticTables(TableSet set) {
    Value tables = Value::record();
    Value buildings = Value::record();
    for (const std::string_view building : BUILDINGS) {
        const Value document = tableDocument("building_" + std::string(building), set);
        // The document "building_bank" is stored as "const_bank", without the "building_" part.
        tables.set(tableName(building), document);
        // The size before the insertion is the next key: the engine house gets 0 and the mall 9. A
        // changed order in `BUILDINGS` would therefore give buildings other keys.
        buildings.set(buildings.size(), buildingTable(document));
    }
    tables.set("const_buildings", buildings);

    for (const auto& [name, reshape] : TABLE_SOURCES) {
        const Value document = tableDocument(name, set);
        tables.set(tableName(name), reshape ? reshape(document) : document);
    }
    return tables;
}
