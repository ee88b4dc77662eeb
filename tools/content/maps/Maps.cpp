/*
 * Plans the jobs that turn map sketches into map files, lists of city names and overview pictures,
 * and holds the work each job does. A map is generated, written to bytes, read back through the
 * game's own reader and validated before it is stored, so a fault in the generator or the writer
 * stops the job. The overview is painted from the stored file and therefore needs the map's job to
 * come first.
 */
#include "content/maps/Maps.h"

#include "base/Text.h"
#include "content/imaging/Products.h"
#include "content/maps/MapGenerator.h"
#include "content/maps/MapValidator.h"
#include "content/maps/Overview.h"
#include "content/maps/TutorialMap.h"
#include "region/mapdata/MapData.h"
#include "region/mapdata/TutorialMapData.h"

#include <fmt/core.h>

#include <stdexcept>

namespace content {

namespace {

// The map jobs name this code among their inputs because their results depend on it as well as on
// the sketch.
constexpr const char* MAP_READER_CODE = "src/region/mapdata";
constexpr const char* NOISE_CODE = "tools/content/kit/Noise.h";
/// The tutorial's small world is drawn by hand, so it has a folder of its own beside the scenarios.
constexpr const char* TUTORIAL_SKETCH = "content/maps/tutorial/tutorial.json";
constexpr const char* TUTORIAL_MAP = "region/tutorial/tutorial.dat";

std::string mapPath(const std::string& name) {
    return fmt::format("region/{0}/{0}.dat", name);
}

void writeMap(JobContext& job, const std::string& name, const maps::Scenario& scenario) {
    const std::string file = maps::writeMapFile(maps::generateMap(scenario));
    MapData map;
    map.read(file);
    // All faults go into one exception, a line each, and the file is not written.
    if (const std::vector<std::string> faults = maps::findMapFaults(map); !faults.empty())
        throw std::runtime_error(join(faults, "\n"));
    job.write(Destination::ARCHIVE, mapPath(name), file);
}

/// A world's "townNamePackage" is the name of its scenario.
void writeCityNames(JobContext& job, const std::string& name, const maps::Scenario& scenario) {
    std::string rows;
    // Cities count from 1 in the order of the scenario, as in the map file, so the first gets the
    // key IDS_CITY_NAME_001_ followed by the scenario's name. Reordering the cities moves the
    // names.
    int number = 0;
    for (const maps::Scenario::City& city : scenario.cities)
        rows += fmt::format("IDS_CITY_NAME_{0:03}_{1}\t{2}\t{2}\n", ++number, name, city.name);
    job.write(Destination::PART, fmt::format("texts/cities-{}.tsv", name), rows);
}

void writeOverview(JobContext& job, const std::string& name) {
    MapData map;
    // Reads what the job "maps/" + name stored, under the same mapPath.
    map.read(job.readProduct(Destination::ARCHIVE, mapPath(name)));
    const std::vector<Sprite> props = readSprites(job, "props");
    const Image overview = maps::paintOverview(map, props);
    writePicture(job, fmt::format("region/{0}/{0}_minimap.atf", name), overview);
    // For a GPU whose textures end at 2048 pixels.
    writePicture(job, fmt::format("region/{0}/{0}_minimap_small.atf", name),
                 overview.resized(overview.width() / 2, overview.height() / 2));
}

// The tutorial's file has its width first, so it is read back as TutorialMapData and held to the
// rules for the tutorial.
void writeTutorialMap(JobContext& job) {
    const std::string file = maps::writeMapFile(maps::generateTutorialMap(job.read(TUTORIAL_SKETCH)), true);
    TutorialMapData map;
    map.read(file);
    if (const std::vector<std::string> faults = maps::findMapFaults(map, maps::MapRules::TUTORIAL); !faults.empty())
        throw std::runtime_error(join(faults, "\n"));
    job.write(Destination::ARCHIVE, TUTORIAL_MAP, file);
}

} // namespace

void planMaps(Plan& plan) {
    plan.add({.name = "maps/tutorial",
              .inputs = {TUTORIAL_SKETCH, MAP_READER_CODE, NOISE_CODE},
              .run = [](JobContext& job) { writeTutorialMap(job); }});
    for (const std::string& sketch : plan.files("content/maps", ".json")) {
        // This sketch lies below the same folder, but has its own job above and its own format,
        // which parseScenario is not used for.
        if (sketch == TUTORIAL_SKETCH)
            continue;
        // The file name without folder and ending: "content/maps/x.json" gives "x". It ties
        // together the job names, the paths and the city keys.
        const std::string name = std::filesystem::path(sketch).stem();
        // The jobs capture by value, so they hold their own copies of `sketch` and `name` after
        // the loop has moved on.
        plan.add({.name = "maps/" + name,
                  .inputs = {sketch, "content/tables/factories.json", MAP_READER_CODE, NOISE_CODE},
                  .run = [=](JobContext& job) { writeMap(job, name, maps::parseScenario(job.read(sketch))); }});
        plan.add({.name = "texts/cities-" + name, .inputs = {sketch}, .run = [=](JobContext& job) {
                      writeCityNames(job, name, maps::parseScenario(job.read(sketch)));
                  }});
        // Needs the stored map and the pictures of the props, both products of other jobs.
        plan.add({.name = "overviews/" + name, .needs = {"maps/" + name, "world/props/"}, .run = [=](JobContext& job) {
                      writeOverview(job, name);
                  }});
    }
}

} // namespace content
