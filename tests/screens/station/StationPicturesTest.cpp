/*
 * Checks the lookups that turn a building slot and its level into a picture: first an art number,
 * then from it a file name and an offset, with separate lookups for the tracks and the ground. The
 * tests work on plain numbers and strings and need no running game. The last one reads real
 * content and looks in the layout library's XML for a picture name that the scene holds.
 */
#include "screens/station/StationPictures.h"
#include "enums/vestrel/BuildingTypes.h"
#include "platform/io/Archive.h"
#include "screens/station/StationScene.h"
#include "support/TestPaths.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

using namespace StationPictures;

TEST(StationPicturesTest, LevelsGiveTheArtOfTheirRun) {
    // These are slots counted from 0, not layout numbers: slot 2 belongs to the files numbered 03.
    constexpr int ENGINE_HOUSE = 2;
    constexpr int HOTEL = 8;
    constexpr int LOTTERY = 10;
    struct Case {
        int slot;
        int level;
        int art;
    };
    for (const Case& each : {Case{ENGINE_HOUSE, 1, 1}, Case{ENGINE_HOUSE, 6, 4}, Case{ENGINE_HOUSE, 17, 20},
                             Case{ENGINE_HOUSE, 25, 24}, Case{HOTEL, 9, 3}, Case{HOTEL, 11, 7},
                             // Beyond the row, and without a record, the last picture.
                             Case{HOTEL, 40, 12}, Case{HOTEL, -1, 12}, Case{LOTTERY, 2, 3}, Case{LOTTERY, 9, 8}})
        EXPECT_EQ(artNumber(each.slot, each.level), each.art) << each.slot << " at " << each.level;
}

TEST(StationPicturesTest, SlotsMapToTypesFilesAndLayoutNumbers) {
    EXPECT_EQ(slotOf(BuildingTypes::LOTTERY), 10);
    EXPECT_EQ(buildingType(6), BuildingTypes::STATION);
    // The round trip shows that no two of these types share a slot, since a shared one could give
    // back only one of them.
    for (int type = 0; type < NUM_SLOTS; ++type)
        EXPECT_EQ(buildingType(slotOf(type)), type);
    EXPECT_EQ(buildingType(11), -1);
    // The number 7 is left out of the layouts, so a layout number is not simply the slot plus 1.
    EXPECT_EQ(layoutNumber(5), 6);
    EXPECT_EQ(layoutNumber(6), 8);
    EXPECT_EQ(pictureFile(2, artNumber(2, 6)), "station/03_trains_04.atf");

    // A missing picture steps down to the one before, and no further than the first.
    EXPECT_EQ(lowerPictureFile("station/03_trains_20.atf"), "station/03_trains_19.atf");
    EXPECT_EQ(lowerPictureFile("station/03_trains_10.atf"), "station/03_trains_09.atf");
    EXPECT_EQ(lowerPictureFile("station/03_trains_01.atf"), std::nullopt);
}

TEST(StationPicturesTest, OffsetsMoveAPictureWithItsArt) {
    constexpr int HOTEL = 8;
    // From level 10 to 11 the hotel's art changes from 3 to 7; from 8 to 9 it stays.
    EXPECT_EQ(offset(HOTEL, artNumber(HOTEL, 11)) - offset(HOTEL, artNumber(HOTEL, 10)), (Point{-67, -158}));
    EXPECT_EQ(offset(HOTEL, artNumber(HOTEL, 9)) - offset(HOTEL, artNumber(HOTEL, 8)), (Point{0, 0}));
}

TEST(StationPicturesTest, TracksFollowTheStationAndTheGroundTheEra) {
    // Levels on both sides of a step pin it down: 8 and 9, 12 and 13, 16 and 17.
    for (const auto& [level, file] : {std::pair{8, "tracks_01"},
                                      {9, "tracks_02"},
                                      {12, "tracks_02"},
                                      {13, "tracks_03"},
                                      {16, "tracks_04"},
                                      {17, "tracks_05"},
                                      {30, "tracks_05"}})
        EXPECT_EQ(tracksFile(level), std::string("station/") + file + ".atf") << level;
    for (const auto& [era, file] : {std::pair{1, "01"}, {2, "02"}, {3, "02"}, {4, "03"}, {6, "03"}})
        EXPECT_EQ(backgroundFile(era), std::string("station/background_era_") + file + ".atf") << era;
}

TEST(StationPicturesTest, TheSceneNamesThePictureOfTheLibraryThatItsLayoutsUse) {
    Archive::mount(buildFolder() + "/content");
    const std::optional<std::string> library = Archive::read("UI/shared/LibraryStation.xml");
    // Unmounted before the assertion, which on failure would leave the test at once and keep the
    // content mounted for later tests.
    Archive::unmountAll();
    ASSERT_TRUE(library);
    EXPECT_NE(library->find(fmt::format(R"(file="{}")", StationScene::LIBRARY_PICTURE)), std::string::npos);
}
