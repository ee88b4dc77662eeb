/*
 * Picks the picture name of a track tile from its two sides, its state, the era and whether it
 * lies on water.
 */
#include "region/tracks/Rail.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

/// The track types in the order of their pictures' numbers: three straight ones, then six curves.
constexpr std::array PICTURED_TRACK_TYPES{Tile::trackType(0, 3), Tile::trackType(1, 4), Tile::trackType(2, 5),
                                          Tile::trackType(0, 4), Tile::trackType(2, 4), Tile::trackType(0, 2),
                                          Tile::trackType(1, 3), Tile::trackType(3, 5), Tile::trackType(1, 5)};

} // namespace

std::string Rail::spriteName(int state, int era) const {
    // The position in the table becomes the picture's number, so reordering the table would swap
    // pictures.
    const auto type = std::ranges::find(PICTURED_TRACK_TYPES, trackType(mIn, mOut));
    if (type == PICTURED_TRACK_TYPES.end())
        return {};
    const auto number = type - PICTURED_TRACK_TYPES.begin();
    if (state != TrackStates::STATE_LOCKED)
        return fmt::format("{}_000{}", mOnWater ? "bridge" : "rails", number);
    // Locked bridges share a picture between two eras: 0 and 1 give 1, 2 and 3 give 3.
    if (mOnWater)
        return fmt::format("bridge_000{}_0{}", number, era / 2 * 2 + 1);
    // Era 0 has no suffix, while era 1 gives "_E2".
    return era < 1 ? fmt::format("path_000{}", number) : fmt::format("path_000{}_E{}", number, era + 1);
}
