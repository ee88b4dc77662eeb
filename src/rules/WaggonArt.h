#pragma once

#include "enums/vestrel/ResourceIDs.h"

#include <cstdint>

/// How a waggon of each good looks, on the map and in the depot's pictures, which the content build draws.
namespace WaggonArt {

/// The tint of each good's load, by good id; 0 is no good.
inline constexpr std::uint32_t LOAD_COLOR[] = {
    0x000000, 0x000000, 0xEED65D, 0xA4A4A4, 0x61380B, 0xDBA901, 0x848484, 0xD8D8D8, 0xF2E2E2, 0xE6E0F8,
    0xF5A9A9, 0xE6E6E6, 0xBDBDBD, 0xD8D8D8, 0x61380B, 0xB18904, 0xF2F2F2, 0xB43104, 0xF3E2A9, 0xDF3A01,
    0xBDBDBD, 0x610B0B, 0xA9D0F5, 0xFE642E, 0xDBA901, 0xF3E2A9, 0xCEF6F5, 0xD8D8D8, 0x0174DF, 0x04B404,
    0x5C5C5C, 0xF2F5A9, 0xFF8FBE, 0x0040FF, 0xBDBDBD, 0xDF7401, 0x393B0B, 0xF7819F, 0xD8D8D8, 0xF5F6CE,
    0xBDBDBD, 0x9C2801, 0x086A87, 0x04B486, 0x045FB4, 0x4B8A08, 0x58D3F7, 0xCEF6D8, 0xF6CEE3,
};

inline constexpr std::uint32_t loadColor(int good) {
    return good > 0 && good < ResourceIDs::PASSENGERS ? LOAD_COLOR[good] : 0;
}

/// Timber lies on long flat waggons; everything else travels in open ones.
inline constexpr bool isLongLoad(int good) {
    return good == ResourceIDs::WOOD || good == ResourceIDs::BOARDS;
}

} // namespace WaggonArt
