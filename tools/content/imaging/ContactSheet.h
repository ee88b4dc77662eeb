#pragma once

#include "content/imaging/Image.h"

#include <vector>

namespace content {

struct ContactSheetOptions {
    /// Larger sprites are shrunk to fit a cell.
    int cellWidth = 128;
    int cellHeight = 128;
    int columns = 10;
    Pixel ground = Pixel::opaque(0xF6F0E1);
};

/// Lays sprites out in a grid, each above its name, to be checked by eye.
Image makeContactSheet(const std::vector<Sprite>& sprites, const ContactSheetOptions& options = {});

} // namespace content
