#include "drive/ElementQuery.h"
#include "drive/Script.h"
#include "manager/core/Core.h"
#include "manager/profile/ProfileManager.h"
#include "manager/quest/QuestController.h"
#include "manager/train/TrainManager.h"
#include "platform/window/Stage.h"
#include "region/trains/Train.h"
#include "screens/events/EventList.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "support/game/RunningGameTest.h"
#include "system/UI/fxUI/FXElement.h"

#include <sstream>

namespace {

/// A newcomer who has just bought an engine, in the schedule editor. The parameter is "portrait".
class ScheduleEditorTest : public RunningGameTest, public testing::WithParamInterface<bool> {
protected:
    ScheduleEditorTest() : RunningGameTest(drive::Start::NEWCOMER, GetParam()) {}

    void SetUp() override {
        core()->gameOverlay()->addTrainBuyScreen();
        play("until mBtBuy\n wait 500\n lint");
        shot("showroom");
        play("tap mBtBuy\n tap Popup.mBtConfirm\n wait 9000\n expect TrainBuy hidden");
        train().openDetails();
        play("tap mBtSchedule\n tap mBtChange\n until mBtOK\n wait 1500\n lint");
        shot("empty");
    }

    Train& train() { return *core()->trainManager()->getTrains().at(0); }

    void play(const std::string& lines) {
        std::istringstream script(lines);
        drive::runScript(driver, script, "script");
    }

    void shot(const std::string& name) {
        saveShot((GetParam() ? "portrait/" : "landscape/") + ("first-schedule-" + name));
    }

    static int shownNumber(std::string_view name) {
        std::string digits = drive::shownText(*drive::findShown(name));
        std::erase_if(digits, [](char letter) { return letter < '0' || letter > '9'; });
        return std::stoi(digits);
    }
};

} // namespace

TEST_P(ScheduleEditorTest, TheFirstScheduleEarnsWhatItPromises) {
    play("tap-offer 1\n until BuyWaggonSchedule\n lint");
    shot("waggons");
    const int balance = core()->profileManager()->getMoney();
    const int price = shownNumber("mTextPrice");
    play("tap mBtConfirm\n until mBtDeleteStation\n expect mBtOK disabled");
    EXPECT_EQ(core()->profileManager()->getMoney(), balance - price);

    play("tap-offer 1\n wait 1500\n lint");
    shot("planned");
    play("tap mBtOK\n until mGroupActive\n wait 1500\n lint");
    shot("running");
    const int promised = shownNumber("mTextProfit");
    if (GetParam())
        play("tap mBtShowMap\n expect TrainDetails hidden\n tap tBtBackFromMap\n until mGroupActive");
    const int before = core()->profileManager()->getMoney();

    play("skip 3600\n relaunch\n wait 2000");
    EXPECT_NEAR(train().trainProperties()->revenueLastHour(), promised, promised * 0.05);
    EXPECT_NEAR(core()->profileManager()->getMoney() - before, promised, promised * 0.05);
}

TEST_P(ScheduleEditorTest, LoadsOnlyTheWaggonsThatThePlayerHas) {
    play("tap-offer 1\n tap BuyWaggonSchedule.mBtCancel\n expect mBtDeleteStation hidden");

    play("tap-offer 1\n until BuyWaggonSchedule");
    const int fewer = shownNumber("BuyWaggonSchedule.mValue") - 1;
    play("tap mBtMinus\n tap mBtConfirm\n until mBtDeleteStation");
    EXPECT_EQ(shownNumber("tGroupStationSelected.mAmount"), fewer);

    play("tap mBtDeleteStation\n tap-offer 1\n expect BuyWaggonSchedule.mValue text ^1$\n tap "
         "BuyWaggonSchedule.mBtCancel");
    play("tap-offer 1\n tap mBtOK\n until mGroupActive");
    EXPECT_EQ(train().getWaggonsBySchedule().at(0).value, fewer);
}

TEST_P(ScheduleEditorTest, NoFailedCallLeavesThePlayerWaiting) {
    play("tap-offer 1\n until BuyWaggonSchedule\n wait 1500\n fault exception\n tap mBtConfirm");
    play("until Popup\n tap Popup.mBtConfirm\n expect Preloader hidden\n wait 1500");
    play("tap BuyWaggonSchedule.mBtConfirm\n until mBtDeleteStation\n tap-offer 1\n wait 2500");

    play("fault exception\n tap mBtOK\n until Popup\n tap Popup.mBtConfirm\n expect Preloader hidden");
    EXPECT_EQ(callCount("Train.setSchedule"), 0);
    play("tap mBtOK\n until mGroupActive");
}

TEST_P(ScheduleEditorTest, OnlyAnAcceptedScheduleSolvesTheQuestStep) {
    play("tap-offer 1\n until BuyWaggonSchedule\n tap mBtConfirm\n until mBtDeleteStation\n tap-offer 1\n wait 1500");
    play("answer Train.setSchedule -3\n tap mBtOK\n until Popup\n tap Popup.mBtConfirm\n wait 500");
    EXPECT_FALSE(core()->questCtrl()->isStepFinished(QuestSteps::SCHEDULE_SAVED));
    play("tap mBtOK\n until mGroupActive\n wait 500");
    EXPECT_TRUE(core()->questCtrl()->isStepFinished(QuestSteps::SCHEDULE_SAVED));
}

TEST_P(ScheduleEditorTest, TheCalculatorNeedsThePlusAccount) {
    // The game has no shop yet, so the notice offers none.
    play("back\n tap mBtCalculator\n until Popup\n expect Popup text Plus account\\.\n expect Popup.mBtCancel hidden");
    play("tap Popup.mBtConfirm\n expect Popup hidden\n wait 500\n expect mGroupInactive shown");
    EXPECT_EQ(callCount("Location.getBestRoutesForResource"), 0);
}

INSTANTIATE_TEST_SUITE_P(BothOrientations, ScheduleEditorTest, testing::Bool());

namespace {

/// The veteran, changing the schedule of a running goods train.
class ScheduleEditorViewTest : public RunningGameTest {};

TEST_F(ScheduleEditorViewTest, OpensWithTheStopsInViewAndClearOfTheMapsControls) {
    std::istringstream script("follow-train loading\n until-train loaded\n wait 6000\n tap-train\n tap mBtSchedule\n"
                              " until mGroupActive\n tap mBtEdit\n until mBtOK\n wait 1500");
    drive::runScript(driver, script, "script");
    const Rect stage{0, 0, double(Stage::getInstance()->stageWidth()), double(Stage::getInstance()->stageHeight())};
    std::vector<Rect> controls;
    for (const Ref<FXElement>& button : core()->gameOverlay()->mapButtons()->getChildren()) {
        if (button->getAbsoluteVisibility())
            controls.push_back(button->getAbsoluteBounds());
    }
    controls.push_back(core()->gameOverlay()->getEventList()->getAbsoluteBounds());
    int stops = 0;
    for (const Ref<FXElement>& marker : drive::shownElements()) {
        if (!marker->hasName("tGroupStationSelected"))
            continue;
        ++stops;
        const Rect at = marker->getAbsoluteBounds();
        EXPECT_TRUE(stage.contains(at)) << at.x << " " << at.y;
        for (const Rect& control : controls)
            EXPECT_FALSE(at.intersects(control)) << at.x << " " << at.y;
    }
    EXPECT_GE(stops, 2);
}

} // namespace
