/*
 * Paints a view of the classic map from the finished sprites and writes it as a sheet. drawPreview
 * reads the map data, MapPreview loads the sprites by name and centres the view on the city that
 * finestView picks, and draw lays the layers from water up to cities. Names are put together here
 * by the same rules as in the drawing jobs, so a picture that was renamed or not drawn shows up as
 * an exception.
 */
#include "content/imaging/Products.h"
#include "content/kit/Noise.h"
#include "content/world/Ground.h"
#include "content/world/Tracks.h"
#include "content/world/WorldArt.h"
#include "region/mapdata/MapData.h"
#include "region/mapdata/Tile.h"

#include <algorithm>
#include <fmt/format.h>
#include <map>

namespace content::world {
namespace {

constexpr glm::ivec2 VIEW_SIZE = {1920, 1200};
constexpr int WATER = 1;
constexpr int RAILS_REACH = 520;

glm::ivec2 centreOf(const Tile& tile) {
    return {tile.getPosX(), tile.getPosY()};
}

/// The city with the most bridges in sight.
Tile finestView(const MapData& map) {
    // Counts the tracks on water less than 960 pixels to the side and 600 up or down from the
    // city. On a tie the first city wins. The map needs at least one city, since the result is
    // dereferenced.
    const auto bridgesNear = [&](const CityMapData& city) {
        return std::ranges::count_if(map.tracks(), [&](const auto& entry) {
            const Tile track = entry.second.tile();
            const glm::ivec2 offset = glm::abs(centreOf(track) - centreOf(city.tile()));
            return map.getTerrainType(track.getX(), track.getY()) == WATER &&
                   glm::all(glm::lessThan(offset, VIEW_SIZE / 2));
        });
    };
    return std::ranges::max_element(map.cities(), {}, bridgesNear)->tile();
}

/// Puts a piece of a map together as the game does, to show whether the pictures fit.
class MapPreview {
public:
    MapPreview(const JobContext& job, const MapData& map) : mMap(map), mMiddle(centreOf(finestView(map))) {
        for (const char* group : {"ground", "props", "factories", "cities"})
            for (Sprite& sprite : readSprites(job, group))
                mSprites.emplace(sprite.name, std::move(sprite.image));
    }

    Image draw() {
        // Water is laid out from the corner of the view, not by map tiles. Eleven columns of 180
        // cover the 1920 pixels, the last one running over the edge.
        for (int y = 0; y < VIEW_SIZE.y; y += WATER_SIZE.y)
            for (int x = 0; x < VIEW_SIZE.x; x += WATER_SIZE.x)
                mImage.draw(mSprites.at(fmt::format("Water_Tiles/water{}", variant(x, y, WATER_VARIANTS))), x, y);
        for (int column = 0; column < mMap.width(); ++column)
            for (int row = 0; row < mMap.height(); ++row)
                drawGround({column, row});
        // A prop's position is the upper left corner of its tile, so half a tile, 60 by 40, leads
        // to the centre.
        for (const PropMapData& prop : mMap.props())
            put(std::to_string(prop.type), glm::ivec2(prop.tileIndexX, prop.tileIndexY) + TILE_SIZE / 2);
        for (const auto& [index, track] : mMap.tracks())
            drawTrack(track);
        for (const FactoryMapData& factory : mMap.factories())
            put(fmt::format("Fac{:03}", factory.resourceType), centreOf(factory.tile()));
        for (const CityMapData& city : mMap.cities())
            put("city05", centreOf(city.tile()));
        return mImage;
    }

private:
    // The hash depends on the position alone, so a place keeps its variant from run to run. A hash
    // of 0.5 with 31 variants gives 1 + 15 = 16.
    static int variant(int x, int y, int count) { return 1 + int(kit::hash(x, y) * float(count)); }

    void put(const std::string& name, glm::ivec2 centre) {
        const Image& sprite = mSprites.at(name);
        // A sprite of 120 by 80 at mMiddle gets its corner at 900, 560. The check below allows
        // twice the distance to the edge, so that a large sprite centred outside can still reach
        // into view.
        const glm::ivec2 corner = centre - mMiddle + (VIEW_SIZE - glm::ivec2(sprite.width(), sprite.height())) / 2;
        if (glm::all(glm::lessThan(glm::abs(centre - mMiddle), VIEW_SIZE)))
            mImage.draw(sprite, corner.x, corner.y);
    }

    bool isWater(const Tile& tile) const { return mMap.getTerrainType(tile.getX(), tile.getY()) == WATER; }

    void drawGround(const Tile& tile) {
        if (!isWater(tile))
            return put(fmt::format("hexa_gras{:02}", variant(tile.getX(), tile.getY(), GRASS_VARIANTS)),
                       centreOf(tile));
        std::string name = "coast";
        for (int side = 0; side < Tile::SIDE_COUNT; ++side)
            name += isWater(tile.getNext(side)) ? '1' : '0';
        // A tile with water on all sides asks for "coast111111", which is not drawn, and the water
        // laid earlier stays visible.
        if (mSprites.contains(name))
            put(variant(tile.getX(), tile.getY(), 2) == 1 ? name : name + "_01", centreOf(tile));
    }

    void drawTrack(const TrackMapData& track) {
        // Sorting the sides makes the direction of travel irrelevant: 4 to 1 is looked up as (1,
        // 4). A pair not in TRACK_SHAPES yields the index past its end, and put throws for want of
        // a picture.
        const std::pair<int, int> sides = std::minmax(track.origin, track.destination);
        const auto shape = std::ranges::find(TRACK_SHAPES, sides) - TRACK_SHAPES.begin();
        const Tile tile = track.tile();
        // Tracks near the middle are shown as railway and those beyond as highway, so one view
        // tests both sets.
        if (glm::length(glm::vec2(centreOf(tile) - mMiddle)) < RAILS_REACH)
            put(fmt::format("{}_000{}", isWater(tile) ? "bridge" : "rails", shape), centreOf(tile));
        else
            put(isWater(tile) ? fmt::format("bridge_000{}_01", shape) : fmt::format("path_000{}", shape),
                centreOf(tile));
    }

    const MapData& mMap;
    glm::ivec2 mMiddle;
    std::map<std::string, Image> mSprites;
    Image mImage{VIEW_SIZE.x, VIEW_SIZE.y};
};

void drawPreview(JobContext& job) {
    MapData map;
    map.read(job.readProduct(Destination::ARCHIVE, "region/classic/classic.dat"));
    job.write(Destination::SHEET, "landscape.png", MapPreview(job, map).draw().toPng());
}

} // namespace

void planPreview(Plan& plan) {
    // Needs the jobs that draw single sprites, not the atlas, because the groups are read sprite
    // by sprite.
    plan.add({.name = "world/preview",
              .needs = {"maps/classic", "world/props/", "world/factories/", "world/cities"},
              .run = drawPreview});
}

} // namespace content::world
