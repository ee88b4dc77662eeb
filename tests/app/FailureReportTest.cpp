/*
 * Puts 4096 bytes that are no database in the place of the saved game, starts the embedded world
 * on them and checks that the reason it throws reaches both standard error and a message box.
 */
#include "app/CommandLine.h"
#include "app/EmbeddedWorld.h"
#include "platform/io/DataFolder.h"
#include "support/TestPaths.h"

#include <gmock/gmock.h>

#include <fstream>

namespace {

using testing::HasSubstr;

TEST(FailureReportTest, ADamagedSavedGameIsToldInAWindowAsWellAsOnStandardError) {
    DataFolder::set(scratchFolder());
    std::ofstream(scratchFolder() + "/world.sqlite") << std::string(4096, 'x');
    std::string reason;
    try {
        Settings settings;
        startEmbeddedWorld({.dataDirectory = scratchFolder(), .testing = true}, settings);
    } catch (const std::exception& error) {
        reason = error.what();
    }
    // Stops here if the start threw nothing, as `reason` is then empty.
    ASSERT_THAT(reason, HasSubstr("is damaged"));

    std::vector<std::string> boxes;
    testing::internal::CaptureStderr();
    // The box is a function passed in, so its text can be compared without a window.
    reportFailure(reason, [&](const std::string& title, const std::string& message) {
        boxes.push_back(title + ": " + message);
        return true;
    });
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "zarventhal: " + reason + "\n");
    EXPECT_THAT(boxes, testing::ElementsAre("Zarventhal: " + reason));
}

} // namespace
