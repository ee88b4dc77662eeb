/*
 * Translates the names of goods into their numbers by searching a fixed table, which pairs each
 * constant of `ResourceIDs` with its own spelling.
 */
#include "enums/vestrel/ResourceIDs.h"

#include <utility>

namespace vestrel {

// Compares whole names and minds case: "COAL" gives 1, while "coal" or an unknown name gives no
// value. The caller must check the result before using it.
std::optional<int> ResourceIDs::byName(std::string_view name) {
    // Built at compile time from literals and constants, so a call allocates nothing. A new
    // constant in the header stays unknown here until it gets a row.
    static constexpr std::pair<std::string_view, int> NAMES[] = {
        {"COAL", COAL},
        {"CEREAL", CEREAL},
        {"IRON", IRON},
        {"WOOD", WOOD},
        {"BOARDS", BOARDS},
        {"ORE", ORE},
        {"COTTON", COTTON},
        {"CLOTH", CLOTH},
        {"FARM", FARM},
        {"BUTCHER", BUTCHER},
        {"THREAD", THREAD},
        {"IRONWARE", IRONWARE},
        {"PAPER", PAPER},
        {"LEATHER", LEATHER},
        {"BREAD", BREAD},
        {"FLOUR", FLOUR},
        {"COPPER_ORE", COPPER_ORE},
        {"QUARTZ", QUARTZ},
        {"COPPER", COPPER},
        {"STEEL", STEEL},
        {"SHOES", SHOES},
        {"GLASS", GLASS},
        {"WIRE", WIRE},
        {"PIPES", PIPES},
        {"PACKAGING", PACKAGING},
        {"WINDOWS", WINDOWS},
        {"SHEET", SHEET},
        {"SILICON", SILICON},
        {"GROCERY", GROCERY},
        {"PETROLEUM", PETROLEUM},
        {"LAMPS", LAMPS},
        {"CHEMISTRY", CHEMISTRY},
        {"CLOTHES", CLOTHES},
        {"STAINLESS_STEEL", STAINLESS_STEEL},
        {"BAUXITE", BAUXITE},
        {"MACHINES", MACHINES},
        {"PLASTIC", PLASTIC},
        {"ALUMINIUM", ALUMINIUM},
        {"CERAMICS", CERAMICS},
        {"GIRDER", GIRDER},
        {"GASOLINE", GASOLINE},
        {"CARS", CARS},
        {"HOUSEWARE", HOUSEWARE},
        {"ELECTRONICS", ELECTRONICS},
        {"TOYS", TOYS},
        {"SPORTSWARE", SPORTSWARE},
        {"SANITARY", SANITARY},
        {"PHARMA", PHARMA},
        {"PASSENGERS", PASSENGERS},
        {"MAIL", MAIL},
    };
    // The names differ from one another, so the order of the rows does not affect the result.
    for (const auto& [knownName, value] : NAMES) {
        if (knownName == name) {
            return value;
        }
    }
    return std::nullopt;
}

} // namespace vestrel
