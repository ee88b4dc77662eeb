#include "drive/Lint.h"
#include "support/game/RunningGameTest.h"
#include "support/game/TutorialSteps.h"
#include "system/UI/fxUI/FXUI.h"
#include "tutorial/TutorialCtrl.h"
#include "tutorial/manager/TutorialCore.h"
#include "tutorial/overlay/GameOverlayTutorial.h"

#include <gmock/gmock.h>

#include <ostream>

namespace {

/// At the lesson that asks to service the train, whose button stands below its engine's picture.
class TutorialArrowAtTheService : public RunningGameTest, public testing::WithParamInterface<bool> {
protected:
    TutorialArrowAtTheService() : RunningGameTest(drive::Start::FRESH, GetParam()) {
        play("tap mBtOk\ntap mBtRegister\ntap mBtSkip\nuntil TutorialCampaigns\nfollow-arrow until SERVICE_TRAIN\n"
             "wait 1000\n");
    }
};

} // namespace

TEST_P(TutorialArrowAtTheService, ItLeavesTheEnginesPictureFree) {
    const Ref<GameOverlayTutorial> hud = TutorialCore::getInstance()->gameOverlay();
    const Ref<FXElement> target = hud->arrowTargetElement();
    ASSERT_TRUE(target);
    EXPECT_EQ(target->name(), "mBtService");
    const Ref<FXElement> engine = FXUI::getInstance()->searchElementByName("mImgTrain");
    ASSERT_TRUE(engine && engine->getAbsoluteVisibility());
    const std::vector<Rect> cover = hud->arrowCover();
    ASSERT_FALSE(cover.empty());
    for (const Rect& part : cover)
        EXPECT_FALSE(part.intersects(engine->getAbsoluteBounds()));
}

INSTANTIATE_TEST_SUITE_P(Orientations, TutorialArrowAtTheService, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "Upright" : "Landscape");
                         });
