/*
 * Paints the small picture of a whole map in three layers: ground, then roads, then props, each
 * over the last. Positions are worked out in map pixels or on the ground and shrunk by
 * OVERVIEW_REDUCTION only when drawn. The ground is coloured pixel by pixel from a blend of the
 * nearby tiles, which hides the hexagons. The picture's size comes from COLUMNS and ROWS, so the
 * map must have the full size.
 */
#include "content/maps/Overview.h"

#include "content/maps/Grid.h"
#include "region/mapdata/MapData.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <map>
#include <stdexcept>

namespace content::maps {

namespace {

/// Map pixels to a pixel of the overview: about one pixel of the stage at the smallest scale.
constexpr double OVERVIEW_REDUCTION = 7.5;

constexpr glm::dvec3 LUSH_MEADOW{0.49, 0.64, 0.30};
constexpr glm::dvec3 DRY_MEADOW{0.59, 0.69, 0.35};
constexpr glm::dvec3 BEACH{0.89, 0.82, 0.61};
constexpr glm::dvec3 SHALLOW_WATER{0.42, 0.76, 0.76};
constexpr glm::dvec3 OPEN_WATER{0.20, 0.53, 0.66};
constexpr glm::dvec3 DEEP_WATER{0.17, 0.47, 0.62};
// The last value is the opacity, so the ground shows through the roads.
constexpr Pixel ROAD{205, 190, 145, 150};

int reduced(int mapPixels) {
    return static_cast<int>(std::lround(mapPixels / OVERVIEW_REDUCTION));
}

/// What the colour of the ground is made from, blended smoothly between the tiles.
struct GroundSample {
    // The share of land around the place, from 0 to 1.
    double land = 0;
    // The blended distance in tiles, 0 where all tiles around are land.
    double stepsToLand = 0;
};

// Each tile's weight falls from 1 at its centre to 0 at REACH, and is squared to fade out gently.
// At the centre of a lone land tile, the six neighbours weigh about 0.06 each, so land is 1 /
// 1.36, or about 0.74. The nearest centre is always well within REACH, so the weights never add up
// to 0.
GroundSample sampleGround(const Grid<int>& stepsToLand, Point place) {
    constexpr double REACH = 1.15;
    const Tile centre = tileAt(place);
    GroundSample sum;
    double weights = 0;
    // Side -1 stands for the centre tile itself.
    for (int side = -1; side < Tile::SIDE_COUNT; ++side) {
        const Tile tile = side < 0 ? centre : centre.getNext(side);
        const Point offset = (groundOf(tile) - place) / REACH;
        const double nearness = std::max(1 - offset.x * offset.x - offset.y * offset.y, 0.0);
        // Tiles beyond the edge take the value of the nearest tile on the map, but keep their own
        // position for the weight.
        const int steps = stepsToLand[{std::clamp(tile.getX(), 0, COLUMNS - 1), std::clamp(tile.getY(), 0, ROWS - 1)}];
        sum.land += nearness * nearness * (steps == 0);
        sum.stepsToLand += nearness * nearness * steps;
        weights += nearness * nearness;
    }
    return {sum.land / weights, sum.stepsToLand / weights};
}

// The ranges overlap to leave a strip of beach: water gives way to land between 0.2 and 0.36,
// while beach turns to meadow between 0.3 and 0.48. At 0.36 the water is gone and the ground is
// still about three quarters beach.
glm::dvec3 groundColour(const GroundSample& ground, Point place) {
    const double patches = groundNoise(place, 7, 0);
    const glm::dvec3 meadow = glm::mix(LUSH_MEADOW, DRY_MEADOW, 0.5 + 0.6 * patches);
    const glm::dvec3 land = glm::mix(BEACH, meadow, glm::smoothstep(0.3, 0.48, ground.land));
    // The same noise shifts the depth by up to about a third, so the bands of water do not follow
    // the coast evenly.
    const double offshore = ground.stepsToLand * (1 + 0.35 * patches);
    const glm::dvec3 sea = glm::mix(OPEN_WATER, DEEP_WATER, glm::smoothstep(2.0, 12.0, offshore));
    const glm::dvec3 water = glm::mix(SHALLOW_WATER, sea, glm::smoothstep(0.6, 1.2, offshore));
    return glm::mix(water, land, glm::smoothstep(0.2, 0.36, ground.land));
}

Image paintGround(const MapData& map) {
    Grid<bool> water;
    for (const Tile tile : allTiles())
        water[tile] = map.getTerrainType(tile.getX(), tile.getY()) == Region2DProperties::TERRAIN_TYPE_WATER;
    // Counts steps to the nearest tile that is not water, so land itself has 0, which sampleGround
    // relies on to tell land from sea.
    const Grid<int> stepsToLand = stepsTo(water, false);

    Image image(reduced(COLUMNS * Tile::TILE_WIDTH), reduced(ROWS * Tile::ROW_SPACING));
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // The half pixel samples the middle of each pixel rather than its corner.
            const Point place = groundOf(Point{x + 0.5, y + 0.5} * OVERVIEW_REDUCTION);
            const glm::u8vec3 colour(groundColour(sampleGround(stepsToLand, place), place) * 255.0);
            image.at(x, y) = {colour.r, colour.g, colour.b, 255};
        }
    }
    return image;
}

/// A soft dot of road; dots that overlap do not add up.
void dabRoad(Image& roads, Point centre) {
    constexpr double RADIUS = 1.25;
    for (int y = std::max(int(centre.y - RADIUS), 0); y < std::min<double>(centre.y + RADIUS, roads.height()); ++y) {
        for (int x = std::max(int(centre.x - RADIUS), 0); x < std::min<double>(centre.x + RADIUS, roads.width()); ++x) {
            // Full within 0.25 pixels of the centre, then fading to nothing at 1.25.
            const double cover = std::clamp(RADIUS - distance({x + 0.5, y + 0.5}, centre), 0.0, 1.0);
            // Keeps the stronger of the old and new opacity, so the many dabs along a track never
            // exceed that of ROAD.
            const uint8_t alpha = std::max(roads.at(x, y).a, uint8_t(ROAD.a * cover));
            roads.at(x, y) = {ROAD.r, ROAD.g, ROAD.b, alpha};
        }
    }
}

void paintRoads(Image& image, const MapData& map) {
    constexpr int STEPS = 40;
    // A layer of its own, drawn onto the ground once, so the translucent road is blended a single
    // time however often its dabs overlap.
    Image roads(image.width(), image.height());
    for (const auto& [index, track] : map.tracks()) {
        const Tile tile = track.tile();
        for (int step = 0; step <= STEPS; ++step) {
            const double t = static_cast<double>(step) / STEPS;
            // A quadratic curve from edge to edge, with the tile's centre as its control point.
            // Halfway, the weights are 0.25, 0.5 and 0.25. At both ends the curve points along the
            // line to the centre, so it meets the next tile's track without a kink.
            const Point point = tile.getEdge(track.origin) * ((1 - t) * (1 - t)) + tile.getPos() * (2 * t * (1 - t)) +
                                tile.getEdge(track.destination) * (t * t);
            dabRoad(roads, point / OVERVIEW_REDUCTION);
        }
    }
    image.draw(roads, 0, 0);
}

void paintProps(Image& image, const MapData& map, const std::vector<Sprite>& props) {
    std::map<std::string, Image> miniatures;
    // Each picture is shrunk once, not for each prop that uses it, and keeps at least one pixel
    // each way so that tiny ones do not vanish.
    for (const auto& [name, picture] : props)
        miniatures[name] =
            picture.resized(std::max(reduced(picture.width()), 1), std::max(reduced(picture.height()), 1));
    for (const PropMapData& prop : map.props()) {
        // Pictures are named by the number of the prop's type.
        const auto found = miniatures.find(std::to_string(prop.type));
        if (found == miniatures.end())
            throw std::runtime_error("There is no picture for the prop " + std::to_string(prop.type));
        const Image& miniature = found->second;
        // Despite their names, these two fields are used as map pixels. Half a tile leads to the
        // middle of the prop's place, and half the miniature is taken off to centre the picture
        // there.
        image.draw(miniature, reduced(prop.tileIndexX + Tile::TILE_WIDTH / 2) - miniature.width() / 2,
                   reduced(prop.tileIndexY + Tile::TILE_HEIGHT / 2) - miniature.height() / 2);
    }
}

} // namespace

Image paintOverview(const MapData& map, const std::vector<Sprite>& props) {
    Image image = paintGround(map);
    paintRoads(image, map);
    paintProps(image, map, props);
    return image;
}

} // namespace content::maps
