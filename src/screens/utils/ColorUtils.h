/*
 * Holds compile-time constants: colours written as 0xRRGGBB without an alpha byte, and the names
 * of two clock sprites. COLOR_RED is taken from the palette, so it follows a change there.
 */
#pragma once

#include "base/Palette.h"

#include <cstdint>

/// The status colours and clock pictures that screens share.
struct ColorUtils final {
    static constexpr std::uint32_t COLOR_GREEN = 0x4EB265;
    static constexpr std::uint32_t COLOR_RED = palette::RED;
    static constexpr std::uint32_t COLOR_ORANGE = 0xF1932D;
    static constexpr std::uint32_t COLOR_BLACK = 0x000000;
    static constexpr std::uint32_t COLOR_YELLOW = 0xFFF82E;
    static constexpr const char* RED_SKIN_TIMER = "SpriteUIClockDynamic";
    static constexpr const char* GREEN_SKIN_TIMER = "SpriteUIClockActiveCompetition";
};
