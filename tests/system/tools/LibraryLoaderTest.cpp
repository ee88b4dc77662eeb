#include "base/Log.h"
#include "platform/display/Image.h"
#include "platform/display/Texture.h"
#include "platform/gpu/Bitmap.h"
#include "platform/loop/EventLoop.h"
#include "support/platform/TestArchive.h"
#include "system/tools/CachedLoader.h"

#include <gmock/gmock.h>

namespace {

class LibraryLoaderTest : public testing::Test {
protected:
    LibraryLoaderTest() {
        archive.add("crests.xml",
                    R"(<TextureAtlas><SubTexture name="BG1" x="0" y="0" width="3" height="4"/></TextureAtlas>)");
        Bitmap(8, 8).savePng(archive.folder() / "crests.atf");
    }

    TestArchive archive;
};

} // namespace

TEST_F(LibraryLoaderTest, RunsFiveLoadsAndStartsTheNewestWaitingOneFirst) {
    std::string order;
    const auto note =
        LibraryFileLoader::Handler::unowned([&](LibraryFileLoader& done) { order += done.getData().toString(); });
    std::vector<Ref<LibraryFileLoader>> loaders;
    for (int number = 1; number <= 8; ++number)
        loaders.push_back(make<LibraryFileLoader>("crests.atf", note, number));
    loaders[7]->dispose();
    EventLoop::instance()->settle();
    EXPECT_EQ(order, "1234576");
    EXPECT_EQ(loaders[0]->getBitmapData()->width(), 8);
    EXPECT_EQ(LibraryFileLoader::getBytesLoadedTotal(), loaders[0]->getBytesLoaded());
}

TEST_F(LibraryLoaderTest, TheCacheAnswersOnlyItsLatestRequestAndRetriesAFailedFile) {
    std::vector<std::string> outcomes;
    const auto cache = make<CachedLoader>();
    const auto request = [&](const char* file) {
        cache->load(file, "BG1", {cache, [&] { outcomes.push_back("done"); }}, {},
                    {cache, [&] { outcomes.push_back("failed"); }});
    };
    archive.add("late.png", "damaged");
    request("late.png");
    EventLoop::instance()->settle();
    EXPECT_EQ(Log::takeErrors().size(), 1u);

    Bitmap(2, 2).savePng(archive.folder() / "late.png");
    for (const char* file : {"late.png", "crests", "crests"})
        request(file);
    EventLoop::instance()->settle();
    EXPECT_THAT(outcomes, testing::ElementsAre("failed", "done"));
    EXPECT_EQ(cache->getMC()->width(), 3);
    EXPECT_THROW(cache->getClass("BG9"), std::out_of_range);

    request("late.png");
    EXPECT_EQ(outcomes.size(), 3u) << "a loaded file completes at once";
}
