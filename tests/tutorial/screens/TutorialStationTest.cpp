#include "tutorial/screens/station/TutorialStation.h"

#include "drive/Lint.h"
#include "manager/interfaces/SMSData.h"
#include "screens/overlay/SMSWidget.h"
#include "screens/station/StationPictures.h"
#include "screens/station/StationScene.h"
#include "support/game/RunningGameTest.h"
#include "support/game/TutorialSteps.h"
#include "system/UI/fxUI/FXImage.h"
#include "system/UI/fxUI/FXUI.h"
#include "tutorial/TutorialCtrl.h"
#include "tutorial/manager/TutorialAccount.h"
#include "tutorial/manager/TutorialCore.h"
#include "tutorial/overlay/GameOverlayTutorial.h"
#include "tutorial/overlay/TutorialHint.h"
#include "tutorial/screens/station/TutorialBuildingDetails.h"
#include "tutorial/screens/station/TutorialStationLottery.h"
#include "tutorial/steps/TutorialStep.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

/// A guest in the tutorial who has come to the lesson that opens the station, in either orientation.
class TutorialStationVisit : public RunningGameTest, public testing::WithParamInterface<bool> {
protected:
    TutorialStationVisit() : RunningGameTest(drive::Start::FRESH, GetParam()) {
        play(
            "tap mBtOk\ntap mBtRegister\ntap mBtSkip\nuntil TutorialCampaigns\ntap mBtnCampaign01\nuntil-step WELCOME\n"
            "tap mBtTutorialBubble\nuntil-step INPUT_UNLOCKED\ntap mBtTutorialBubble\nuntil-step FIRST_MAP_TAP\n");
        skipTo(tutorialStep("SCHEDULE_EXPLAINED_END"));
    }

    static Ref<TutorialCore> tutorial() { return TutorialCore::getInstance(); }
    static Ref<TutorialCtrl> machine() { return tutorial()->tutorialCtrl(); }
    static Ref<TutorialStation> station() { return tutorial()->gameOverlay()->tutorialStation(); }
    static int level(int buildingType) { return tutorial()->tutorialAccount()->buildings()[buildingType]; }
    std::string shotName(const std::string& name) const { return name + (GetParam() ? "-portrait" : "-landscape"); }

    /// Passes over the lessons before a step, as if they had been played, and shows the step.
    void skipTo(int step) {
        while (machine()->currentStepNumber() < step)
            machine()->nextStep(true);
        tutorial()->gameOverlay()->updateTutorialScreen(*machine()->currentStep());
        play("wait 100\n");
    }

    /// Frames pass until the station shows every building.
    void untilPlaced() { play("until TutorialStation\nuntil mBuilding12\nwait 300\n"); }

    /// A building that a lesson raises, with what its details show before the upgrade.
    struct Lesson {
        int buildingType;
        /// The step at which the details open, and the one that their upgrade moves the lesson on to.
        const char* step;
        const char* raised;
        /// Patterns of the effect now and after the upgrade, and the highest level.
        const char* current;
        const char* next;
        const char* maximum;
    };

    /// A tap on the building opens its details for the lesson, which show what the upgrade brings.
    void openDetails(const Lesson& lesson) {
        play(fmt::format("tap-building {}\nuntil TutorialBuildingDetails\nuntil-step {}\nwait 300\n"
                         "expect mTextCurrentEffect text {}\nexpect mTextNextEffect text {}\n"
                         "expect mTextLevelMaxLevel text ^{}$\n",
                         lesson.buildingType, lesson.step, lesson.current, lesson.next, lesson.maximum));
    }

    /// In landscape a notice that comes while the large bubble stands below the details at the foot of the screen
    /// rests beside it, so that the notice, the lesson and the upgrade all show; once it has gone the bubble widens.
    void expectNoticeBesideTheBubble() {
        const Ref<FXElement> bubble =
            tutorial()->gameOverlay()->tutorialHint()->getElementByName("mGroupFullscreenTablet.mBtTutorialBubble");
        const double width = bubble->width();
        tutorial()->tutorialSMSWidget()->addSMS(SMSData::NOTIFICATION_SERVICE);
        play("wait 1000\n");
        const Ref<FXElement> toast = tutorial()->tutorialSMSWidget()->require("mNotificationDefault");
        ASSERT_TRUE(toast->getAbsoluteVisibility());
        const Rect notice = toast->getAbsoluteBounds();
        const Rect panel = FXUI::getInstance()->require("TutorialBuildingDetails.mImgPanel")->getAbsoluteBounds();
        EXPECT_TRUE(notice.intersection(bubble->getAbsoluteBounds()).isEmpty());
        EXPECT_TRUE(notice.intersection(panel).isEmpty());
        EXPECT_LE(notice.right(), FXUI::getInstance()->getAbsoluteWidth());
        EXPECT_GT(bubble->getAbsoluteBounds().y, panel.bottom());
        EXPECT_GE(bubble->getAbsoluteBounds().bottom(), bubble->require("mTextDialog")->getAbsoluteBounds().bottom());
        saveShot(shotName("tutorial-building-details-notice"));
        play("lint\n");
        // Where it stood before, over the lesson's words.
        const double x = tutorial()->tutorialSMSWidget()->x();
        std::vector<FXElement*> ancestors;
        tutorial()->tutorialSMSWidget()->setX(0);
        for (FXElement* element = toast.get(); element; element = element->parent().get())
            ancestors.insert(ancestors.begin(), element);
        for (FXElement* element : ancestors)
            element->calc();
        EXPECT_THAT(drive::lintInterface(), testing::Contains(testing::HasSubstr("lies under the tutorial's notice")));
        tutorial()->tutorialSMSWidget()->setX(x);
        play("wait 8000\n");
        EXPECT_FALSE(tutorial()->tutorialSMSWidget()->parent());
        EXPECT_EQ(bubble->width(), width);
    }

    /// The upgrade closes the details and raises the building by one level, in the station and in the account.
    void raise(const Lesson& lesson, const std::string& label) {
        play(fmt::format("tap mBtUpgrade\nuntil-step {}\nuntil TutorialBuildingDetails hidden\nexpect {} text ^2\n",
                         lesson.raised, label));
        EXPECT_EQ(level(lesson.buildingType), 2);
    }
};

} // namespace

TEST_P(TutorialStationVisit, TheLotteryIsScratchedAndTheEngineHouseRaised) {
    play("tap mBtTrainStation\nuntil-step STATION_INTRO\n");
    untilPlaced();
    // Each building stands in its layout's place at its account level; there is no 07.
    for (const char* label : {"mBuilding01", "mBuilding03", "mBuilding08", "mBuilding12"}) {
        const Ref<FXElement> building = station()->require(label);
        EXPECT_TRUE(building->visible()) << label;
        EXPECT_EQ(building->require("mLabel")->text(), "1") << label;
    }
    EXPECT_EQ(station()->require("mBuilding03")->data()["id"].toInt(), 0);
    EXPECT_EQ(station()->require("mBuilding02")->data()["id"].toInt(), 2);
    EXPECT_FALSE(station()->searchElementByName("mBuilding07"));
    saveShot(shotName("tutorial-station"));
    play("lint\ntap mBtTutorialBubble\nuntil-step STATION_BUILDINGS\ntap mBtTutorialBubble\nuntil-step LOTTERY_INTRO\n"
         "tap mBtTutorialBubble\nuntil-step TAP_LOTTERY\nwait 1500\n");
    saveShot(shotName("tutorial-station-lottery-arrow"));

    play("tap-building 10\nuntil TutorialStationLottery\nuntil-step SCRATCH_HINT\nwait 300\n");
    play("expect mTextWin text ^30 gold$\nexpect mBtBuyOne hidden\n");
    // The jackpot here is drawn for the visit, and its card does not claim that tickets make it grow.
    play("expect mTextJackpotHint text ^New for each visit$\n");
    saveShot(shotName("tutorial-lottery"));
    play("tap mBtTutorialBubble\nuntil-step SCRATCH_FIRST\n");
    // Beside a landscape ticket the building can be tapped again, which opens no second ticket.
    if (!GetParam()) {
        play("tap-building 10\nwait 300\n");
        const auto& shown = tutorial()->gameOverlay()->getChildren();
        EXPECT_EQ(std::ranges::count_if(shown,
                                        [](const Ref<FXElement>& each) {
                                            return each.as<TutorialStationLottery>() && !each->isDisposed();
                                        }),
                  1);
    }
    // The back key keeps the ticket while its close button cannot close it.
    play("back\nwait 300\nexpect TutorialStationLottery shown\n");
    // Letting go of the ticket shows the prize at once.
    const int gold = tutorial()->tutorialAccount()->gold();
    play("tap ImgLotteryTicketScratch\nuntil-step FIRST_PRIZE\nexpect ImgLotteryTicketScratch hidden\n");
    // The lesson's reward is the prize that the ticket shows.
    EXPECT_EQ(tutorial()->tutorialAccount()->gold(), gold + 30);
    play("tap mBtTutorialBubble\nuntil-step SECOND_TICKET_HINT\ntap mBtTutorialBubble\n"
         "until-step TAKE_SECOND_TICKET\nexpect mBtBuyOne enabled\n");
    saveShot(shotName("tutorial-lottery-revealed"));
    play("lint\nwait 600\n");
    // Beside the station the panel ends a little below the ticket's button, leaving the scene below it in view.
    if (!GetParam()) {
        const Ref<FXElement> lottery = FXUI::getInstance()->require("TutorialStationLottery");
        const double gap =
            lottery->getAbsoluteBounds().bottom() - lottery->require("mBtBuyOne")->getAbsoluteBounds().bottom();
        EXPECT_GT(gap, 0);
        EXPECT_LT(gap, 40 * lottery->getAbsoluteScaleY());
    }
    // The arrow to the next ticket leaves the one with its prize free.
    const Ref<FXElement> arrow = tutorial()->gameOverlay()->highlightArrow();
    ASSERT_TRUE(arrow && arrow->getAbsoluteVisibility());
    EXPECT_FALSE(arrow->getAbsoluteBounds().intersects(
        FXUI::getInstance()->require("TutorialStationLottery")->require("mImgLot02")->getAbsoluteBounds()));
    play("tap mBtBuyOne\nuntil-step SCRATCH_AGAIN_HINT\nexpect mTextWin text 46,000\ntap mBtTutorialBubble\n"
         "until-step SCRATCH_SECOND\n");
    const int money = tutorial()->tutorialAccount()->money();
    play("drag-on ImgLotteryTicketScratch -120 40 400\nuntil-step SECOND_PRIZE\n");
    EXPECT_EQ(tutorial()->tutorialAccount()->money(), money + 46000);
    for (const std::string step : {"PRIZE_LIST", "LOTTERY_LEVEL", "LAST_TICKET", "LOTTERY_COINS", "VOUCHERS",
                                   "FREE_TICKETS", "ENOUGH_LUCK", "CLOSE_LOTTERY_HINT", "LOTTERY_CLOSEABLE"})
        play("tap mBtTutorialBubble\nuntil-step " + step + "\n");
    saveShot(shotName("tutorial-lottery-close"));
    play("tap mBtClose\nuntil-step LOTTERY_CLOSED\nuntil TutorialStationLottery hidden\n");

    play("tap mBtTutorialBubble\nuntil-step TAP_ENGINE_HOUSE\nwait 1500\n");
    saveShot(shotName("tutorial-station-engine-house"));
    // In portrait the station has turned to the engine house, which does not give way to a label cut at the far edge.
    if (GetParam()) {
        const Rect engineHouseLabel = station()->require("mBuilding03")->getAbsoluteBounds();
        const double window = FXUI::getInstance()->getAbsoluteWidth();
        EXPECT_GE(engineHouseLabel.x, 0);
        EXPECT_GT(engineHouseLabel.center().x, window / 4);
        EXPECT_LT(engineHouseLabel.center().x, window * 3 / 4);
    }
    const Lesson engineHouse{0, "FIRST_UPGRADE", "ENGINE_HOUSE_UPGRADED", "1", "2", "7"};
    openDetails(engineHouse);
    play("expect mTextCosts text 5,000\nexpect mBtClose disabled\n");
    // In landscape the details stand in the middle, and the step's large bubble below them, clear of the upgrade.
    if (!GetParam()) {
        const Ref<FXElement> bubble =
            tutorial()->gameOverlay()->tutorialHint()->getElementByName("mGroupFullscreenTablet.mBtTutorialBubble");
        ASSERT_TRUE(bubble && bubble->getAbsoluteVisibility());
        const Ref<FXElement> details = FXUI::getInstance()->require("TutorialBuildingDetails");
        EXPECT_GT(bubble->getAbsoluteBounds().y, details->require("mImgPanel")->getAbsoluteBounds().bottom());
        EXPECT_LE(bubble->getAbsoluteBounds().bottom(), FXUI::getInstance()->getAbsoluteHeight());
    }
    saveShot(shotName("tutorial-building-details"));
    play("lint\n");
    // The lesson waits for the upgrade, which only these details offer.
    play("back\nwait 300\nexpect TutorialBuildingDetails shown\ntap mBtTutorialBubble\n"
         "until-step UPGRADE_ENGINE_HOUSE\n");
    play("expect mBtUpgrade enabled\n");
    raise(engineHouse, "mBuilding03");
    ASSERT_TRUE(station());
    play("wait 500\n");
    saveShot(shotName("tutorial-station-raised"));
}

TEST_P(TutorialStationVisit, TheMaintenanceHallIsRaisedAndTheLessonsGoOnToTheTrack) {
    skipTo(tutorialStep("OPEN_STATION_AGAIN"));
    play("tap mBtTrainStation\nuntil-step TRACK_WORKS_INTRO\n");
    untilPlaced();
    play("tap mBtTutorialBubble\nuntil-step TAP_TRACK_WORKS\nwait 1500\n");
    saveShot(shotName("tutorial-station-hall"));
    const Lesson hall{2, "HALL_LESSON", "BUILDERS_AT_WORK", "^Tracks: 4$", "^Tracks: 6$", "30"};
    openDetails(hall);
    if (!GetParam())
        expectNoticeBesideTheBubble();
    play("tap mBtTutorialBubble\nuntil-step UPGRADE_TRACK_WORKS\n");
    saveShot(shotName("tutorial-building-details-hall"));
    raise(hall, "mBuilding02");
    for (const std::string step : {"HALL_DETAILS_LOCKED", "LEVEL_COSTS", "TRACK_MISSING"})
        play("tap mBtTutorialBubble\nuntil-step " + step + "\n");
    play("tap mBtTutorialBubble\n");
    // In portrait the map opens at once; in landscape the lesson has the player tap the map button.
    if (!GetParam())
        play("until-step TRACK_OFFER\ntap mBtTutorialBubble\nuntil-step TRACK_MAP\ntap mBtMap\n");
    play("until-step TAP_TRACK_SIGN\nwait 300\nexpect TutorialStation hidden\n");
    EXPECT_FALSE(station());
}

TEST_P(TutorialStationVisit, ABuildingTappedByItsLabelIsNotLeftLitOnceTheFingerHasGone) {
    skipTo(tutorialStep("OPEN_STATION_AGAIN"));
    play("tap mBtTrainStation\nuntil-step TRACK_WORKS_INTRO\n");
    untilPlaced();
    // The lesson's arrow points at the label, which takes the tap as the building does.
    const auto expectNoneLit = [](const char* when) {
        for (int slot = 0; slot < StationPictures::NUM_SLOTS; ++slot) {
            const Ref<FXImage> picture = station()->scene()->building(slot);
            ASSERT_TRUE(picture);
            EXPECT_EQ(picture->colorOffset(), 0u) << when << " " << slot;
        }
        EXPECT_EQ(station()->scene()->focusedSlot(), -1) << when;
    };
    play(
        "tap mBtTutorialBubble\nuntil-step TAP_TRACK_WORKS\nwait 1500\ntap mBuilding02\nuntil TutorialBuildingDetails\n"
        "until-step HALL_LESSON\nwait 300\n");
    expectNoneLit("beneath the details");
    play("tap mBtTutorialBubble\nuntil-step UPGRADE_TRACK_WORKS\ntap mBtUpgrade\nuntil-step BUILDERS_AT_WORK\n"
         "until TutorialBuildingDetails hidden\nwait 500\n");
    expectNoneLit("raised");
}

TEST_P(TutorialStationVisit, TheNamesOfTheBuildingsStandClearOfTheConductorAndHisWordsOnTheScreen) {
    play("tap mBtTrainStation\nuntil-step STATION_INTRO\n");
    untilPlaced();
    const Ref<TutorialHint> hint = tutorial()->gameOverlay()->tutorialHint();
    const Ref<FXElement> conductor = hint->require("mBtTutorial");
    ASSERT_TRUE(conductor->getAbsoluteVisibility());
    // The words of the step beside him, in the bubble of this orientation.
    Ref<FXElement> words = hint->require("mGroupFullscreen.mBtTutorialBubble");
    if (!words->getAbsoluteVisibility())
        words = hint->require("mGroupFullscreenTablet.mBtTutorialBubble");
    ASSERT_TRUE(words->getAbsoluteVisibility());
    for (int number = 1; number <= 12; ++number) {
        const Ref<FXElement> label = station()->searchElementByName(fmt::format("mBuilding{:02}", number));
        if (!label || !label->visible())
            continue;
        const Rect name = label->getAbsoluteBounds();
        for (const Ref<FXElement>& figure : {conductor, words})
            EXPECT_TRUE(name.intersection(figure->getAbsoluteBounds()).inflated(-1, -1).isEmpty())
                << number << " " << figure->name();
        EXPECT_GE(name.y, -1) << number;
        EXPECT_LE(name.bottom(), FXUI::getInstance()->getAbsoluteHeight() + 1) << number;
    }
}

TEST_P(TutorialStationVisit, OutsideItsLessonsTheStationLeadsBackToTheMap) {
    play("tap mBtTrainStation\nuntil-step STATION_INTRO\n");
    untilPlaced();
    play("expect mBtBackToMap hidden\n");
    tutorial()->gameOverlay()->showMap();
    skipTo(tutorialStep("OPEN_TRAINS_FOR_GRAIN"));
    play("tap mBtTrainStation\n");
    untilPlaced();
    // A portrait station hides the bars, so it has its own way back.
    play(GetParam() ? "tap mBtBackToMap\n" : "expect mBtBackToMap hidden\ntap mBtMap\n");
    play("until TutorialStation hidden\n");
    EXPECT_FALSE(station());
}

TEST_P(TutorialStationVisit, ASecondVisitLoadsThePicturesAgain) {
    play("tap mBtTrainStation\nuntil-step STATION_INTRO\n");
    untilPlaced();
    tutorial()->gameOverlay()->showMap();
    play("wait 300\nexpect TutorialStation hidden\n");
    EXPECT_FALSE(station());
    tutorial()->gameOverlay()->showTutorialStationScreen();
    untilPlaced();
    ASSERT_TRUE(station());
    EXPECT_TRUE(station()->require("mMarker03").as<FXImage>()->visible());
}

INSTANTIATE_TEST_SUITE_P(Orientations, TutorialStationVisit, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "Portrait" : "Landscape";
                         });
