/*
 * Draws the station scene in layers (grounds, tracks, buildings), along with building icons and
 * the headquarters, and then puts the layers together again to show the whole. A building's
 * position comes from two sources that have to agree: markerOf derives the marker from the plot
 * declared with the model, and StationArt::IMG_OFFSET tells where the picture begins relative to
 * that marker. drawOverviews reads the finished pictures back, so it runs after the jobs that draw
 * them.
 */
#include "content/imaging/Products.h"
#include "content/kit/Renderer.h"
#include "content/world/ModelJobs.h"
#include "content/world/WorldArt.h"
#include "rules/StationArt.h"

#include <algorithm>
#include <fmt/format.h>
#include <map>
#include <stdexcept>

namespace content::world {
namespace {

// The table is compiled in, but jobs also name its file as an input, since their pictures depend
// on its offsets.
const std::string ART_TABLE = "src/rules/StationArt.h";
constexpr float STATION_HEADING = -20;
constexpr int ERA_BACKGROUNDS = 3;
constexpr int TRACK_STAGES = 5;
constexpr int HEADQUARTERS_STAGES = 15;

// The scene in design pixels, seen from the origin of its models.
constexpr Area SCENE = {-1024, -873, 2048, 1536};
const kit::Shot SCENE_SHOT = {.camera = {.scale = 3}, .supersampling = 2};
/// The game shows the pictures of buildings at twice their size.
constexpr int BUILDING_ZOOM = 2;
// Half the scene's scale, 1.5 instead of 3, so that a picture shown at twice its size fits the
// grounds again.
const kit::Shot BUILDING_SHOT = {.camera = {.scale = SCENE_SHOT.camera.scale / BUILDING_ZOOM}};
/// Early buildings are drawn larger than life, so that a finger can hit them.
constexpr float FIRST_STAGE_SCALE = 1.42f;
/// From a slot's marker to the middle of its plot, in design pixels; far enough for every picture's offset.
constexpr glm::ivec2 PLOT_FROM_MARKER = {520, 560};

struct Slot {
    const char* assembly;
    // Only numbers the icon; it differs from the slot's index.
    int buildingType;
};

// The index is the slot number used in IMG_OFFSET and the position in BUILDING_TEXTURES_TITLES, so
// the order must follow those tables.
constexpr std::array<Slot, 11> SLOTS = {{{"constructionYard", 3},
                                         {"maintenanceHall", 2},
                                         {"engineHouse", 0},
                                         {"bank", 4},
                                         {"laboratory", 6},
                                         {"licenceOffice", 5},
                                         {"stationBuilding", 1},
                                         {"mall", 9},
                                         {"hotel", 7},
                                         {"restaurant", 8},
                                         {"lottery", 10}}};

// Keeps the order of the table, and the position in the result serves as the stage.
std::vector<StationArt::Offset> stagesOf(size_t slot) {
    std::vector<StationArt::Offset> stages;
    std::ranges::copy_if(StationArt::IMG_OFFSET, std::back_inserter(stages),
                         [&](const auto& offset) { return offset.slot == int(slot); });
    return stages;
}

// drawBuilding writes its pictures under this name and composeStation looks them up by it.
std::string pictureName(const StationArt::Offset& offset) {
    return fmt::format("{}{:02}", StationArt::BUILDING_TEXTURES_TITLES[offset.slot], offset.art);
}

kit::Model staged(const kit::Library& library, std::string_view assembly, size_t stage) {
    return posed(library.build(assembly, {{"stage", stage}}), STATION_HEADING);
}

/// Where the scene's layout has to put a slot's marker.
glm::ivec2 markerOf(const kit::Library& library, const Slot& slot) {
    const glm::vec4 plot = {declared(library, slot.assembly, "plotX", 0), declared(library, slot.assembly, "plotY", 0),
                            0, 1};
    // The plot is turned by the same heading as the models in staged; otherwise the marker would
    // miss the building.
    const glm::ivec2 seen = glm::round(SCENE_SHOT.camera.projection() * glm::vec3(kit::turned(STATION_HEADING) * plot));
    // Changes from the origin of the models to the scene's top left corner. A plot at the origin
    // gives 1024 - 520 = 504 and 873 - 560 = 313.
    return seen - glm::ivec2(SCENE.x, SCENE.y) - PLOT_FROM_MARKER;
}

/// The picture begins at its offset, so that the building stands on the same plot at every stage.
Image buildingPicture(const kit::Model& model, const StationArt::Offset& offset) {
    // The offset counts from the marker, the model from its plot. An offset of 300, 200 lies at
    // -220, -360 from the plot and, at half size, at -110, -180.
    const glm::ivec2 corner = (glm::ivec2(offset.x, offset.y) - PLOT_FROM_MARKER) / BUILDING_ZOOM;
    // Only the body is tested, since a cut building would show. The full extent may still begin
    // farther out and is then drawn from a negative position.
    if (const Area body = kit::bodyExtent(model, BUILDING_SHOT.camera); body.x < corner.x || body.y < corner.y)
        throw std::runtime_error(pictureName(offset) + " reaches beyond its top left corner");
    const Area extent = kit::fullExtent(model, BUILDING_SHOT);
    // Reaches from the corner to the far end of the extent. With the corner at -110 and an extent
    // from -100 to 150, the picture is 260 wide and the rendering starts at 10.
    Image picture(extent.x + extent.width - corner.x, extent.y + extent.height - corner.y);
    picture.draw(kit::render(model, BUILDING_SHOT, extent), extent.x - corner.x, extent.y - corner.y);
    return picture;
}

void drawBuilding(JobContext& job, const kit::Library& library, size_t slot) {
    const std::vector<StationArt::Offset> stages = stagesOf(slot);
    for (size_t stage = 0; stage < stages.size(); ++stage) {
        // Shrinks evenly to life size at the last stage: of five stages the first gets 1.42, the
        // third 1.21 and the fifth 1. The division requires at least two stages per slot.
        const float scale = glm::mix(FIRST_STAGE_SCALE, 1.0f, float(stage) / float(stages.size() - 1));
        kit::Model model;
        model.append(staged(library, SLOTS[slot].assembly, stage), glm::mat3(scale));
        const Image picture = buildingPicture(model, stages[stage]);
        writePicture(job, fmt::format("station/{}.atf", pictureName(stages[stage])), picture);
        writeSprite(job, "station", {pictureName(stages[stage]), picture});
    }
}

void drawIcons(JobContext& job, const kit::Library& library) {
    constexpr glm::ivec2 ICON_SIZE = {128, 128};
    for (size_t slot = 0; slot < SLOTS.size(); ++slot) {
        // The middle stage stands for the building, the third of five for example, without the
        // enlargement that drawBuilding applies.
        kit::Model model = staged(library, SLOTS[slot].assembly, stagesOf(slot).size() / 2);
        model.decals.clear();
        writeSprite(job, "LibraryStation",
                    {fmt::format("Station/IcoStationGrounds{:02}", SLOTS[slot].buildingType),
                     kit::renderFitted(model, {.contactReach = 12}, ICON_SIZE, 4)});
    }
}

// One frame for all stages lets the building grow in place. The sprites join the group "station"
// and so appear on the sheet of buildings, though composeStation doesn't use them.
void drawHeadquarters(JobContext& job, const kit::Library& library) {
    constexpr Area FRAME = {-256, -288, 512, 384};
    for (int stage = 0; stage < HEADQUARTERS_STAGES; ++stage) {
        const Image picture = kit::render(staged(library, "headquarters", size_t(stage)),
                                          {.camera = {.scale = 2.4f}, .supersampling = 2}, FRAME);
        writePicture(job, fmt::format("images/ImgCorporationBuilding{:02}.png", stage + 1), picture);
        writeSprite(job, "station", {fmt::format("headquarters{:02}", stage + 1), picture});
    }
}

void drawTracks(JobContext& job, const kit::Library& library) {
    for (int stage = 0; stage < TRACK_STAGES; ++stage) {
        const kit::Model model = staged(library, "stationTracks", size_t(stage));
        const Area extent = kit::fullExtent(model, SCENE_SHOT);
        Image picture(SCENE.width, SCENE.height);
        // Renders only the rows that hold tracks, but at the scene's full width. The picture
        // itself has the size of the scene, so it can be laid over the grounds at 0, 0.
        picture.draw(kit::render(model, SCENE_SHOT, {SCENE.x, extent.y, SCENE.width, extent.height}), 0,
                     extent.y - SCENE.y);
        writePicture(job, fmt::format("station/tracks_{:02}.atf", stage + 1), picture);
    }
}

/// The scene as the game puts it together, at `progress` from 0 to 1 of everything's growth.
Image composeStation(const JobContext& job, const kit::Library& library, float progress) {
    const auto picture = [&](const std::string& name) {
        // Decodes a product named .atf as PNG, so this relies on writePicture storing it in that
        // form.
        return Image::fromPng(job.readProduct(Destination::ARCHIVE, fmt::format("station/{}.atf", name)));
    };
    // Progress 0 gives the first stage and 1 the last; 0.5 gives index 1 of three and 2 of five.
    // There must be at least one stage.
    const auto reached = [&](size_t stages) { return size_t(std::lround(progress * float(stages - 1))); };
    Image scene = picture(fmt::format("background_era_{:02}", reached(ERA_BACKGROUNDS) + 1));
    scene.draw(picture(fmt::format("tracks_{:02}", reached(TRACK_STAGES) + 1)), 0, 0);
    // Sorted by the marker's y, so plots farther back are drawn first and nearer buildings cover
    // them. A plain map would lose one of two slots at the same height.
    std::multimap<int, size_t> backToFront;
    for (size_t slot = 0; slot < SLOTS.size(); ++slot)
        backToFront.emplace(markerOf(library, SLOTS[slot]).y, slot);
    for (const auto& [depth, slot] : backToFront) {
        const StationArt::Offset offset = stagesOf(slot)[reached(stagesOf(slot).size())];
        const Image building = picture(pictureName(offset));
        // The marker already has PLOT_FROM_MARKER taken off, and buildingPicture takes it off the
        // offset, so the two cancel and the building lands on its plot.
        const glm::ivec2 corner = markerOf(library, SLOTS[slot]) + glm::ivec2(offset.x, offset.y);
        scene.draw(building.resized(building.width() * BUILDING_ZOOM, building.height() * BUILDING_ZOOM), corner.x,
                   corner.y);
    }
    return scene;
}

void drawOverviews(JobContext& job, const kit::Library& library) {
    const auto halved = [&](float progress) {
        return composeStation(job, library, progress).resized(SCENE.width / 2, SCENE.height / 2);
    };
    writePicture(job, "images/ImgBackgroundStation.atf", halved(0.5f));
    writeContactSheet(job, "station", {{"at first", halved(0)}, {"at last", halved(1)}},
                      {.cellWidth = SCENE.width / 2, .cellHeight = SCENE.height / 2, .columns = 2});
    writeContactSheet(job, "station-buildings", cropped(readSprites(job, "station")),
                      {.cellWidth = 170, .cellHeight = 130, .columns = 12, .ground = SHEET_MEADOW});
    // Lists the calculated markers as text, one slot per line, for comparison with the scene's
    // layout.
    std::string markers;
    for (size_t slot = 0; slot < SLOTS.size(); ++slot) {
        const glm::ivec2 marker = markerOf(library, SLOTS[slot]);
        markers += fmt::format("{} {} {}\n", StationArt::BUILDING_TEXTURES_TITLES[slot], marker.x, marker.y);
    }
    job.write(Destination::SHEET, "station-markers.txt", markers);
}

} // namespace

void planStation(Plan& plan) {
    const std::vector<std::string> buildings = {"station/buildings.model"}, grounds = {"station/grounds.model"};
    for (size_t era = 0; era < ERA_BACKGROUNDS; ++era) {
        addModelJob(plan, {.name = fmt::format("world/station/background{}", era + 1)}, grounds,
                    [era](JobContext& job, const kit::Library& library) {
                        writePicture(job, fmt::format("station/background_era_{:02}.atf", era + 1),
                                     kit::render(staged(library, "stationGrounds", era), SCENE_SHOT, SCENE));
                    });
    }
    addModelJob(plan, {.name = "world/station/tracks"}, {grounds.front(), "engines", "waggons.model"}, drawTracks);
    for (size_t slot = 0; slot < SLOTS.size(); ++slot) {
        addModelJob(plan, {.name = fmt::format("world/station/{}", SLOTS[slot].assembly), .inputs = {ART_TABLE}},
                    buildings,
                    [slot](JobContext& job, const kit::Library& library) { drawBuilding(job, library, slot); });
    }
    addModelJob(plan, {.name = "world/station/headquarters"}, buildings, drawHeadquarters);
    addModelJob(plan, {.name = "sprites/LibraryStation/buildings", .inputs = {ART_TABLE}}, buildings, drawIcons);
    // Waits for everything under "world/station/", which its own name avoids. The icons lie
    // outside that prefix, and the overviews don't read them.
    addModelJob(plan, {.name = "world/station-overviews", .needs = {"world/station/"}}, buildings, drawOverviews);
}

} // namespace content::world
