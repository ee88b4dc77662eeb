/*
 * Draws the ground tiles, ways and props of the map as single sprites, then packs them into
 * atlases of two sizes for each scenario. The drawing jobs leave their pictures in the groups
 * "ground" and "props", and packProps reads both groups back, so it can run only after them. The
 * sprite names are the link to whoever looks a picture up, such as the map preview, and have to
 * change in both places together.
 */
#include "content/imaging/Products.h"
#include "content/kit/Renderer.h"
#include "content/world/Ground.h"
#include "content/world/ModelJobs.h"
#include "content/world/Tracks.h"
#include "content/world/WorldArt.h"

#include <fmt/format.h>

namespace content::world {
namespace {

constexpr std::array SCENARIOS = {"classic", "usa", "europe"};
constexpr float WATER_UNDER_BRIDGES = -5;

/// A kind of way and the name of its nine pictures, round the digit of their shape.
struct Way {
    const char* assembly;
    double era;
    const char* prefix;
    const char* suffix;
};

// The suffix counts from one where the era counts from zero: era 1 of "highway" with shape 3
// becomes "path_0003_E2". Bridges have pictures for eras 0, 2 and 4 only.
constexpr std::array<Way, 11> WAYS = {{
    {"railway", 0, "rails_000", ""},
    {"railwayBridge", 0, "bridge_000", ""},
    {"highway", 0, "path_000", ""},
    {"highway", 1, "path_000", "_E2"},
    {"highway", 2, "path_000", "_E3"},
    {"highway", 3, "path_000", "_E4"},
    {"highway", 4, "path_000", "_E5"},
    {"highway", 5, "path_000", "_E6"},
    {"highwayBridge", 0, "bridge_000", "_01"},
    {"highwayBridge", 2, "bridge_000", "_03"},
    {"highwayBridge", 4, "bridge_000", "_05"},
}};

void drawGround(JobContext& job) {
    for (int variant = 1; variant <= GRASS_VARIANTS; ++variant)
        writeSprite(job, "ground", {fmt::format("hexa_gras{:02}", variant), grassTile(variant)});
    for (int variant = 1; variant <= WATER_VARIANTS; ++variant)
        writeSprite(job, "ground", {fmt::format("Water_Tiles/water{}", variant), waterTile(variant)});
    // Bit n stands for side n in the order of TILE_SIDES, and the name has '0' for land and '1'
    // for water: landBits 5 is "coast010111". Zero is left out, as a tile without land around it
    // has no shore. Adding 64 gives the second picture a seed that no first picture uses.
    for (int landBits = 1; landBits < 64; ++landBits) {
        std::array<bool, 6> isLand;
        std::string name = "coast";
        for (size_t side = 0; side < isLand.size(); ++side) {
            isLand[side] = landBits >> side & 1;
            name += isLand[side] ? '0' : '1';
        }
        writeSprite(job, "ground", {name, coastTile(isLand, landBits)});
        writeSprite(job, "ground", {name + "_01", coastTile(isLand, landBits + 64)});
    }
}

void drawWays(JobContext& job, const kit::Library& library) {
    std::vector<Sprite> sprites;
    for (const Way& way : WAYS) {
        const kit::Model straight = library.build(way.assembly, {{"era", way.era}});
        const float ground = std::string_view(way.assembly).ends_with("Bridge") ? WATER_UNDER_BRIDGES : 0;
        for (int shape = 0; shape < int(TRACK_SHAPES.size()); ++shape) {
            sprites.push_back(
                {fmt::format("{}{}{}", way.prefix, shape, way.suffix), trackTile(straight, shape, ground)});
            writeSprite(job, "ground", sprites.back());
        }
    }
    // One column for each shape puts each way on a row of its own.
    writeContactSheet(job, "tracks", sprites,
                      {.cellHeight = TILE_SIZE.y, .columns = int(TRACK_SHAPES.size()), .ground = SHEET_MEADOW});
}

/// Renders each "prop<id>"; one that declares `stages` changes with the eras and gets the pictures "<id>_2" and so on.
void drawProps(JobContext& job, const kit::Library& library) {
    constexpr std::string_view PREFIX = "prop";
    for (const std::string& assembly : library.names(PREFIX)) {
        // An assembly without `stages` gets one picture. With 3 stages, "prop12" gives "12",
        // "12_2" and "12_3", built for eras 0, 1 and 2.
        for (int stage = 0; stage < declared(library, assembly, "stages", 1); ++stage) {
            const std::string name = assembly.substr(PREFIX.size()) + (stage > 0 ? fmt::format("_{}", stage + 1) : "");
            writeSprite(job, "props", {name, kit::renderCentred(library.build(assembly, {{"era", stage}}))});
        }
    }
}

void packProps(JobContext& job) {
    std::vector<Sprite> sprites = readSprites(job, "props");
    // Comes before the ground sprites join the list, so the contact sheet shows props alone. The
    // cropping works on a copy and leaves the atlas sprites whole.
    writeContactSheet(job, "props", cropped(sprites),
                      {.cellWidth = 240, .cellHeight = 160, .columns = 8, .ground = SHEET_MEADOW});
    std::ranges::move(readSprites(job, "ground"), std::back_inserter(sprites));
    const Atlas big = packAtlas(sprites, {.trim = true, .border = 2});
    // Halves the images in place, so the big atlas has to be packed before this. Odd sizes round
    // down: 85 becomes 42.
    for (Sprite& sprite : sprites)
        sprite.image = sprite.image.resized(sprite.image.width() / 2, sprite.image.height() / 2);
    const Atlas small = packAtlas(sprites, {.trim = true, .border = 2});

    for (const auto& [size, atlas] : {std::pair{"big", &big}, std::pair{"small", &small}}) {
        const std::string sheet = atlas->sheet.toPng();
        for (const char* scenario : SCENARIOS) {
            // The sheet is PNG data under an .atf name. Its name has an underscore where the
            // description's has a space.
            job.write(Destination::ARCHIVE, fmt::format("region/{}/props_{}.atf", scenario, size), sheet);
            job.write(Destination::ARCHIVE, fmt::format("region/{}/props {}.xml", scenario, size), atlas->description);
        }
    }
}

} // namespace

void planLandscape(Plan& plan) {
    addDrawingJob(plan, "world/props/ground", drawGround);
    addModelJob(plan, {.name = "world/props/ways"}, {"ways.model"}, drawWays);
    addJobPerFile(plan, "world/props", "props", drawProps);
    // The three calls above give their jobs names that start with "world/props/", the need stated
    // here. The atlas job's own name, with its hyphen, does not.
    plan.add({.name = "world/props-atlas", .needs = {"world/props/"}, .run = packProps});
}

} // namespace content::world
