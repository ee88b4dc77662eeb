/*
 * Loads maps from a mounted archive and checks when the callback runs: on a later turn of the
 * event loop, and not at all for a bad file or a loader destroyed before that turn.
 */
#include "region/MapLoader.h"

#include "base/Log.h"
#include "platform/loop/EventLoop.h"
#include "support/platform/TestArchive.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

class MapLoaderTest : public testing::Test {
protected:
    void SetUp() override {
        mArchive.add("bad.dat", "This is no map file at all");
        Archive::mount(buildFolder() + "/content");
    }

    // Also runs after a test has destroyed the loader itself, so dispose has to bear that.
    void TearDown() override { mLoader->dispose(); }

    void startLoading(std::string_view path) {
        mLoader->importMap(path, {mLoader.get(), [this] { ++mCallbacks; }});
    }

    TestArchive mArchive;
    Ref<MapLoader> mLoader = make<MapLoader>();
    int mCallbacks = 0;
};

} // namespace

TEST_F(MapLoaderTest, CallsBackOnALaterTurn) {
    startLoading("region/usa/usa.dat");
    EXPECT_EQ(mCallbacks, 0);
    EventLoop::instance()->settle();
    EXPECT_EQ(mCallbacks, 1);
    EXPECT_EQ(mLoader->map().cities().size(), 50u);
}

TEST_F(MapLoaderTest, NeverCallsBackForABadFileOrAClosedLoad) {
    startLoading("bad.dat");
    EventLoop::instance()->settle();
    EXPECT_THAT(Log::takeErrors(), testing::ElementsAre(testing::HasSubstr("Bad map file")));

    startLoading("region/usa/usa.dat");
    mLoader->destroy();
    EventLoop::instance()->settle();
    // The count covers both loads, the bad file's and the destroyed one's.
    EXPECT_EQ(mCallbacks, 0);
}
