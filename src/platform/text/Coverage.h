#pragma once

#include <cstdint>
#include <vector>

struct TextFilter;

/// How much of each pixel a glyph covers, in rows from the top.
struct Coverage {
    int left = 0; ///< Of the first pixel, from the pen on the baseline.
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<uint8_t> alpha;

    /// A larger copy with the filter's blur and strength.
    Coverage blurred(const TextFilter& filter) const;
};
