#pragma once

#include <cstdint>

/// How drawn colours meet what is already there. All but `STRAIGHT_ALPHA` expect premultiplied colours.
enum class BlendMode : uint8_t {
    AUTO,           ///< A display object takes its parent's mode; elsewhere the same as `NORMAL`.
    NORMAL,         ///< Over.
    NONE,           ///< Replaces, alpha included.
    ADD,            ///< Brightens.
    ERASE,          ///< Removes the target where the source is opaque.
    MASK,           ///< Keeps the target only where the source is opaque.
    STRAIGHT_ALPHA, ///< Over, for programs whose output is not premultiplied.
};
