/*
 * Checks reading from folders and zips through one set of archive paths, and the file loader on
 * top of it. The tests fill a temporary archive first, and errors that they provoke are taken from
 * the log so that they can be counted. Loader results arrive only once the event loop runs.
 */
#include "base/Base64Encoder.h"
#include "base/Log.h"
#include "platform/io/FileLoader.h"
#include "platform/loop/EventLoop.h"
#include "support/platform/TestArchive.h"

#include <gmock/gmock.h>

namespace {

/// Holds "z/1" with the text "first", then "a" with "second".
const std::string SMALL_ZIP =
    *base64Decode("UEsDBBQAAAAIAAAAIQBX7nGSBwAAAAUAAAADAAAAei8xS8ssKi4BAFBLAwQUAAAACAAAACEAaREftggAAAAGAAAAAQAAAGErTk3O"
                  "z0sBAFBLAQIUAxQAAAAIAAAAIQBX7nGSBwAAAAUAAAADAAAAAAAAAAAAAACAAQAAAAB6LzFQSwECFAMUAAAACAAAACEAaREftggA"
                  "AAAGAAAAAQAAAAAAAAAAAAAAgAEoAAAAYVBLBQYAAAAAAgACAGAAAABPAAAAAAA=");

} // namespace

TEST(Archive, ReadsFoldersAndZipsAndNothingOutsideThem) {
    const TestArchive archive;
    archive.add("z/2", "loose");
    archive.add("../main.zip", SMALL_ZIP);
    archive.add("../secret", "outside");
    // The link itself lies inside the folder, but what it points to does not, so reading it must
    // fail as well.
    std::filesystem::create_symlink(archive.folder() / "../secret", archive.folder() / "link");
    ASSERT_TRUE(Archive::mount(scratchFolder() + "/main.zip"));

    EXPECT_EQ(Archive::read("z/1"), "first");
    EXPECT_EQ(Archive::read(std::string(Archive::ROOT_URL) + "z/2"), "loose");
    // The listing merges both sources: 1 comes from the zip, 2 from the folder.
    EXPECT_THAT(Archive::list("z"), testing::ElementsAre("1", "2"));
    for (const char* path : {"../secret", "z/../../secret", "link", "z", ""})
        EXPECT_FALSE(Archive::read(path)) << path;
    EXPECT_EQ(Archive::firstEntryOfZip(SMALL_ZIP), "first");
}

TEST(Archive, ADamagedZipIsRefusedWithOneError) {
    const TestArchive archive;
    // A zip keeps its directory at the end, so the first 60 bytes lack it.
    archive.add("cut.zip", SMALL_ZIP.substr(0, 60));
    EXPECT_FALSE(Archive::mount(archive.folder() / "cut.zip"));
    // Taken before the next call, so the count covers mounting alone.
    EXPECT_EQ(Log::takeErrors().size(), 1u);
    EXPECT_FALSE(Archive::firstEntryOfZip(SMALL_ZIP.substr(0, 60)));
}

TEST(FileLoader, EndsInOneCallbackOnALaterTurnUnlessCancelled) {
    const TestArchive archive;
    archive.add("there", "bytes");
    std::vector<std::string> outcomes;
    const auto loaded = FileLoader::Handler::unowned([&](const std::string& bytes) { outcomes.push_back(bytes); });
    const auto failed = FileLoader::Handler::unowned([&] { outcomes.push_back("failed"); });

    FileLoader::load("there", loaded, failed);
    // Disposed before the loop has turned, this load must call neither handler.
    FileLoader::load("there", loaded, failed)->dispose();
    FileLoader::load("missing", loaded, failed);
    // Even the missing file is not reported from within load.
    EXPECT_TRUE(outcomes.empty());
    EventLoop::instance()->settle();
    EXPECT_THAT(outcomes, testing::ElementsAre("bytes", "failed"));
    EXPECT_THAT(Log::takeErrors(), testing::ElementsAre(testing::HasSubstr("missing")));
}
