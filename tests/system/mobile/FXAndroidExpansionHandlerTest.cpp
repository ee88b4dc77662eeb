#include "system/mobile/FXAndroidExpansionHandler.h"

#include "platform/loop/EventLoop.h"
#include "platform/services/ExpansionFileService.h"
#include "support/system/TestTexts.h"

#include <gtest/gtest.h>

namespace {

struct RecordingHandler final : FXAndroidExpansionHandler {
    explicit RecordingHandler(std::string version) : FXAndroidExpansionHandler(std::move(version)) {}

    std::string run() {
        initStatus();
        EventLoop::instance()->settle();
        dispose();
        return outcome;
    }
    void onMainExpansionLoaded() override { outcome += "main"; }
    void onFailed() override { outcome += "failed"; }

    std::string outcome;
};

/// Has the archive only after a download that pauses once.
struct PausingStore final : ExpansionFileService {
    void requestStatus(int, int) override { reportLater(STATUS, Value::record({{"main", steps == "start,resume"}})); }
    void startDownload() override { step("start,", PAUSED); }
    void resumeDownload() override { step("resume", COMPLETED); }
    void step(const char* name, const char* state) {
        steps += name;
        reportLater(STATE, Value::record({{"state", state}}));
    }

    std::string steps;
};

TEST(FXAndroidExpansionHandler, FindsTheBuiltArchiveOnlyInItsOwnVersion) {
    useGameTexts();
    EXPECT_EQ(make<RecordingHandler>("2000003")->run(), "main");
    EXPECT_EQ(make<RecordingHandler>("7")->run(), "failed");

    const auto handler = make<RecordingHandler>("2000003");
    EXPECT_EQ(handler->getFileUrl("Zarventhal"), "/Zarventhal");
    EXPECT_FALSE(handler->getFileUrl("Zarventhal", false));
    EXPECT_FALSE(handler->getFileUrl("absent"));
}

TEST(FXAndroidExpansionHandler, DownloadsResumesAndAsksAgain) {
    ExpansionFileService::install(make<PausingStore>());
    EXPECT_EQ(make<RecordingHandler>("1")->run(), "main");
}

} // namespace
