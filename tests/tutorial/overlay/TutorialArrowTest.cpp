#include "drive/Lint.h"
#include "support/game/RunningGameTest.h"
#include "support/game/TutorialSteps.h"
#include "system/UI/fxUI/FXUI.h"
#include "tutorial/TutorialCtrl.h"
#include "tutorial/manager/TutorialCore.h"
#include "tutorial/overlay/GameOverlayTutorial.h"

#include <gmock/gmock.h>

#include <ostream>
#include <string>

namespace {

/// A lesson's name in a test's name and in a failure.
template <typename Lesson> std::string lessonName(const Lesson& lesson) {
    return std::string(lesson.step) + (lesson.portrait ? "Upright" : "Landscape");
}

template <typename Lesson> struct LessonName {
    std::string operator()(const testing::TestParamInfo<Lesson>& info) const { return lessonName(info.param); }
};

/// A new player who has followed the arrow from his first launch to the lesson's step, then waited for it to settle.
template <typename Lesson, int SettleMs>
class TutorialArrowAtALesson : public RunningGameTest, public testing::WithParamInterface<Lesson> {
protected:
    TutorialArrowAtALesson() : RunningGameTest(drive::Start::FRESH, TutorialArrowAtALesson::GetParam().portrait) {
        play(std::string("tap mBtOk\ntap mBtRegister\ntap mBtSkip\nuntil TutorialCampaigns\nfollow-arrow until ") +
             TutorialArrowAtALesson::GetParam().step + "\nwait " + std::to_string(SettleMs) + "\n");
    }
};

/// A lesson that asks for a tap on a place of the map, in one orientation.
struct PlaceLesson {
    const char* step;
    bool portrait;
    /// The schedule editor stands its marker on the place.
    bool marker;
};

void PrintTo(const PlaceLesson& lesson, std::ostream* out) {
    *out << lessonName(lesson);
}

/// A guest whose lessons have been passed over as far as that one, which shows as it begins.
class TutorialArrowOverAPlace : public RunningGameTest, public testing::WithParamInterface<PlaceLesson> {
protected:
    TutorialArrowOverAPlace() : RunningGameTest(drive::Start::FRESH, GetParam().portrait) {
        play("tap mBtOk\ntap mBtRegister\ntap mBtSkip\nuntil TutorialCampaigns\n");
        if (GetParam().marker) {
            play(std::string("follow-arrow until ") + GetParam().step + "\nwait 1000\n");
            return;
        }
        play("tap mBtnCampaign01\nuntil-step WELCOME\n");
        const Ref<TutorialCtrl> machine = TutorialCore::getInstance()->tutorialCtrl();
        while (machine->currentStepNumber() < tutorialStep(GetParam().step) - 1)
            machine->nextStep(true);
        machine->nextStep();
        play("wait 1000\n");
    }
};

} // namespace

TEST_P(TutorialArrowOverAPlace, ItsTipComesDownOntoThePlacesPictureOrTheMarkerThere) {
    const Ref<GameOverlayTutorial> hud = TutorialCore::getInstance()->gameOverlay();
    const std::optional<GameOverlayTutorial::ArrowOverPlace> over = hud->arrowOverPlace();
    ASSERT_TRUE(over);
    const double scale = FXUI::getInstance()->getAbsoluteScaleY();
    if (GetParam().marker) {
        // On the marker's face, as the markers' own arrows stand.
        const Ref<FXElement> marker = hud->arrowTargetElement();
        ASSERT_TRUE(marker);
        const Rect face = marker->getAbsoluteBounds();
        EXPECT_GT(over->tip.y, face.y);
        EXPECT_LT(over->tip.y, face.y + 40 * scale);
        EXPECT_GT(over->tip.x, face.x);
        EXPECT_LT(over->tip.x, face.right());
    } else {
        EXPECT_NEAR(over->tip.y, over->aim, 2 * scale) << "on the top of the picture, rather than over the ground";
        // Its middle over the place, where a tap reaches it.
        const std::optional<Point> aim = hud->arrowAim();
        ASSERT_TRUE(aim);
        EXPECT_NEAR(over->tip.x, aim->x, 4 * scale);
    }
    EXPECT_THAT(drive::lintInterface(), testing::Not(testing::Contains(testing::HasSubstr("arrow over the map"))));
}

INSTANTIATE_TEST_SUITE_P(Lessons, TutorialArrowOverAPlace,
                         testing::Values(PlaceLesson{"FIRST_MAP_TAP", false, false},
                                         PlaceLesson{"FIRST_MAP_TAP", true, false},
                                         PlaceLesson{"TAP_SAWMILL", false, false},
                                         PlaceLesson{"TAP_SAWMILL", true, false}, PlaceLesson{"STOP_TOWN", false, true},
                                         PlaceLesson{"STOP_TOWN", true, true}),
                         LessonName<PlaceLesson>());

namespace {

/// A lesson that asks for a control below or beside the train's engine, in one orientation.
struct EngineLesson {
    const char* step;
    const char* control;
    bool portrait;
};

void PrintTo(const EngineLesson& lesson, std::ostream* out) {
    *out << lessonName(lesson);
}

/// At such a lesson, followed there by what each step showed.
using TutorialArrowBesideTheEngine = TutorialArrowAtALesson<EngineLesson, 1000>;

} // namespace

TEST_P(TutorialArrowBesideTheEngine, ItLeavesTheEnginesPictureFree) {
    const Ref<GameOverlayTutorial> hud = TutorialCore::getInstance()->gameOverlay();
    const Ref<FXElement> target = hud->arrowTargetElement();
    ASSERT_TRUE(target);
    EXPECT_EQ(target->name(), GetParam().control);
    const Ref<FXElement> engine = FXUI::getInstance()->searchElementByName("mImgTrain");
    ASSERT_TRUE(engine && engine->getAbsoluteVisibility());
    const std::vector<Rect> cover = hud->arrowCover();
    ASSERT_FALSE(cover.empty());
    for (const Rect& part : cover)
        EXPECT_FALSE(part.intersects(engine->getAbsoluteBounds()));
}

// The schedule's tab with the page's title bar above it, and the service button below the engine.
INSTANTIATE_TEST_SUITE_P(Lessons, TutorialArrowBesideTheEngine,
                         testing::Values(EngineLesson{"OPEN_SCHEDULE", "mBtSchedule", false},
                                         EngineLesson{"OPEN_GRAIN_SCHEDULE", "mBtSchedule", true},
                                         EngineLesson{"SERVICE_TRAIN", "mBtService", false},
                                         EngineLesson{"SERVICE_TRAIN", "mBtService", true}),
                         LessonName<EngineLesson>());

namespace {

/// A lesson whose control stands in a tight place, such as a close button in a page's corner under the status bar.
struct TightLesson {
    const char* step;
    bool portrait;
    /// Of its full size, the smallest that it may show at.
    double smallest = 0.5;
};

void PrintTo(const TightLesson& lesson, std::ostream* out) {
    *out << lessonName(lesson);
}

/// At such a lesson, followed there by what each step showed.
using TutorialArrowInATightPlace = TutorialArrowAtALesson<TightLesson, 1500>;

} // namespace

TEST_P(TutorialArrowInATightPlace, ItShowsAtHalfItsSizeAtLeastAndLiesOnNoWords) {
    const Ref<GameOverlayTutorial> hud = TutorialCore::getInstance()->gameOverlay();
    const Ref<FXElement> arrow = hud->highlightArrow();
    ASSERT_TRUE(arrow && hud->arrowTargetElement());
    EXPECT_GE(std::abs(arrow->scaleX()), GetParam().smallest) << "rather than a speck that a player hardly sees";
    EXPECT_THAT(drive::lintInterface(), testing::Not(testing::Contains(testing::HasSubstr("arrow"))));
}

// Close buttons in a page's corner, the lottery's over its jackpot, the upright tab bar's tab under his words, and the
// upright train's tab between the engine's picture and a button, where a shorter arrow stands.
INSTANTIATE_TEST_SUITE_P(Lessons, TutorialArrowInATightPlace,
                         testing::Values(TightLesson{"CITY_CLOSEABLE", false}, TightLesson{"CITY_CLOSEABLE", true},
                                         TightLesson{"CLOSE_TRAINS", false}, TightLesson{"CLOSE_TRAINS", true},
                                         TightLesson{"LAST_STOP_MARKED", false}, TightLesson{"LAST_STOP_MARKED", true},
                                         TightLesson{"LOTTERY_CLOSEABLE", false},
                                         TightLesson{"LOTTERY_CLOSEABLE", true}, TightLesson{"OPEN_RESEARCH", true},
                                         TightLesson{"OPEN_UPGRADES", true, 0.3}),
                         LessonName<TightLesson>());
