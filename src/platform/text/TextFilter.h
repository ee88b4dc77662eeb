#pragma once

#include <cstdint>

/// A blurred, coloured copy of a text that is drawn beneath it. Lengths are in pixels of the text field.
struct TextFilter {
    uint32_t color = 0;
    double alpha = 1;
    double blur = 0;     ///< Width of the box blur.
    double strength = 1; ///< Multiplies the blurred copy: a high value turns a glow into a solid outline.
    int quality = 1;     ///< Number of blur passes.
    double distance = 0;
    double angle = 0; ///< Degrees, clockwise from the right.

    static constexpr TextFilter dropShadow(double distance, double angle, uint32_t color, double alpha, double blur,
                                           double strength = 1) {
        return {color, alpha, blur, strength, 1, distance, angle};
    }

    static constexpr TextFilter glow(uint32_t color, double alpha, double blur, double strength, int quality) {
        return {color, alpha, blur, strength, quality, 0, 0};
    }

    bool operator==(const TextFilter&) const = default;
};
