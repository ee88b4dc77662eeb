#include "tutorial/overlay/TutorialHint.h"

#include "support/game/RunningGameTest.h"
#include "system/UI/fxUI/FXUI.h"
#include "tutorial/manager/TutorialCore.h"
#include "tutorial/overlay/GameOverlayTutorial.h"

#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// A guest in the tutorial on an upright phone, at the town's details that the lessons open at their fourth step.
class TutorialConductorUpright : public RunningGameTest {
protected:
    TutorialConductorUpright() : RunningGameTest(drive::Start::FRESH, true) {
        play("tap mBtOk\ntap mBtRegister\ntap mBtSkip\nuntil TutorialCampaigns\ntap mBtnCampaign01\nuntil-step 2\n"
             "tap mBtTutorialBubble\nuntil-step 3\ntap mBtTutorialBubble\nuntil-step 4\ntap-map city 1\n"
             "until TutorialCityDetails\nuntil-step 5\nwait 300\n");
    }

    static Rect conductor() {
        return TutorialCore::getInstance()->gameOverlay()->tutorialHint()->require("mBtTutorial")->getAbsoluteBounds();
    }
    static Ref<FXElement> goodsWindow() {
        return FXUI::getInstance()->require("TutorialCityDetails")->require("mScrollableArea");
    }
};

/// The same on a landscape display, where the town's details open as a panel on the left.
class TutorialConductorLandscape : public RunningGameTest {
protected:
    TutorialConductorLandscape() : RunningGameTest(drive::Start::FRESH, false) {
        play("tap mBtOk\ntap mBtRegister\ntap mBtSkip\nuntil TutorialCampaigns\ntap mBtnCampaign01\nuntil-step 2\n"
             "tap mBtTutorialBubble\nuntil-step 3\ntap mBtTutorialBubble\nuntil-step 4\ntap-map city 1\n"
             "until TutorialCityDetails\nuntil-step 5\nwait 300\n");
    }
};

} // namespace

TEST_F(TutorialConductorLandscape, HeAndHisLargeBubbleStandBesideThePanelWhileTheStepDimsTheScreen) {
    const Ref<TutorialHint> hint = TutorialCore::getInstance()->gameOverlay()->tutorialHint();
    const Ref<FXElement> bubble = hint->require("mGroupFullscreenTablet")->require("mBtTutorialBubble");
    ASSERT_TRUE(bubble->getAbsoluteVisibility());
    const double panelEnd = FXUI::getInstance()->require("TutorialCityDetails")->getAbsoluteBounds().right();
    EXPECT_GE(hint->require("mBtTutorial")->getAbsoluteBounds().x, panelEnd - 1);
    EXPECT_GE(bubble->getAbsoluteBounds().x, panelEnd - 1);
    EXPECT_LE(bubble->getAbsoluteBounds().right(), hint->getAbsoluteBounds().right() + 1);
    play("lint\n");
}

TEST_F(TutorialConductorUpright, PageEndsAboveHimAndStillScrollsToItsLastLine) {
    EXPECT_LE(goodsWindow()->getAbsoluteBounds().bottom(), conductor().y + 1);
    play("lint\n");
    // Once the lesson lets the page go, its last good's row comes into the shortened window.
    for (int step = 6; step <= 11; ++step)
        play("tap mBtTutorialBubble\nuntil-step " + std::to_string(step) + "\n");
    play("drag-on mScrollableArea 0 -600 400\nwait 1500\n");
    const Ref<FXElement> rows = FXUI::getInstance()->require("TutorialCityDetails")->require("mLbRequiredGoods");
    EXPECT_LE(rows->getAbsoluteBounds().bottom(), goodsWindow()->getAbsoluteBounds().bottom() + 1);
}

TEST_F(TutorialConductorUpright, LintTellsOfALineThatHeStandsOver) {
    // As the page stood before it gave way to him.
    goodsWindow()->setPropertyAndInvalidate(FXElement::PROPERTY_MARGIN_BOTTOM, 0);
    play("wait 100\n");
    EXPECT_THAT([&] { play("lint\n"); }, ThrowsMessage<std::runtime_error>(HasSubstr(
                                             "lies under the tutorial's tutorial/GameOverlayTutorialMOB.xml")));
}
