#include "content/maps/Maps.h"

#include "base/Text.h"
#include "content/imaging/Products.h"
#include "content/maps/MapGenerator.h"
#include "content/maps/MapPictures.h"
#include "content/maps/MapValidator.h"
#include "region/mapdata/MapData.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace content {

namespace {

constexpr const char* MAP_READER_CODE = "src/region/mapdata";
constexpr const char* NOISE_CODE = "tools/content/kit/Noise.h";
constexpr int CLOSE_UP_WIDTH = 2880;
constexpr int CLOSE_UP_HEIGHT = 1620;

std::string mapPath(const std::string& name) {
    return fmt::format("region/{0}/{0}.dat", name);
}

void writeMap(JobContext& job, const std::string& name, const maps::Scenario& scenario) {
    const std::string file = maps::writeMapFile(maps::generateMap(scenario));
    MapData map;
    map.read(file);
    if (const std::vector<std::string> faults = maps::findMapFaults(map); !faults.empty())
        throw std::runtime_error(join(faults, "\n"));
    job.write(Destination::ARCHIVE, mapPath(name), file);
}

/// A world's "townNamePackage" is the name of its scenario.
void writeCityNames(JobContext& job, const std::string& name, const maps::Scenario& scenario) {
    std::string rows;
    int number = 0;
    for (const maps::Scenario::City& city : scenario.cities)
        rows += fmt::format("IDS_CITY_NAME_{0:03}_{1}\t{2}\t{2}\n", ++number, name, city.name);
    job.write(Destination::PART, fmt::format("texts/cities-{}.tsv", name), rows);
}

void writeMapPictures(JobContext& job, const std::string& name) {
    MapData map;
    map.read(job.readProduct(Destination::ARCHIVE, mapPath(name)));
    const std::vector<Sprite> props = readSprites(job, "props");
    writePicture(job, fmt::format("region/{0}/{0}_minimap.atf", name), maps::paintOverview(map, props));

    std::vector<Sprite> sprites;
    for (const char* group : {"ground", "props", "cities", "factories"})
        std::ranges::move(readSprites(job, group), std::back_inserter(sprites));
    const Tile city = map.cities().front().tile();
    const Area area{city.getPosX() - CLOSE_UP_WIDTH / 2, city.getPosY() - CLOSE_UP_HEIGHT / 2, CLOSE_UP_WIDTH,
                    CLOSE_UP_HEIGHT};
    job.write(Destination::SHEET, fmt::format("landscape-{}.png", name),
              maps::paintCloseUp(map, sprites, area).toPng());
}

} // namespace

void planMaps(Plan& plan) {
    for (const std::string& sketch : plan.files("content/maps", ".json")) {
        const std::string name = std::filesystem::path(sketch).stem();
        plan.add({.name = "maps/" + name,
                  .inputs = {sketch, "content/tables/factories.json", MAP_READER_CODE, NOISE_CODE},
                  .run = [=](JobContext& job) { writeMap(job, name, maps::parseScenario(job.read(sketch))); }});
        plan.add({.name = "texts/cities-" + name, .inputs = {sketch}, .run = [=](JobContext& job) {
                      writeCityNames(job, name, maps::parseScenario(job.read(sketch)));
                  }});
        plan.add({.name = "overviews/" + name, .needs = {"maps/" + name, "world/props/"}, .run = [=](JobContext& job) {
                      writeMapPictures(job, name);
                  }});
    }
}

} // namespace content
