/*
 * Constant tables turn a slot and a level into an art number, and the slot and that art number
 * into a file name and an offset. Tracks and ground are chosen by level and era in the same way.
 * Nothing here holds state, so calls may come in any order.
 */
#include "screens/station/StationPictures.h"

#include "rules/StationArt.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <fmt/format.h>
#include <span>

namespace StationPictures {
namespace {

/// A run of levels that share one art number: up to `lastLevel`, levels show `art`.
struct Run {
    int lastLevel;
    int art;
};

// The runs of a table stand in rising order of `lastLevel`, since `artNumber` takes the first that
// reaches the level. Art numbers may jump: here levels 14 to 18 show 6, and 19 to 26 show 11.
constexpr Run YARD[] = {{1, 1}, {3, 2}, {6, 3}, {9, 4}, {13, 5}, {18, 6}, {26, 11}, {30, 12}};
constexpr Run MAINTENANCE[] = {{1, 1},   {2, 2},   {8, 3},   {10, 9},  {15, 10},
                               {17, 16}, {19, 17}, {21, 18}, {25, 19}, {30, 20}};
constexpr Run TRAINS[] = {{1, 1},   {2, 2},   {4, 3},   {8, 4},   {10, 9},  {11, 10}, {13, 11},
                          {16, 12}, {17, 20}, {19, 21}, {21, 22}, {23, 23}, {25, 24}};
constexpr Run OFFICE[] = {{1, 1}, {3, 2}, {5, 3}, {7, 7}, {9, 8}, {11, 9}, {13, 13}, {15, 14}, {30, 15}};
constexpr Run RESEARCH[] = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {6, 5}, {9, 6}, {12, 7}, {16, 8}, {20, 9}, {25, 10}};
constexpr Run MARKETING[] = {{1, 1}, {2, 2}, {3, 4}, {4, 5}, {6, 6}};
constexpr Run STATION[] = {{1, 1}, {2, 2},  {3, 3},   {4, 4},   {5, 5},   {7, 6},   {8, 7},
                           {9, 8}, {10, 9}, {11, 10}, {12, 11}, {13, 18}, {16, 19}, {22, 20}};
constexpr Run SHOPPING[] = {{1, 1},  {3, 2},  {7, 3},  {10, 4},  {13, 5},  {17, 6},
                            {20, 7}, {23, 8}, {26, 9}, {28, 10}, {31, 11}, {32, 12}};
constexpr Run HOTEL[] = {{2, 1}, {5, 2}, {10, 3}, {14, 7}, {18, 8}, {22, 9}, {25, 10}, {28, 11}, {32, 12}};
constexpr Run RESTAURANT[] = {{1, 1}, {4, 2}, {11, 3}, {14, 7}, {17, 8}, {21, 9}, {25, 10}, {28, 11}, {32, 12}};
constexpr Run LOTTERY[] = {{1, 1}, {2, 3}, {3, 4}, {4, 6}, {5, 8}};

// Indexed by art slot, so the order must agree with `SERVER_BUILDING_ID`: building type 0 has slot
// 2, which is TRAINS here.
constexpr std::array<std::span<const Run>, NUM_SLOTS> BUILDING_ART_LEVELS = {
    YARD, MAINTENANCE, TRAINS, OFFICE, RESEARCH, MARKETING, STATION, SHOPPING, HOTEL, RESTAURANT, LOTTERY};

/// The slots from 6 on skip the layout number 07.
constexpr int FIRST_SLOT_AFTER_GAP = 6;

bool isSlot(int slot) {
    return slot >= 0 && slot < NUM_SLOTS;
}

} // namespace

int buildingType(int slot) {
    // The table leads from type to slot, so the way back is a search: slot 0 is found at index 3,
    // its building type.
    const auto found = std::ranges::find(SERVER_BUILDING_ID, slot);
    return found == std::end(SERVER_BUILDING_ID) ? -1 : int(found - std::begin(SERVER_BUILDING_ID));
}

int slotOf(int type) {
    return isSlot(type) ? SERVER_BUILDING_ID[type] : -1;
}

int layoutNumber(int slot) {
    // Slot 5 gives 6, slot 6 gives 8 and slot 10 gives 12.
    return slot < FIRST_SLOT_AFTER_GAP ? slot + 1 : slot + 2;
}

std::string labelName(int slot) {
    return fmt::format("mBuilding{:02}", layoutNumber(slot));
}

std::string markerName(int slot) {
    return fmt::format("mMarker{:02}", layoutNumber(slot));
}

int artNumber(int slot, int level) {
    if (!isSlot(slot))
        return 1;
    const std::span<const Run> runs = BUILDING_ART_LEVELS[slot];
    // In TRAINS, level 8 ends at {8, 4} and level 9 at {10, 9}, so the art goes from 4 to 9.
    // Without the lower bound, level 0 would match the first run; with it, level 0 falls through
    // to the last art, 24, as level 26 does.
    const auto run = std::ranges::find_if(runs, [&](const Run& each) { return level >= 1 && level <= each.lastLevel; });
    return run == runs.end() ? runs.back().art : run->art;
}

Point offset(int slot, int art) {
    for (const StationArt::Offset& each : StationArt::IMG_OFFSET)
        if (each.slot == slot && each.art == art)
            return {double(each.x), double(each.y)};
    return {};
}

std::string pictureFile(int slot, int art) {
    return fmt::format("station/{}{:02}.atf", StationArt::BUILDING_TEXTURES_TITLES.at(size_t(slot)), art);
}

std::optional<std::string> lowerPictureFile(const std::string& file) {
    constexpr std::string_view ENDING = ".atf";
    constexpr size_t DIGITS = 2;
    if (file.size() < ENDING.size() + DIGITS || !file.ends_with(ENDING))
        return std::nullopt;
    const size_t start = file.size() - ENDING.size() - DIGITS;
    int art = 0;
    const auto [end, error] = std::from_chars(file.data() + start, file.data() + start + DIGITS, art);
    // Both characters must be read as the number, or the end falls short.
    // "station/03_trains_04.atf" gives "station/03_trains_03.atf": it counts down by number, not
    // by run.
    if (error != std::errc() || end != file.data() + start + DIGITS || art <= 1)
        return std::nullopt;
    return fmt::format("{}{:02}{}", file.substr(0, start), art - 1, ENDING);
}

std::string tracksFile(int stationLevel) {
    struct Tracks {
        int lastLevel;
        const char* file;
    };
    constexpr Tracks TRACKS[] = {{8, "station/tracks_01.atf"},
                                 {12, "station/tracks_02.atf"},
                                 {13, "station/tracks_03.atf"},
                                 {16, "station/tracks_04.atf"}};
    // Level 13 has a file to itself, and 17 upwards falls through to the fifth. There is no lower
    // bound here, so level 0 gives the first.
    const auto run = std::ranges::find_if(TRACKS, [&](const Tracks& each) { return stationLevel <= each.lastLevel; });
    return run == std::end(TRACKS) ? "station/tracks_05.atf" : run->file;
}

std::string backgroundFile(int era) {
    if (era < 2)
        return "station/background_era_01.atf";
    return era < 4 ? "station/background_era_02.atf" : "station/background_era_03.atf";
}

} // namespace StationPictures
