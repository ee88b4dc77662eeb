/*
 * Checks the strip of event counters at the right edge of the map, and the screens opened from it.
 * pollEvents() gives the game its events, and the EventList turns them into ContainerEvent items
 * that the tests measure, drag and tap. Where only the icons and texts of a counter matter, the
 * test makes one by hand outside the strip. One test turns to EventScreenCtrl, which loads a
 * library ahead of a screen and drops it once no open screen needs it.
 */
#include "base/Json.h"
#include "localworld/Steering.h"
#include "manager/association/PersonalityDataOwn.h"
#include "manager/core/Core.h"
#include "manager/event/AdventCalCtrl.h"
#include "manager/event/EventManager.h"
#include "manager/icons/IconUtils.h"
#include "manager/icons/ResourceUtil.h"
#include "manager/properties/IPropertyManager.h"
#include "screens/events/EventList.h"
#include "screens/events/EventScreen.h"
#include "screens/events/EventScreenCtrl.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "screens/support/SupportNewTicket.h"
#include "support/game/RunningGameTest.h"
#include "system/UI/fxUI/FXUI.h"
#include "system/UI/fxUI/LibraryManager.h"

namespace {

/// A public test world, which asks for no feedback in the strip.
void playOnATestWorld() {
    // The name has to be set before updateList() runs, as it is the rebuilt list that leaves the
    // feedback counter out.
    core()->propertyManager()->Add("worldName", "PTR Zarventhal");
    core()->gameOverlay()->getEventList()->updateList(true);
}

/// Needed by no screen that the map opens by itself.
constexpr const char* SEASON_LIBRARY = "shared/LibraryStation.xml";

class EventStripTest : public RunningGameTest {
protected:
    static Ref<EventList> strip() { return core()->gameOverlay()->getEventList(); }
    static double width() { return strip()->items().front()->width(); }
    // Where the strip rests when closed: one and a half counters and one gap of a third. For a
    // width of 90 that is -(135 + 30) = -165.
    static double collapsed() { return -(1.5 * width() + width() / 3); }
    // Where it rests when open, with a gap of a third for each counter. Four counters of width 90
    // give -(90 + 30) * 4 = -480.
    static double expanded() { return -(width() + width() / 3) * static_cast<double>(strip()->items().size()); }
    // Uses absolute sizes, since the driver's pointer works in stage coordinates, unlike width()
    // and x() above.
    Point centreOf(const Ref<ContainerEvent>& item) {
        return {item->getAbsoluteX() + item->getAbsoluteWidth() / 2,
                item->getAbsoluteY() + item->getAbsoluteHeight() / 2};
    }
};

// The empty tag types below make two distinct screen classes out of one layout, so that as<>() can
// tell which of the two is open.
template <class T> class SeasonScreen final : public Screen {
public:
    SeasonScreen() { loadXML(sharedLayout("Events")); }
};
struct Calendar {};
struct Prizes {};

TEST_F(EventStripTest, DragsOpenWithinItsEndsAndOpensTheEventsScreenOnATap) {
    // Start times are seconds from now, so the first two events are already running. The third
    // begins in 600 seconds, inside its ActivationDelay of 900, while the fourth is still 3000
    // away and waits.
    pollEvents(R"([{"Type": 9, "StartTime": -60, "Duration": 3600}, {"Type": 8, "StartTime": -60, "Duration": 3600},
                   {"Type": 21, "StartTime": 600, "Duration": 3600, "ActivationDelay": 900, "Resources": [1]},
                   {"Type": 13, "StartTime": 3000, "Duration": 3600, "ActivationDelay": 900, "Resources": [1]}])");
    ASSERT_GE(strip()->items().size(), 3u) << "the one waiting for its announcement is left out";
    EXPECT_EQ(strip()->items()[2]->group(), EventList::TYPE_EVENT);
    EXPECT_EQ(strip()->x(), collapsed());
    const double stageWidth = FXUI::getInstance()->getAbsoluteWidth();
    EXPECT_LE(strip()->items()[1]->getAbsoluteBounds().right(), stageWidth) << "the second counter shows whole";
    EXPECT_GE(strip()->items()[2]->getAbsoluteX(), stageWidth) << "the third waits off screen";
    player.reach("mCounterArrow");

    const Ref<ContainerEvent> first = strip()->items().front();
    // 2000 is far more than the strip can travel, so the checks show that it stops at its ends.
    // The centre is worked out anew for the drag back, because the counter has moved with the
    // strip.
    driver.drag(centreOf(first), centreOf(first) - Point{2000, 0}, 500);
    EXPECT_EQ(strip()->x(), expanded());
    EXPECT_FALSE(core()->gameOverlay()->activeScreen()) << "a drag that ends over a counter opens nothing";
    driver.drag(centreOf(first), centreOf(first) + Point{2000, 0}, 500);
    EXPECT_EQ(strip()->x(), collapsed());

    // The arrow toggles between the same two positions that the drags end in.
    tap("mCounterArrow");
    EXPECT_EQ(strip()->x(), expanded());
    tap("mCounterArrow");
    EXPECT_EQ(strip()->x(), collapsed());

    tap("mEventItem");
    player.waitFor("mLbEvents");
    EXPECT_TRUE(core()->gameOverlay()->activeScreen().as<EventScreen>());
}

TEST_F(EventStripTest, AsksForFeedbackFirstOutsideTheTestWorldsAndOpensAFeedbackTicket) {
    ASSERT_FALSE(strip()->items().empty());
    EXPECT_EQ(strip()->items().front()->group(), EventList::TYPE_BETA_FEEDBACK);
    // The projection calls group() through each Ref, so no lambda is needed.
    EXPECT_EQ(std::ranges::count(strip()->items(), EventList::TYPE_BETA_FEEDBACK, &ContainerEvent::group), 1);

    tap("mFeedbackItem");
    player.waitFor("mInpMessage");
    ASSERT_TRUE(core()->gameOverlay()->activeScreen().as<SupportNewTicket>());
    play("expect mBtCategory.mValue text ^Feedback$\nexpect mBtProblem.mValue text ^Something does not work$");
    core()->gameOverlay()->killActiveScreen();
    driver.wait(500);

    playOnATestWorld();
    // The earlier checks saw the feedback counter on the ordinary world, so here it must have gone
    // through the change of name alone.
    EXPECT_EQ(std::ranges::count(strip()->items(), EventList::TYPE_BETA_FEEDBACK, &ContainerEvent::group), 0);
}

TEST_F(EventStripTest, ShowsWhatAWorkerDoesAndHowLongItStays) {
    // A worker for two goods, and one that makes engine upgrades cheaper.
    const auto trader = make<PersonalityDataOwn>(Value::record({{"personality_id", 2}, {"dateOfHire", -60}}), 3600);
    const auto engineer = make<PersonalityDataOwn>(Value::record({{"personality_id", 4}, {"dateOfHire", 0}}), 600);
    // And one that hands out money each day, which is no good and has no goods icon.
    const auto banker = make<PersonalityDataOwn>(Value::record({{"personality_id", 16}, {"dateOfHire", 0}}), 600);
    const auto forGoods = make<ContainerEvent>(trader, EventList::TYPE_PERSONALITY);
    const auto forUpgrades = make<ContainerEvent>(engineer, EventList::TYPE_PERSONALITY);
    const auto forMoney = make<ContainerEvent>(banker, EventList::TYPE_PERSONALITY);
    driver.wait(200);

    // Two goods take the two small icons, and the large one stays hidden; a worker with a single
    // effect uses the large icon instead.
    EXPECT_FALSE(forGoods->require("mImgIconLarge")->visible());
    EXPECT_EQ(forGoods->require("mImgIconSmall1")->image(),
              ResourceUtil::getIconName(trader->getUse1(), ResourceUtil::SIZE_SMALL));
    EXPECT_EQ(forGoods->require("mImgIconSmall2")->image(),
              ResourceUtil::getIconName(trader->getUse2(), ResourceUtil::SIZE_SMALL));
    EXPECT_EQ(forGoods->require("mTextEffect")->text(), trader->getEffectUnit());
    EXPECT_TRUE(forGoods->require("mTextCounter")->text().starts_with("00:5")) << "less than the hour of its contract";

    EXPECT_EQ(forUpgrades->require("mImgIconLarge")->image(),
              IconUtils::getIconName(engineer->getType(), IconUtils::GROUP_EFFECTS));
    // The minus comes from the counter, not from the worker's own unit; the trader's effect above
    // is shown without a sign.
    EXPECT_EQ(forUpgrades->require("mTextEffect")->text(), "-" + engineer->getEffectUnit());
    EXPECT_EQ(forMoney->require("mImgIconLarge")->image(), "Icons/IcoMoney-64");
    // These objects were never added to the strip, so the test ends them itself, the counters
    // before the workers they were made from.
    for (const ObjectRef& object : {ObjectRef(forGoods), ObjectRef(forUpgrades), ObjectRef(forMoney), ObjectRef(trader),
                                    ObjectRef(engineer), ObjectRef(banker)})
        RootObject::kill(object);
}

TEST_F(EventStripTest, NamesTheAdventCounterUnderItsPictureWhenNoDoorIsOpenToday) {
    pollEvents(R"([{"Type": 23, "StartTime": -60, "Duration": 3600}])");
    const auto calendar = core()->adventCalendarCtrl();
    // The counter shows a door's number when a day is active, so the test makes sense only without
    // one.
    ASSERT_FALSE(calendar && calendar->model() && calendar->model()->activeDay()) << "the veteran plays in spring";
    const auto counter = make<ContainerEvent>(core()->eventManager()->getEventDataByType(EventType::ADVENT_CALENDAR),
                                              EventList::TYPE_ADVENT);
    EXPECT_FALSE(counter->require("mTextNumber")->visible());
    EXPECT_EQ(counter->require("mImgIconLarge")->image(), "Icons/IcoAdvent-64");
    EXPECT_TRUE(counter->require("mTextCounter")->visible());
    EXPECT_EQ(counter->require("mTextCounter")->text(), "IDS_EVENT_ITEM_ADVENT") << "no door's number";
    RootObject::kill(counter);
}

TEST_F(EventStripTest, LoadsASeasonalLibraryForAsLongAsItsScreensNeedIt) {
    const Ref<EventScreenCtrl> screens = core()->eventScreenController();
    const Ref<LibraryManager> libraries = LibraryManager::getInstance();
    // The unloading checks below mean something only if nothing else holds the library beforehand.
    ASSERT_FALSE(libraries->getLibrary(SEASON_LIBRARY));
    screens->openScreen<SeasonScreen<Calendar>>(SEASON_LIBRARY);
    EXPECT_FALSE(core()->gameOverlay()->activeScreen()) << "not before its library is in";
    driver.wait(500);
    EXPECT_TRUE(libraries->getLibrary(SEASON_LIBRARY));
    ASSERT_TRUE(core()->gameOverlay()->activeScreen().as<SeasonScreen<Calendar>>());

    core()->gameOverlay()->killActiveScreen();
    driver.wait(500);
    EXPECT_FALSE(libraries->getLibrary(SEASON_LIBRARY));

    screens->openScreen<SeasonScreen<Calendar>>(SEASON_LIBRARY);
    driver.wait(500);
    // The second screen replaces the first while sharing its library. Closing the first must not
    // unload what the second has just begun to use, which is why the library is checked again
    // after the wait.
    screens->openScreen<SeasonScreen<Prizes>>(SEASON_LIBRARY);
    EXPECT_TRUE(core()->gameOverlay()->activeScreen().as<SeasonScreen<Prizes>>()) << "at once, as it is loaded";
    driver.wait(500);
    EXPECT_TRUE(libraries->getLibrary(SEASON_LIBRARY)) << "the screen that replaced the first still needs it";
    core()->gameOverlay()->killActiveScreen();
    driver.wait(500);
    EXPECT_FALSE(libraries->getLibrary(SEASON_LIBRARY)) << "no screen of it is open";
}

/// A new player's strip on a test world, on a phone, holds the one counter of the newcomer protection.
class LoneCounterTest : public RunningGameTest {
protected:
    LoneCounterTest() : RunningGameTest(drive::Start::NEWCOMER, true) {
        // Without this the feedback counter would be in the strip as well, and the newcomer
        // protection would not stand alone.
        playOnATestWorld();
        driver.wait(500);
    }
};

TEST_F(LoneCounterTest, KeepsItsMarginToTheEdgeAndMovesInWhenASecondComes) {
    const auto strip = core()->gameOverlay()->getEventList();
    ASSERT_EQ(strip->items().size(), 1u);
    const double stageWidth = FXUI::getInstance()->getAbsoluteWidth();
    // A lone counter keeps a third of its own width free to the edge. The margin is measured
    // before the second counter arrives, as it is compared again at the end.
    const double loneMargin = strip->items().front()->getAbsoluteWidth() / 3;
    EXPECT_NEAR(stageWidth - strip->items().front()->getAbsoluteBounds().right(), loneMargin, 1);

    // The answer has to be in place before update() asks for the events.
    driver.world().steering().answer("Event.getAllEvents",
                                     *parseJson(R"([{"Type": 9, "StartTime": -60, "Duration": 3600}])"));
    core()->eventManager()->update();
    driver.wait(500);
    ASSERT_EQ(strip->items().size(), 2u);
    const double right = strip->items()[1]->getAbsoluteBounds().right();
    EXPECT_LE(right, stageWidth) << "the second counter shows whole";
    EXPECT_GT(right, stageWidth - loneMargin) << "and closer to the edge than a lone one";
}

} // namespace
