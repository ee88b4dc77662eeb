#include "content/imaging/Products.h"
#include "content/kit/Gltf.h"
#include "content/kit/Renderer.h"
#include "content/world/ModelJobs.h"
#include "content/world/WorldArt.h"
#include "rules/WaggonArt.h"

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace content::world {
namespace {

constexpr std::string_view LIBRARY = "LibraryTrains";
constexpr glm::ivec2 PORTRAIT_SIZE = {512, 256};
constexpr glm::ivec2 ICON_SIZE = {192, 96};
constexpr int PORTRAIT_MARGIN = 12;
constexpr float PORTRAIT_HEADING = -36;
const kit::Shot PORTRAIT = {
    .camera = {.elevation = 13, .scale = 4, .stretch = 1}, .sun = {-0.12f, -0.62f, 0.77f}, .contactReach = 15};

/// The game shrinks every model by this factor.
constexpr float GAME_SCALE = 0.735f;
/// The game leaves a wide gap behind the engine of a passenger train, which this shift narrows.
constexpr float PASSENGER_ENGINE_SETBACK = 5;
/// The game's table of the engines' chimneys is compiled in, so it cannot be a product; it is compared with the models
/// instead.
const std::string CHIMNEY_TABLE = "content/tables/engine_chimneys.json";

// From the kit's axes to those of the files. Engines and cars stand on z and head along -y, waggons stand on y and
// head along z.
const glm::mat3 ENGINE_AXES = {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}};
const glm::mat3 WAGGON_AXES = {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}};

struct WaggonKind {
    const char* name;
    const char* bodyMesh;
    const char* loadMesh;
};

constexpr std::array<WaggonKind, 5> WAGGONS = {{
    {"open", "open_body_geom", "open_res_geom"},
    {"long", "longstuff__geom", "longstuff0_geom"},
    {"rolls", "rolls_body_geom", "rolls_res_geom"},
    {"tank", "tank_body_geom", "tank_res_geom"},
    {"bales", "bales_body_geom", "bales_res_geom"},
}};

/// Where the game puts a vehicle's place on the track, along the model's length.
float middleOf(const kit::Model& model, float setback) {
    const Area body = kit::bodyExtent(model, {});
    return float(body.x) + float(body.width) / 2 + setback;
}

/// The model with its middle at `-setback` along the track, as its file holds it.
kit::Model forGame(const kit::Model& model, const glm::mat3& axes, float setback = 0) {
    const float middle = middleOf(model, 0);
    kit::Model placed;
    placed.append(model, glm::translate(glm::mat4(axes / GAME_SCALE), {-middle - setback, 0, 0}));
    return placed;
}

void writeModels(JobContext& job, const std::string& stem, const std::vector<kit::NamedModel>& models) {
    const kit::ExportedModels exported = kit::exportModels(models);
    job.write(Destination::ARCHIVE, stem + ".awd", exported.file);
    writePicture(job, stem + "_d.atf", exported.diffuse);
    writePicture(job, stem + "_n.atf", exported.normals);
}

/// Shows a model of the game as the map does, at twice the size.
void writeMapView(JobContext& job, const std::string& name, const kit::Model& model) {
    const Image view = kit::renderCentred(asOnMap(model), {.camera = {.scale = 2}, .supersampling = 2});
    writeSprite(job, "vehicles", {fmt::format("{} ({})", name, model.triangles.size()), view});
}

kit::Model writeVehicle(JobContext& job, const kit::Library& library, const std::string& assembly,
                        const std::string& name, float setback) {
    kit::Model model = library.build(assembly, {}, kit::Detail::COARSE);
    const char era = name.at(1);
    writeModels(job, fmt::format("trains/{}/{}", era, name), {{name, forGame(model, ENGINE_AXES, setback)}});
    writeMapView(job, name, model);
    return model;
}

/// The highest chimney's mouth of an engine that has one: how far it stands before the engine's place on the track,
/// and how many map pixels above the rails it shows.
void writeChimney(JobContext& job, const std::string& id, const kit::Model& engine, float setback) {
    if (engine.smoke.empty())
        return;
    const glm::vec3 mouth = *std::ranges::max_element(engine.smoke, {}, [](const glm::vec3& mouth) { return mouth.z; });
    const float rise = -(kit::Camera().projection() * glm::vec3(0, 0, mouth.z)).y;
    job.write(Destination::PART, "chimneys/" + id,
              fmt::format(R"(  "{}": [{:.1f}, {:.1f}])", id, mouth.x - middleOf(engine, setback), rise));
}

void drawEngines(JobContext& job, const kit::Library& library) {
    constexpr std::string_view ENGINE = "engine", CAR = "car";
    for (const std::string& assembly : library.names(ENGINE)) {
        const std::string id = assembly.substr(ENGINE.size());
        const std::vector<std::string> cars = library.names(fmt::format("{}{}_", CAR, id));
        const float setback = cars.empty() ? 0 : PASSENGER_ENGINE_SETBACK;
        const kit::Model engine = writeVehicle(job, library, assembly, cars.empty() ? id : id + "_0", setback);
        writeChimney(job, id, engine, setback);
        for (const std::string& car : cars)
            writeVehicle(job, library, car, car.substr(CAR.size()), 0);

        const kit::Model model = posed(library.build(assembly), PORTRAIT_HEADING);
        const Image portrait = kit::renderFitted(model, PORTRAIT, PORTRAIT_SIZE, PORTRAIT_MARGIN);
        writePicture(job, fmt::format("trains/256/{}.atf", id), portrait);
        writeSprite(job, "portraits", {id, portrait});
        writeSprite(job, LIBRARY, {"Trains/" + id, portrait.resized(ICON_SIZE.x, ICON_SIZE.y)});
    }
}

void drawCoupling(JobContext& job, const kit::Library& library) {
    kit::Shot shot = PORTRAIT;
    shot.camera.elevation = 34;
    const Image picture =
        kit::renderFitted(posed(library.build("coupling"), -18), shot, {512, 512}, 3 * PORTRAIT_MARGIN);
    writeSprite(job, LIBRARY, {"Trains/ImgCoupling-512", picture});
    writeSprite(job, LIBRARY, {"Trains/ImgCoupling-96", picture.resized(96, 96)});
    writeSprite(job, "portraits", {"coupling", picture});
}

void writeWaggons(JobContext& job, const kit::Library& library) {
    for (const WaggonKind& kind : WAGGONS) {
        kit::Model body = library.build(fmt::format("{}Body", kind.name), {}, kit::Detail::COARSE);
        const kit::Model load = library.build(fmt::format("{}Load", kind.name), {}, kit::Detail::COARSE);
        writeModels(job, fmt::format("trains/waggons/{}", kind.name),
                    {{kind.bodyMesh, forGame(body, WAGGON_AXES)}, {kind.loadMesh, forGame(load, WAGGON_AXES)}});
        body.append(load);
        writeMapView(job, kind.name, body);
    }
}

/// A shade of the colour, for the alternate pieces of a load.
double shaded(std::uint32_t color) {
    constexpr double SHADE = 0.86;
    std::uint32_t shade = 0;
    for (const int shift : {0, 8, 16})
        shade |= std::uint32_t(((color >> shift) & 0xFF) * SHADE) << shift;
    return shade;
}

/// The depot's picture of each good's waggon, loaded, as the map shows it.
void drawWaggonPictures(JobContext& job, const kit::Library& library) {
    for (int good = ResourceIDs::COAL; good < ResourceIDs::PASSENGERS; ++good) {
        const std::string kind = WaggonArt::isLongLoad(good) ? "long" : "open";
        const std::uint32_t color = WaggonArt::loadColor(good);
        kit::Model model = library.build(kind + "Body");
        model.append(library.build(kind + "Load", {{"Cargo", color}, {"CargoShade", shaded(color)}}));
        const Image picture = kit::renderFitted(posed(model, PORTRAIT_HEADING), PORTRAIT, ICON_SIZE, PORTRAIT_MARGIN);
        writeSprite(job, LIBRARY, {fmt::format("Waggons/Waggon{:02}", good), picture});
    }
}

void checkChimneys(JobContext& job) {
    checkMeasuredTable(job, "chimneys/", "engine_chimneys.json", CHIMNEY_TABLE);
}

void writeSheets(JobContext& job) {
    writeContactSheet(job, "engines", readSprites(job, "portraits"),
                      {.cellWidth = 288, .cellHeight = 144, .columns = 7});
    writeContactSheet(job, "vehicles", cropped(readSprites(job, "vehicles")),
                      {.cellWidth = 180, .cellHeight = 110, .ground = SHEET_MEADOW});
}

} // namespace

void planTrains(Plan& plan) {
    const std::string family = fmt::format("sprites/{}/engines", LIBRARY);
    addJobPerFile(plan, family, "engines", drawEngines);
    addModelJob(plan, {.name = family + "/coupling"}, {"coupling.model"}, drawCoupling);
    addModelJob(plan, {.name = "world/waggons"}, {"waggons.model"}, writeWaggons);
    addModelJob(plan, {.name = fmt::format("sprites/{}/waggons", LIBRARY)}, {"waggons.model"}, drawWaggonPictures);
    plan.add({.name = "world/train-sheets", .needs = {family + "/", "world/waggons"}, .run = writeSheets});
    plan.add(
        {.name = "world/engine-chimneys", .inputs = {CHIMNEY_TABLE}, .needs = {family + "/"}, .run = checkChimneys});
}

} // namespace content::world
