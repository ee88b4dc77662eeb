#include "screens/station/StationManager.h"
#include "base/Log.h"
#include "platform/display/Image.h"
#include "platform/gpu/Bitmap.h"
#include "platform/loop/EventLoop.h"
#include "support/platform/TestArchive.h"

#include <gtest/gtest.h>

TEST(StationManagerTest, AMissingPictureStepsDownAndAMissingBuildingEndsTheSequence) {
    const TestArchive archive;
    // Without a record, the construction yard would show its last picture, 12; only its third is there.
    const Bitmap pixels(3, 2, Pixel::fromArgb(0xFF336699));
    std::filesystem::create_directories(archive.folder() / "station");
    ASSERT_TRUE(pixels.savePng((archive.folder() / "station/01_building_yard_03.atf").string()));

    const auto manager = make<StationManager>("", nullptr, "someone");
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
