#include "drive/ElementQuery.h"
#include "manager/core/Core.h"
#include "manager/profile/ProfileManager.h"
#include "manager/quest/QuestController.h"
#include "manager/train/TrainManager.h"
#include "manager/train/TrainScheduleEntry.h"
#include "platform/window/Stage.h"
#include "region/Region2D.h"
#include "region/ZoomRules.h"
#include "region/objects/Factory.h"
#include "region/trains/FXRegion.h"
#include "region/trains/FXScheduleLayer.h"
#include "region/trains/Train.h"
#include "region/trains/WaitingTrainLayer.h"
#include "screens/events/EventList.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "screens/quests/QuestBubbleCtrl.h"
#include "screens/train/schedule/MapFraming.h"
#include "screens/train/schedule/TrainScheduleListContainer.h"
#include "support/game/RunningGameTest.h"
#include "system/UI/fxUI/FXElement.h"

#include <algorithm>
#include <set>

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
    // The notice offers the shop, which the player may decline.
    play("back\n tap mBtCalculator\n until Popup\n expect Popup text Plus account\\.\n expect Popup.mBtCancel shown");
    play("tap Popup.mBtCancel\n expect Popup hidden\n wait 500\n expect mGroupInactive shown");
    EXPECT_EQ(callCount("Location.getBestRoutesForResource"), 0);
}

TEST_P(ScheduleEditorTest, AnOpenQuestBubbleLeavesTheMapToTheEditor) {
    // The job picked in the quest screen stays picked while the player follows it into the editor.
    play("back\n until mGroupInactive\n back\n expect TrainDetails hidden\n wait 600\n tap mBtTutorial\n until Quests\n"
         " tap mBtQuest\n wait 300\n tap mBtQuest\n expect Quests hidden\n expect mBtTutorialBubble shown");
    train().openDetails();
    play("tap mBtSchedule\n tap mBtChange\n until mBtOK\n wait 1500");
    const Ref<QuestBubbleCtrl> bubble = core()->gameOverlay()->questBubbleCtrl();
    if (!GetParam()) {
        // Beside the editor the quest button lies under it: the bubble closes rather than leave a strip at its edge.
        EXPECT_FALSE(drive::findShown("mBtTutorialBubble"));
        EXPECT_FALSE(bubble->bubbleVisible());
        return;
    }
    // In portrait the map between the editor's bars is narrow: the quests and the event strip leave it to the stops,
    // and come back with the map.
    EXPECT_FALSE(drive::findShown("mBtTutorialBubble"));
    EXPECT_FALSE(drive::findShown("mBtTutorial"));
    EXPECT_FALSE(core()->gameOverlay()->getEventList()->getAbsoluteVisibility());
    EXPECT_TRUE(bubble->bubbleVisible());
    play("back\n wait 800");
    EXPECT_TRUE(core()->gameOverlay()->require("mBtTutorialBubble")->getAbsoluteVisibility());
    EXPECT_TRUE(core()->gameOverlay()->getEventList()->getAbsoluteVisibility());
}

INSTANTIATE_TEST_SUITE_P(BothOrientations, ScheduleEditorTest, testing::Bool());

namespace {

/// The veteran, changing the schedule of a running goods train whose route is taller than the portrait map's free
/// part. The parameter is "portrait".
class ScheduleEditorViewTest : public RunningGameTest, public testing::WithParamInterface<bool> {
protected:
    ScheduleEditorViewTest() : RunningGameTest(drive::Start::VETERAN, GetParam()) {}

    /// Follows a loading train and opens its schedule tab; gives the train that the map follows.
    Ref<MapObject> openScheduleTab() {
        play(
            "follow-train loading\n until-train loaded\n wait 6000\n tap-train\n tap mBtSchedule\n until mGroupActive");
        return core()->region2D()->camTarget();
    }

    void openEditor() {
        openScheduleTab();
        play("tap mBtEdit\n until mBtOK\n wait 1500");
    }

    /// Where the map shows beside or between the editor's parts.
    Rect mapArea() const {
        Rect map{0, 0, double(Stage::getInstance()->stageWidth()), double(Stage::getInstance()->stageHeight())};
        if (GetParam()) {
            map.y = drive::findShown("mNavigationBar")->getAbsoluteBounds().bottom();
            map.height = drive::findShown("mActionBar")->getAbsoluteBounds().y - map.y;
        } else {
            map.x = drive::findShown("TrainScheduleDialog")->getAbsoluteBounds().right();
            map.width -= map.x;
        }
        return map;
    }

    /// The markers of the stops lie in the map's free part, and so do the names of their places, a little way from
    /// its edges. Where a stop's place offers its good once more, the offer stands for the stop's marker.
    void expectStopsInView() const {
        const Rect map = mapArea();
        std::set<std::string> places;
        for (const Ref<FXElement>& element : drive::shownElements()) {
            if (const auto row = element.as<TrainScheduleListContainer>(); row && row->entry())
                places.insert(row->entry()->getLocation());
        }
        const auto standsForAStop = [&](const FXElement& marker) {
            const auto* offer = marker.data().unbox<ScheduleSelection>();
            return marker.hasName("tGroupStationSelected") ||
                   (offer && offer->mo && places.contains(offer->mo->getID()));
        };
        int stops = 0;
        for (const Ref<FXElement>& marker : drive::shownElements()) {
            if (standsForAStop(*marker)) {
                ++stops;
                EXPECT_TRUE(map.contains(marker->getAbsoluteBounds())) << marker->getAbsoluteBounds().y;
            }
        }
        EXPECT_EQ(stops, 2);
        // A name may be wider than the room that a place takes.
        int names = 0;
        for (const Ref<FXElement>& element : drive::shownElements()) {
            const auto row = element.as<TrainScheduleListContainer>();
            const std::optional<Rect> name =
                row && row->entry() ? row->entry()->getMapObject()->nameBounds() : std::nullopt;
            if (!name)
                continue;
            ++names;
            const Rect shown = onScreen(*name);
            EXPECT_TRUE(map.contains(shown.inflated(4, 4))) << shown.x << " " << shown.y;
        }
        EXPECT_EQ(names, 2);
    }

    // Where a rectangle of the map's own pixels shows in the window.
    Rect onScreen(const Rect& onMap) const {
        const Ref<Region2D> view = core()->region2D();
        const Point corner = view->localToGlobal({onMap.x, onMap.y});
        return {corner.x, corner.y, onMap.width * view->scaleX(), onMap.height * view->scaleX()};
    }
};

TEST_P(ScheduleEditorViewTest, OpensWithTheStopsInViewAndClearOfTheMapsControls) {
    const double scale = core()->region2D()->scaleX();
    openEditor();
    std::vector<Rect> covers;
    for (const Ref<FXElement>& button : core()->gameOverlay()->mapButtons()->getChildren()) {
        if (button->getAbsoluteVisibility())
            covers.push_back(button->getAbsoluteBounds());
    }
    covers.push_back(framing::shownBounds(*core()->gameOverlay()->getEventList()));
    if (const Ref<FXElement> quests = drive::findShown("mBtTutorial"))
        covers.push_back(quests->getAbsoluteBounds());
    expectStopsInView();
    // What lies wholly in view, the stops and the offers round them, lies clear of the controls, even where the map
    // zooms out a little further for that.
    const Rect map = mapArea();
    for (const Ref<FXElement>& marker : drive::shownElements()) {
        const Rect at = marker->getAbsoluteBounds();
        if (!marker->hasName("tGroupStationSelected") && !marker->hasName("tGroupStationUnselected"))
            continue;
        if (!map.contains(at))
            continue;
        for (const Rect& cover : covers)
            EXPECT_FALSE(at.intersects(cover)) << at.x << " " << at.y;
    }
    // Only in portrait is the route too tall for the view; zoomed out, the map still shows its details and offers.
    const double shown = core()->region2D()->scaleX();
    EXPECT_EQ(shown < scale, GetParam());
    EXPECT_GE(shown, zoom::OVERVIEW_SCALE);
    EXPECT_TRUE(drive::findShown("tGroupStationUnselected"));
}

TEST_P(ScheduleEditorViewTest, ARouteWithNoRoomBesideAnOpenQuestBubbleIsShownWholeAllTheSame) {
    play("tap mBtTutorial\n wait 600\n tap mBtQuest#3\n wait 300\n tap mBtQuest\n wait 600");
    openEditor();
    expectStopsInView();
}

TEST_P(ScheduleEditorViewTest, TheEmblemAboveAStopsFactoryShowsWhole) {
    openEditor();
    // A route planned anew up to the cattle ranch, shown again in a low window, where the emblem above the ranch
    // rises beyond the room that the ranch takes.
    play("tap mBtDeleteStation\n tap mBtDeleteStation\n tap-offer 2\n until BuyWaggonSchedule\n"
         " tap BuyWaggonSchedule.mBtConfirm\n wait 1500\n tap-offer 1\n wait 1500\n"
         " portrait resize 640 760\n landscape resize 1280 640\n wait 1000");
    Rect map = mapArea();
    if (!GetParam()) {
        // Beside the editor the map starts below the status bar.
        const double top = drive::findShown("TrainScheduleDialog")->getAbsoluteBounds().y;
        map.height -= top;
        map.y = top;
    }
    int emblems = 0;
    for (const Ref<FXElement>& element : drive::shownElements()) {
        const auto row = element.as<TrainScheduleListContainer>();
        const Ref<Factory> factory = row && row->entry() ? row->entry()->getMapObject().as<Factory>() : nullptr;
        const std::optional<Rect> emblem = factory ? factory->emblemBounds() : std::nullopt;
        if (!emblem)
            continue;
        ++emblems;
        const Rect shown = onScreen(*emblem);
        EXPECT_TRUE(map.contains(shown)) << shown.y << " above " << map.y;
    }
    EXPECT_EQ(emblems, 1);
}

TEST_P(ScheduleEditorViewTest, ARoutePlannedAnewOnTheMapIsShownWholeOnceItIsComplete) {
    openEditor();
    // Each offer is tapped where the camera has gone to find it, which leaves the first stop behind.
    play("tap mBtDeleteStation\n tap mBtDeleteStation\n tap-offer 2\n until BuyWaggonSchedule\n"
         " tap BuyWaggonSchedule.mBtConfirm\n wait 1500\n tap-offer 1\n expect mBtOK enabled\n wait 1500");
    expectStopsInView();
}

TEST_P(ScheduleEditorViewTest, AWindowResizedWhileItIsOpenShowsTheRouteAgain) {
    openEditor();
    play("portrait resize 640 760\n landscape resize 1280 700\n wait 1000");
    expectStopsInView();
}

TEST_P(ScheduleEditorViewTest, ClosedAtTheOverviewItLeavesTheWaitingTrainsAndTimersHidden) {
    for (int step = 0; step < 5; ++step)
        play("tap mBtZoomOut\n wait 1500");
    ASSERT_FALSE(core()->region2D()->showsDetails());
    play("tap mBtTrainList\n until mLbTrains\n wait 1000\n tap mTextTrainName\n until mBarCondition\n wait 600\n"
         " tap mBtSchedule\n until mGroupActive\n tap mBtEdit\n until mBtOK\n wait 1500\n back\n until mGroupActive\n"
         " wait 1500");
    EXPECT_FALSE(core()->region2D()->getFX()->getWaitingTrainLayer()->visible());
    EXPECT_FALSE(drive::findShown("mCounterArrow"));
}

TEST_P(ScheduleEditorViewTest, ASittersMarkersLieClearOfTheBarThatEndsTheSitting) {
    play("portrait tap mBtMore\n tap mBtOptions\n until Options\n tap mBtSitter\n until tUIButtonAddSitter\n"
         " wait 1000\n tap tUIButtonSitterOtherAccounts\n until mBtSit\n wait 600\n tap mBtSit\n until Popup\n"
         " tap Popup.mBtConfirm\n until mEndSitterMode\n wait 3000\n tap mBtTrainList\n until mLbTrains\n wait 1000\n"
         " tap mTextTrainName\n until mBarCondition\n wait 600\n tap mBtSchedule\n until mGroupActive\n"
         " tap mBtEdit\n until mBtOK\n wait 1500");
    const Rect bar = drive::findShown("mEndSitterMode")->getAbsoluteBounds();
    int markers = 0;
    for (const Ref<FXElement>& marker : drive::shownElements()) {
        if (!marker->hasName("tGroupStationSelected") && !marker->hasName("tGroupStationUnselected"))
            continue;
        ++markers;
        EXPECT_FALSE(marker->getAbsoluteBounds().intersects(bar)) << marker->getAbsoluteBounds().x;
    }
    EXPECT_GT(markers, 0);
}

TEST_P(ScheduleEditorViewTest, ClosingGivesBackTheViewThatThePlayerHad) {
    const Ref<Region2D> map = core()->region2D();
    const double scale = map->scaleX();
    const Ref<MapObject> followed = openScheduleTab();
    ASSERT_TRUE(followed);
    play("tap mBtEdit\n until mBtOK\n wait 1500\n back\n until mGroupActive\n wait 1000");
    EXPECT_DOUBLE_EQ(map->scaleX(), scale);
    EXPECT_EQ(map->camTarget(), followed);

    // A zoom and a drag of the player's own are theirs to keep.
    play("tap mBtEdit\n until mBtOK\n wait 1500\n tap mBtZoomOut\n wait 1000\n drag 500 450 400 350 300\n wait 3000");
    const double chosen = map->scaleX();
    const Point dragged = map->getPos();
    EXPECT_LT(chosen, scale);
    play("back\n until mGroupActive\n wait 1000");
    EXPECT_DOUBLE_EQ(map->scaleX(), chosen);
    EXPECT_EQ(map->getPos(), dragged);
    EXPECT_FALSE(map->camTarget());
}

TEST_P(ScheduleEditorViewTest, ClosingGivesBackAWholeViewAfterAZoomInTheEditor) {
    const double scale = core()->region2D()->scaleX();
    ASSERT_TRUE(openScheduleTab());
    const Ref<Region2D> map = core()->region2D();

    // A zoom of the player's own, and nothing else, leaves the view theirs: the place at which they zoomed with it.
    play("tap mBtEdit\n until mBtOK\n wait 1500");
    const double fitted = map->scaleX();
    play("tap mBtZoomIn\n wait 1000");
    const double chosen = map->scaleX();
    const Point place = map->getPos();
    EXPECT_NE(chosen, fitted);
    EXPECT_NE(chosen, scale);
    play("back\n until mGroupActive\n wait 1000");
    EXPECT_DOUBLE_EQ(map->scaleX(), chosen);
    EXPECT_EQ(map->getPos(), place);
    EXPECT_FALSE(map->camTarget());

    // Once the editor has framed the route again after the zoom, the view is the editor's, and closing gives back the
    // whole view from before the editor opened. Zoomed out in portrait, the map would show its overview and no offers.
    play("tap mBtEdit\n until mBtOK\n wait 1500\n portrait tap mBtZoomIn\n landscape tap mBtZoomOut\n wait 1000\n"
         " tap mBtDeleteStation\n tap mBtDeleteStation\n tap-offer 2\n until BuyWaggonSchedule\n"
         " tap BuyWaggonSchedule.mBtConfirm\n wait 1500\n tap-offer 1\n expect mBtOK enabled\n wait 1500");
    EXPECT_NE(map->getPos(), place);
    play("back\n until mGroupActive\n wait 1000");
    EXPECT_DOUBLE_EQ(map->scaleX(), chosen);
    EXPECT_EQ(map->getPos(), place);
}

TEST_P(ScheduleEditorViewTest, AStopRemovedFarFromEveryOfferBringsOneIntoView) {
    openEditor();
    const Ref<Region2D> map = core()->region2D();
    map->setPos(map->getPos() + Point{4000, 2500}, true);
    play("wait 500\n tap mBtDeleteStation\n wait 1000");
    const Rect area = mapArea();
    const std::vector<Ref<FXElement>> shown = drive::shownElements();
    EXPECT_TRUE(std::ranges::any_of(shown, [&area](const Ref<FXElement>& marker) {
        return marker->hasName("tGroupStationUnselected") && area.contains(marker->getAbsoluteBounds());
    }));
}

INSTANTIATE_TEST_SUITE_P(BothOrientations, ScheduleEditorViewTest, testing::Bool());

} // namespace
