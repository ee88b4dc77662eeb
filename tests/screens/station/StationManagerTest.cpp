#include "screens/station/StationManager.h"
#include "base/Log.h"
#include "platform/display/Image.h"
#include "platform/display/Texture.h"
#include "platform/gpu/Bitmap.h"
#include "platform/loop/EventLoop.h"
#include "support/platform/TestArchive.h"
#include "system/UI/fxUI/FXImage.h"

#include <gtest/gtest.h>

TEST(StationManagerTest, AMissingPictureStepsDownAndAMissingBuildingEndsTheSequence) {
    const TestArchive archive;
    // Without a record, the construction yard would show its last picture, 12; only its third is there.
    const Bitmap pixels(3, 2, Pixel::fromArgb(0xFF336699));
    std::filesystem::create_directories(archive.folder() / "station");
    ASSERT_TRUE(pixels.savePng((archive.folder() / "station/01_building_yard_03.atf").string()));

    const auto manager = make<StationManager>("", nullptr);
    int ready = 0;
    const auto listener = make<RootObject>();
    listener->registerEventListener(manager, StationManager::BUILDING_IS_READY, {listener, [&] { ++ready; }});
    manager->initBuildings();
    EventLoop::instance()->settle();

    EXPECT_EQ(ready, 1);
    ASSERT_TRUE(manager->getBuilding(0));
    EXPECT_EQ(manager->getBuilding(0)->width(), 6);
    ASSERT_TRUE(manager->getBitmapData(0));
    EXPECT_EQ(manager->getBitmapData(0)->pixel(1, 1), Pixel::fromArgb(0xFF336699));
    // The maintenance hall has no picture at all, so the later slots get none.
    EXPECT_FALSE(manager->getBuilding(1));
    EXPECT_EQ(Log::takeErrors().size(), 1u);

    manager->dispose();
    EXPECT_FALSE(manager->getBuilding(0));
    listener->dispose();
}

TEST(StationManagerTest, TheNextStationTakesBackThePicturesOfTheLastUntilARestart) {
    const TestArchive archive;
    std::filesystem::create_directories(archive.folder() / "station");
    const std::string yard = (archive.folder() / "station/01_building_yard_12.atf").string();
    ASSERT_TRUE(Bitmap(3, 2, Pixel::fromArgb(0xFF336699)).savePng(yard));
    const auto open = [] {
        const auto manager = make<StationManager>("", nullptr);
        manager->initBuildings();
        EventLoop::instance()->settle();
        return manager;
    };

    const Ref<StationManager> first = open();
    const Ref<Texture> shown = first->getBuilding(0)->texture();
    first->dispose();
    EXPECT_FALSE(shown->isDisposed());
    // Read again, the file would now give another colour.
    ASSERT_TRUE(Bitmap(3, 2, Pixel::fromArgb(0xFF000000)).savePng(yard));
    const Ref<StationManager> second = open();
    EXPECT_EQ(second->getBuilding(0)->texture(), shown);
    EXPECT_EQ(second->getBitmapData(0)->pixel(1, 1), Pixel::fromArgb(0xFF336699));
    second->dispose();
    // The maintenance hall has no picture, which each opening reports.
    EXPECT_EQ(Log::takeErrors().size(), 2u);

    // A restart or a logout frees them, not only quitting the game.
    StationManager::forgetKeptPictures();
    EXPECT_TRUE(shown->isDisposed());
}

TEST(StationManagerTest, APictureOfAnotherLevelGoesToItsOwnSlotAndMovesItsContainerByTheOffsets) {
    const TestArchive archive;
    std::filesystem::create_directories(archive.folder() / "station");
    const auto save = [&](const char* file, uint32_t argb, int width) {
        ASSERT_TRUE(Bitmap(width, 2, Pixel::fromArgb(argb)).savePng((archive.folder() / "station" / file).string()));
    };
    save("01_building_yard_01.atf", 0xFFAA0000, 3);
    save("02_maintenance_01.atf", 0xFF00AA00, 4);
    save("02_maintenance_02.atf", 0xFF0000AA, 5);

    const auto manager = make<StationManager>("", [](int) { return 1; });
    const auto container = make<FXImage>();
    manager->initBuildings();
    // Asked for while the sequence still loads: whatever arrives first, each picture keeps to its building.
    manager->updateBuildingPic(1, container, 2, 1);
    EventLoop::instance()->settle();

    ASSERT_TRUE(manager->getBitmapData(0));
    EXPECT_EQ(manager->getBitmapData(0)->pixel(0, 0), Pixel::fromArgb(0xFFAA0000));
    EXPECT_EQ(container->width(), 10);
    // From the hall's first offset (122, 227) to its second (118, 199).
    EXPECT_EQ(container->x(), -4);
    EXPECT_EQ(container->y(), -28);
    // The engine house has no picture, which ends the sequence.
    EXPECT_EQ(Log::takeErrors().size(), 1u);

    manager->updateBuildingPic(1, container, 2, 1);
    EventLoop::instance()->settle();
    EXPECT_EQ(manager->getBitmapData(1)->pixel(0, 0), Pixel::fromArgb(0xFF0000AA));
    EXPECT_EQ(manager->getBitmapData(0)->pixel(0, 0), Pixel::fromArgb(0xFFAA0000));
    manager->dispose();
    StationManager::forgetKeptPictures();
}

TEST(StationManagerTest, PicturesPreparedAheadAreTheFirstOpeningsUntilARestart) {
    const TestArchive archive;
    std::filesystem::create_directories(archive.folder() / "station");
    const std::string yard = (archive.folder() / "station/01_building_yard_02.atf").string();
    ASSERT_TRUE(Bitmap(3, 2, Pixel::fromArgb(0xFF336699)).savePng(yard));
    const auto levelTwo = [](int) { return 2; };

    StationManager::preparePictures("", levelTwo);
    EventLoop::instance()->settle();
    // Read again, the file would now give another colour: the opening takes what was made ahead.
    ASSERT_TRUE(Bitmap(3, 2, Pixel::fromArgb(0xFF000000)).savePng(yard));
    const auto opening = make<StationManager>("", levelTwo);
    opening->initBuildings();
    EventLoop::instance()->settle();
    ASSERT_TRUE(opening->getBitmapData(0));
    EXPECT_EQ(opening->getBitmapData(0)->pixel(1, 1), Pixel::fromArgb(0xFF336699));
    const Ref<Texture> shown = opening->getBuilding(0)->texture();
    opening->dispose();
    // Every other building lacks its picture: each is reported by the preparation and by the opening, whose
    // sequence ends at the first.
    EXPECT_EQ(Log::takeErrors().size(), 11u);

    StationManager::forgetKeptPictures();
    EXPECT_TRUE(shown->isDisposed());
}

TEST(StationManagerTest, ThePicturesAreAddedInSlotOrderForTheLatestStartAlone) {
    const TestArchive archive;
    std::filesystem::create_directories(archive.folder() / "station");
    for (const char* file : {"01_building_yard_01.atf", "02_maintenance_01.atf", "03_trains_01.atf"})
        ASSERT_TRUE(Bitmap(3, 2, Pixel::fromArgb(0xFF336699)).savePng((archive.folder() / "station" / file).string()));
    const auto manager = make<StationManager>("", [](int) { return 1; });
    std::vector<int> placedAtEachReady;
    const auto listener = make<RootObject>();
    listener->registerEventListener(manager, StationManager::BUILDING_IS_READY,
                                    {listener, [&] {
                                         int placed = 0;
                                         while (manager->getBuilding(placed))
                                             ++placed;
                                         placedAtEachReady.push_back(placed);
                                     }});

    manager->initBuildings();
    // Started anew before anything arrived: what the first start reads is let go.
    manager->initBuildings();
    EventLoop::instance()->settle();
    EXPECT_EQ(placedAtEachReady, (std::vector<int>{1, 2, 3}));
    // The office has no picture, which each start reports.
    EXPECT_EQ(Log::takeErrors().size(), 2u);
    manager->dispose();
    listener->dispose();
    StationManager::forgetKeptPictures();
}
