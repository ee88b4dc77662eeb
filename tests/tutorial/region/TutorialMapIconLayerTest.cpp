#include "tutorial/region/TutorialMapIconLayer.h"

#include "region/trains/FXRegion.h"
#include "support/game/RunningGameTest.h"
#include "system/UI/fxUI/FXButton.h"
#include "tutorial/TutorialCtrl.h"
#include "tutorial/TutorialProperties.h"
#include "tutorial/manager/TutorialCore.h"
#include "tutorial/manager/TutorialTrackList.h"
#include "tutorial/manager/TutorialTrackManager.h"
#include "tutorial/overlay/GameOverlayTutorial.h"
#include "tutorial/region/RegionTutorial.h"
#include "tutorial/region/TutorialMapCtrl.h"
#include "tutorial/steps/TutorialStep.h"

#include <gtest/gtest.h>

namespace {

/// A guest whose lessons have reached the step that asks for the track's buy icon.
class TutorialTrackIcon : public RunningGameTest {
protected:
    TutorialTrackIcon() : RunningGameTest(drive::Start::FRESH) {
        play("tap mBtOk\ntap mBtRegister\ntap mBtSkip\nuntil TutorialCampaigns\n");
        while (machine()->currentStep()->resolveButtonName() != "mBtMap")
            machine()->nextStep(true);
        const Ref<RegionTutorial> map = tutorial()->regionTutorial();
        map->setPos(map->trackManager()
                        ->getConnection(TutorialProperties::MAPOBJECT_WOOD, TutorialProperties::MAPOBJECT_PLANKS)
                        ->getPosOnTrack(0.5),
                    true);
        driver.wait(100);
        machine()->nextStep();
        driver.wait(500);
    }

    static Ref<TutorialCore> tutorial() { return TutorialCore::getInstance(); }
    static Ref<TutorialCtrl> machine() { return tutorial()->tutorialCtrl(); }
    static Ref<TutorialMapIconLayer> icons() { return tutorial()->regionTutorial()->iconLayer(); }
};

} // namespace

TEST_F(TutorialTrackIcon, TheArrowPointsAtTheIconOnAStillMapAndItsTapMovesOn) {
    const Ref<FXElement> icon = icons()->trackBuyIcon();
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->name(), "tUITracksBuildGroup1");
    const Ref<FXElement> button = icon->require("tUITracksBuild");
    const Ref<FXElement> arrow = tutorial()->gameOverlay()->highlightArrow();
    ASSERT_TRUE(arrow);
    EXPECT_NEAR(arrow->getAbsoluteBounds().center().x, button->getAbsoluteBounds().center().x, 2);
    EXPECT_LE(arrow->getAbsoluteBounds().bottom(), button->getAbsoluteBounds().y + 1);
    EXPECT_GE(arrow->getAbsoluteBounds().bottom(), button->getAbsoluteBounds().y - 55);
    EXPECT_TRUE(tutorial()->mapCtrl()->isScrollLocked());
    saveShot("tutorial-track-icon");

    // At another zoom the icon keeps the interface's size.
    const Ref<FXRegion> overlay = tutorial()->regionTutorial()->getFX();
    overlay->setPos(overlay->x(), overlay->y(), overlay->scaleX() * 1.5);
    EXPECT_NEAR(icon->scaleX() * overlay->scaleX(), 1, 1e-6);
    driver.wait(100);

    // The tap reaches the step machine and then whoever listens on the icon.
    int heard = 0;
    button->addEventListener(TutorialProperties::BUTTON_CLICKED, Listener::unowned([&](Event&) { ++heard; }));
    const int step = machine()->currentStepNumber();
    tap("tUITracksBuild");
    EXPECT_EQ(machine()->currentStepNumber(), step + 1);
    EXPECT_EQ(heard, 1);
}
