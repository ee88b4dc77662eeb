#include "content/imaging/Atlas.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <optional>
#include <stdexcept>

namespace content {

namespace {

constexpr int SMALLEST_SHEET = 64;

/// Pixels that are stored once, and the corner of their cell in the sheet.
struct Tile {
    Image image;
    int x = 0;
    int y = 0;
};

struct AtlasEntry {
    std::size_t tile = 0;
    /// The whole picture, seen from the tile.
    Area frame;
};

int roundUp(int value, int step) {
    return (value + step - 1) / step * step;
}

/// Where a tile's own pixels begin within its cell.
int inset(const AtlasOptions& options) {
    return roundUp(options.border, options.alignment);
}

int cellLength(int length, const AtlasOptions& options) {
    return roundUp(inset(options) + length + options.border, options.alignment);
}

/// Puts the tiles, tallest first, on shelves of the given width. Gives the height used, or none when a tile is too
/// wide.
std::optional<int> shelve(std::vector<Tile>& tiles, int width, const AtlasOptions& options) {
    std::vector<std::size_t> order(tiles.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, std::greater{}, [&](std::size_t i) { return tiles[i].image.height(); });

    std::vector<Area> shelves;
    int height = 0;
    for (const std::size_t index : order) {
        Tile& tile = tiles[index];
        const int cellWidth = cellLength(tile.image.width(), options);
        if (cellWidth > width) {
            return std::nullopt;
        }
        auto shelf = std::ranges::find_if(shelves, [&](const Area& used) { return used.width + cellWidth <= width; });
        if (shelf == shelves.end()) {
            shelf = shelves.insert(shelf, {0, height, 0, cellLength(tile.image.height(), options)});
            height += shelf->height;
        }
        tile.x = shelf->width;
        tile.y = shelf->y;
        shelf->width += cellWidth;
    }
    return height;
}

/// Places the tiles on the narrowest sheet that is not taller than wide, and gives that sheet, still empty.
Image arrange(std::vector<Tile>& tiles, const AtlasOptions& options) {
    for (int width = SMALLEST_SHEET; width <= options.maxSize; width *= 2) {
        if (const auto height = shelve(tiles, width, options); height && *height <= width) {
            return Image(width, roundUp(std::max(*height, 1), SMALLEST_SHEET));
        }
    }
    throw std::runtime_error(fmt::format("the sprites don't fit on a sheet of {0} x {0}", options.maxSize));
}

void stamp(Image& sheet, const Tile& tile, const AtlasOptions& options) {
    const Image& image = tile.image;
    for (int y = -options.border; y < image.height() + options.border; ++y) {
        for (int x = -options.border; x < image.width() + options.border; ++x) {
            sheet.at(tile.x + inset(options) + x, tile.y + inset(options) + y) =
                image.at(std::clamp(x, 0, image.width() - 1), std::clamp(y, 0, image.height() - 1));
        }
    }
}

Area storedArea(const Image& image, bool trim) {
    const Area area = trim ? image.visibleArea() : Area{0, 0, image.width(), image.height()};
    return {area.x, area.y, std::max(area.width, 1), std::max(area.height, 1)};
}

std::string describe(const std::string& name, const Tile& tile, const Area& frame, const AtlasOptions& options) {
    std::string line =
        fmt::format(R"(  <SubTexture name="{}" x="{}" y="{}" width="{}" height="{}")", name, tile.x + inset(options),
                    tile.y + inset(options), tile.image.width(), tile.image.height());
    if (frame != Area{0, 0, tile.image.width(), tile.image.height()}) {
        line += fmt::format(R"( frameX="{}" frameY="{}" frameWidth="{}" frameHeight="{}")", frame.x, frame.y,
                            frame.width, frame.height);
    }
    // A sprite of one colour, to be tinted and stretched, may be drawn without reading its texels.
    const std::span<const Pixel> pixels = tile.image.pixels();
    if (const Pixel first = pixels.front();
        std::ranges::all_of(pixels, [&](const Pixel& pixel) { return pixel == first; })) {
        line += fmt::format(R"( color="#{:02x}{:02x}{:02x}{:02x}")", first.a, first.r, first.g, first.b);
    }
    // An opaque sprite, its border repeating its edge, hides what lies beneath it up to its last pixel.
    if (std::ranges::all_of(pixels, [](const Pixel& pixel) { return pixel.a == 255; }))
        line += R"( opaque="true")";
    return line + "/>\n";
}

} // namespace

Atlas packAtlas(const std::vector<Sprite>& sprites, const AtlasOptions& options) {
    std::vector<Tile> tiles;
    std::map<std::string, AtlasEntry> entries;
    for (const auto& [name, image] : sprites) {
        if (name.find_first_of("\"<&") != std::string::npos) {
            throw std::runtime_error(name + " is no name for a sprite");
        }
        const Area stored = storedArea(image, options.trim);
        Image pixels = image.cropped(stored);
        const auto index = static_cast<std::size_t>(std::ranges::find(tiles, pixels, &Tile::image) - tiles.begin());
        if (index == tiles.size()) {
            tiles.push_back({std::move(pixels)});
        }
        const AtlasEntry entry{index, {-stored.x, -stored.y, image.width(), image.height()}};
        if (!entries.try_emplace(name, entry).second) {
            throw std::runtime_error("two sprites are named " + name);
        }
    }

    Atlas atlas{arrange(tiles, options), "<TextureAtlas>\n"};
    for (const Tile& tile : tiles) {
        stamp(atlas.sheet, tile, options);
    }
    for (const auto& [name, entry] : entries) {
        atlas.description += describe(name, tiles[entry.tile], entry.frame, options);
    }
    atlas.description += "</TextureAtlas>\n";
    return atlas;
}

} // namespace content
