/*
 * Numbers the goods from 1 to 48, passengers as 49 and mail as 101, and declares the lookup from
 * name to number. Zero is not a member. These numbers are separate from those of `ResourceTypes`,
 * though both are plain `int`: 1 is `COAL` here and `PAYMENT` there, so a bare number means
 * nothing without knowing which set it belongs to.
 */
#pragma once

#include <optional>
#include <string_view>

namespace vestrel {

/// The goods and passengers that trains carry. The factory that makes a good has the same number.
struct ResourceIDs final {
    static constexpr int COAL = 1;
    static constexpr int CEREAL = 2;
    // A different good from `ORE` (6) and `IRONWARE` (12).
    static constexpr int IRON = 3;
    static constexpr int WOOD = 4;
    static constexpr int BOARDS = 5;
    static constexpr int ORE = 6;
    static constexpr int COTTON = 7;
    // Not to be confused with `CLOTHES` (33); the names differ by two letters, and `byName`
    // matches them exactly.
    static constexpr int CLOTH = 8;
    static constexpr int FARM = 9;
    static constexpr int BUTCHER = 10;
    static constexpr int THREAD = 11;
    static constexpr int IRONWARE = 12;
    static constexpr int PAPER = 13;
    static constexpr int LEATHER = 14;
    static constexpr int BREAD = 15;
    static constexpr int FLOUR = 16;
    // The ore and `COPPER` (19) are separate goods.
    static constexpr int COPPER_ORE = 17;
    static constexpr int QUARTZ = 18;
    static constexpr int COPPER = 19;
    static constexpr int STEEL = 20;
    static constexpr int SHOES = 21;
    static constexpr int GLASS = 22;
    static constexpr int WIRE = 23;
    static constexpr int PIPES = 24;
    static constexpr int PACKAGING = 25;
    static constexpr int WINDOWS = 26;
    static constexpr int SHEET = 27;
    static constexpr int SILICON = 28;
    static constexpr int GROCERY = 29;
    static constexpr int PETROLEUM = 30;
    static constexpr int LAMPS = 31;
    static constexpr int CHEMISTRY = 32;
    static constexpr int CLOTHES = 33;
    static constexpr int STAINLESS_STEEL = 34;
    static constexpr int BAUXITE = 35;
    static constexpr int MACHINES = 36;
    static constexpr int PLASTIC = 37;
    static constexpr int ALUMINIUM = 38;
    static constexpr int CERAMICS = 39;
    static constexpr int GIRDER = 40;
    static constexpr int GASOLINE = 41;
    static constexpr int CARS = 42;
    static constexpr int HOUSEWARE = 43;
    static constexpr int ELECTRONICS = 44;
    static constexpr int TOYS = 45;
    static constexpr int SPORTSWARE = 46;
    static constexpr int SANITARY = 47;
    static constexpr int PHARMA = 48;
    // The last number of the unbroken run that starts at `COAL`.
    static constexpr int PASSENGERS = 49;
    // Stands apart from the run 1 to 49: a loop from `COAL` to `PASSENGERS` misses it, and an
    // array indexed by id needs at least 102 entries to hold it.
    static constexpr int MAIL = 101;

    /// The id of the member called `name`, as the game tables write it in rewards.
    static std::optional<int> byName(std::string_view name);
};

} // namespace vestrel

using vestrel::ResourceIDs;
