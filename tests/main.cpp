/*
 * Starts the GoogleTest run with a fixed environment and a listener that resets shared state
 * around each test. The scratch folder is created on request and removed after the test.
 */
#include "base/Clock.h"
#include "base/Log.h"
#include "base/Random.h"
#include "base/Teardown.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include <unistd.h>

namespace {

std::filesystem::path scratchPath() {
    // The process id keeps runs at the same time apart.
    return std::filesystem::temp_directory_path() / ("zarventhal-test-" + std::to_string(getpid()));
}

/// Gives every test a fresh process-wide state, and fails one that logs an error or leaves objects behind.
class Isolation final : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        Random::shared() = Random(1);
        Log::forgetReportedErrors();
        mObjectsBefore = Object::liveCount();
    }

    void OnTestEnd(const testing::TestInfo&) override {
        Clock::install(nullptr);
        // Teardown precedes both checks below, so errors it logs are reported and objects it frees
        // are not counted.
        tearDown();
        std::filesystem::remove_all(scratchPath());
        for (const std::string& error : Log::takeErrors())
            ADD_FAILURE() << "logged error: " << error;
        // Fewer objects than before are fine.
        EXPECT_LE(Object::liveCount(), mObjectsBefore) << "objects outlive the test: a cycle, or a missing dispose";
    }

    int mObjectsBefore = 0;
};

} // namespace

std::string scratchFolder() {
    std::filesystem::create_directories(scratchPath());
    return scratchPath();
}

int main(int argc, char** argv) {
    // The final 1 overrides values from the caller's environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("TZ", "UTC", 1);
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new Isolation); // GoogleTest takes it over
    return RUN_ALL_TESTS();
}
