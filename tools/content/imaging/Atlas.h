#pragma once

#include "content/imaging/Image.h"

#include <string>
#include <vector>

namespace content {

struct AtlasOptions {
    /// Stores only the visible part of each sprite and describes the rest by its frame.
    bool trim = false;
    /// How often a sprite's edge pixels are repeated round it, so that filtering never reads a neighbour.
    int border = 1;
    /// Positions are multiples of this, which keeps sprites apart in smaller mipmap levels.
    int alignment = 1;
    int maxSize = 4096;
};

/// A texture sheet and its description:
/// `<TextureAtlas><SubTexture name x y width height [frameX frameY frameWidth frameHeight]/></TextureAtlas>`.
/// A trimmed sprite's frame is its whole picture, seen from the stored part: frameX and frameY are 0 or less.
struct Atlas {
    Image sheet;
    std::string description;
};

/// Sprites with the same pixels share their place. Throws when a name is used twice or the sprites don't fit.
Atlas packAtlas(const std::vector<Sprite>& sprites, const AtlasOptions& options = {});

} // namespace content
