/*
 * Generates maps from the sketches in the source folder, writes them as map files, reads those
 * back and looks for faults in what was read. Going through the file tests generator, writer,
 * reader and validator together. The damage tests start from a sound map, spoil one thing in a
 * copy and expect the validator to name it. Tutorial maps have their own generator, file form,
 * reader and rules, which must be used together.
 */
#include "content/maps/MapGenerator.h"

#include "content/maps/MapValidator.h"
#include "content/maps/TutorialMap.h"
#include "region/mapdata/MapData.h"
#include "region/mapdata/TutorialMapData.h"
#include "support/TestPaths.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

using namespace content::maps;

namespace {

MapContent generateScenario(const std::string& name) {
    std::ostringstream sketch;
    // A file that cannot be opened raises nothing here; the sketch is then empty and goes to the
    // parser like that.
    sketch << std::ifstream(sourceFolder() + "/content/maps/" + name + ".json").rdbuf();
    return generateMap(parseScenario(sketch.str()));
}

MapData writtenAndRead(const MapContent& content) {
    MapData map;
    map.read(writeMapFile(content));
    return map;
}

} // namespace

TEST(MapGenerator, EveryScenarioReadsBackPlayable) {
    for (const char* name : {"classic", "usa", "europe"}) {
        SCOPED_TRACE(name);
        const MapContent content = generateScenario(name);
        const MapData map = writtenAndRead(content);
        EXPECT_THAT(findMapFaults(map), testing::IsEmpty());
        EXPECT_EQ(map.cities().size(), 50u);
        EXPECT_EQ(map.factories().size(), 600u);
        // Props and connections are compared with the generated content, so a loss or a change of
        // order between writer and reader shows up.
        EXPECT_EQ(map.props().size(), content.props.size());
        EXPECT_EQ(map.connections().front().origin, content.connections.front().origin);
    }
}

TEST(MapGenerator, TheSameSketchGivesTheSameFile) {
    // Generates twice from scratch and compares the whole files, so anything that varies from run
    // to run, such as an unseeded random number, fails here.
    EXPECT_TRUE(writeMapFile(generateScenario("europe")) == writeMapFile(generateScenario("europe")));
}

TEST(MapValidator, NamesWhatIsWrong) {
    // Each entry pairs a part of the expected message with the damage that should cause it. The
    // damages work by position, for example on the first city or the last track, so they need a
    // map that has these entries.
    const std::pair<const char*, std::function<void(MapContent&)>> damages[] = {
        {"border", [](MapContent& map) { map.isWater[Tile(0, 9)] = false; }},
        {"in water", [](MapContent& map) { map.isWater[map.cities[0].tile()] = true; }},
        {"used twice", [](MapContent& map) { map.factories[1].factoryID = map.factories[0].factoryID; }},
        {"nearby", [](MapContent& map) { map.factories.erase(map.factories.begin(), map.factories.begin() + 50); }},
        {"too sharply", [](MapContent& map) { map.tracks[0].origin = (map.tracks[0].destination + 1) % 6; }},
        {"No track", [](MapContent& map) { map.tracks.pop_back(); }},
        {"listed twice", [](MapContent& map) { map.connections.push_back(map.connections[0]); }},
        {"no connection", [](MapContent& map) { map.connections.pop_back(); }},
        {"falls apart", [](MapContent& map) { map.connections.resize(100); }},
    };
    const MapContent sound = generateScenario("classic");
    for (const auto& [fault, damage] : damages) {
        // Every case gets a fresh copy, or the damages would pile up and a later case could pass
        // through an earlier fault.
        MapContent content = sound;
        damage(content);
        // Contains, not an exact list, because one damage may cause several faults: a city turned
        // to water, for instance, can upset more than one rule.
        EXPECT_THAT(findMapFaults(writtenAndRead(content)), testing::Contains(testing::HasSubstr(fault)));
    }
}

namespace {

MapContent tutorialContent() {
    std::ostringstream sketch;
    sketch << std::ifstream(sourceFolder() + "/content/maps/tutorial/tutorial.json").rdbuf();
    return generateTutorialMap(sketch.str());
}

std::vector<std::string> tutorialFaults(const MapContent& content) {
    TutorialMapData map;
    // The flag selects the tutorial form of the file, which TutorialMapData reads and MapData
    // refuses.
    map.read(writeMapFile(content, true));
    return findMapFaults(map, MapRules::TUTORIAL);
}

} // namespace

TEST(TutorialMap, TheSketchGivesTheSmallWorldOfTheLessons) {
    const MapContent content = tutorialContent();
    TutorialMapData map;
    map.read(writeMapFile(content, true));
    EXPECT_EQ(map.width(), 48);
    EXPECT_EQ(map.height(), 40);
    EXPECT_THAT(findMapFaults(map, MapRules::TUTORIAL), testing::IsEmpty());
    ASSERT_EQ(map.cities().size(), 1u);
    EXPECT_EQ(map.cities()[0].cityID, "27ec5913-8863-4f6e-8cda-dbbd27199430");
    const auto boards =
        std::ranges::find(map.factories(), "729e1860-cfdd-4c67-b796-55531dc8f11d", &FactoryMapData::factoryID);
    // Stops the test before the iterator is used, since a missing id gives end().
    ASSERT_NE(boards, map.factories().end());
    EXPECT_EQ(boards->resourceType, 5);
    EXPECT_FALSE(map.props().empty());
    // The game's reader takes the first number for the rows.
    MapData asGameMap;
    // Width and height differ here, 48 against 40, so a reader that takes the first for the rows
    // cannot make sense of the tiles.
    EXPECT_ANY_THROW(asGameMap.read(writeMapFile(content, true)));
}

TEST(TutorialMap, TheValidatorNamesWhatTheLessonsCannotDoWithout) {
    const std::pair<const char*, std::function<void(MapContent&)>> damages[] = {
        {"larger than", [](MapContent& map) { map.width = 49; }},
        {"not one",
         [](MapContent& map) {
             // The copy gets another place, id and name, so the second city is at fault for being
             // one too many and not for repeating the first.
             map.cities.push_back(map.cities[0]);
             map.cities.back().tileIndexX += 3;
             map.cities.back().cityID = "00000000-0000-4000-8000-000000000001";
             map.cities.back().lastCityNameId = 2;
         }},
        {"wood, coal, grain and boards", [](MapContent& map) { map.factories[1].resourceType = 3; }},
        {"listed twice", [](MapContent& map) { map.connections.push_back(map.connections[0]); }},
        {"connections, not 4", [](MapContent& map) { map.connections.pop_back(); }},
        {"crosses water", [](MapContent& map) { map.isWater[map.tracks.back().tile()] = true; }},
    };
    const MapContent sound = tutorialContent();
    for (const auto& [fault, damage] : damages) {
        SCOPED_TRACE(fault);
        MapContent content = sound;
        damage(content);
        EXPECT_THAT(tutorialFaults(content), testing::Contains(testing::HasSubstr(fault)));
    }
}
