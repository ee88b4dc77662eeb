/*
 * Opens the advent calendar on a chosen day and follows its doors from the tap to the prize. The
 * fixture feeds the server's answers in the order in which the game asks: first the events, then
 * the open doors, then the result of each tap. Several tests also watch the season library, which
 * has to stay loaded while a screen or prize still uses it and go afterwards.
 */
#include "base/Json.h"
#include "localworld/Steering.h"
#include "manager/core/Core.h"
#include "manager/event/AdventCalCtrl.h"
#include "manager/event/EventManager.h"
#include "screens/adventCalendar/AdventCalendar.h"
#include "screens/adventCalendar/AdventCalendarContainer.h"
#include "screens/adventCalendar/AdventCalendarPopup.h"
#include "screens/events/EventScreenCtrl.h"
#include "screens/minigames/search/MinigameSearchIntroduction.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "support/game/RunningGameTest.h"
#include "system/UI/fxUI/LibraryManager.h"

#include <fmt/format.h>

namespace {

/// The veteran's world with an advent calendar whose `today`-th door (from 1) opens today; the first is open.
class AdventCalendarScreenTest : public RunningGameTest {
protected:
    void openCalendarOn(int today) {
        // Puts today's door 60 seconds after its opening. For day 2 the start is one DURATION and
        // 60 seconds ago. For day 0 it is one DURATION less 60 seconds ahead, so the calendar has
        // not begun.
        const int start = -(today - 1) * AdventCalObjectModel::DURATION - 60;
        driver.world().steering().answer("Event.getAllEvents",
                                         *parseJson(fmt::format(R"([{{"Type": 23, "StartTime": {}, "Duration": {}}}])",
                                                                start, 24 * AdventCalObjectModel::DURATION)));
        core()->eventManager()->update();
        driver.wait(500);
        // Has to be prepared before init, which builds the model from it.
        driver.world().steering().answer("Event.getInfoAdventCalender", *parseJson(R"({"openDoors": [1]})"));
        core()->adventCalendarCtrl()->init();
        driver.wait(500);
        // A failed ASSERT leaves only this function, and the calling test goes on.
        ASSERT_TRUE(core()->adventCalendarCtrl()->model());
        core()->eventScreenController()->openScreen<AdventCalendar>(EventScreenCtrl::SEASON_LIBRARY);
        driver.wait(800);
        ASSERT_TRUE(calendar());
    }

    // Taps the door in its closed look, so the door must not be open yet. The server's answer
    // decides whether it opens.
    void openToday(int door, bool granted) {
        driver.world().steering().answer("Event.openDoor", Value(granted));
        tap(fmt::format("mDoor{}.mBtCalendarDoorDefault", door));
        driver.wait(1500);
    }

    // Empty as soon as another screen is the active one, which the tests use to see whether the
    // calendar is still open.
    static Ref<AdventCalendar> calendar() { return core()->gameOverlay()->activeScreen().as<AdventCalendar>(); }
    static bool showsPrize() {
        for (const Ref<FXElement>& child : core()->gameOverlay()->getChildren()) {
            if (child.as<AdventCalendarPopup>())
                return true;
        }
        return false;
    }
    static bool libraryLoaded() {
        return static_cast<bool>(LibraryManager::getInstance()->getLibrary(EventScreenCtrl::SEASON_LIBRARY));
    }
};

TEST_F(AdventCalendarScreenTest, ShowsTheDoorsPrizeOnlyOnceTheServerHasOpenedIt) {
    openCalendarOn(2);
    player.reach("mDoor1.mBtCalendarDoorOpened");
    tap("mDoor3.mBtCalendarDoorDefault");
    driver.wait(1000);
    EXPECT_EQ(callCount("Event.openDoor"), 0) << "a later day's door stays shut";

    // The refused call counts, but the door keeps its closed look, so the same door can be tried
    // again below.
    openToday(2, false);
    EXPECT_EQ(callCount("Event.openDoor"), 1);
    EXPECT_FALSE(showsPrize()) << "a refused door hides no prize";
    player.reach("mDoor2.mBtCalendarDoorDefault");

    openToday(2, true);
    EXPECT_TRUE(showsPrize());
    EXPECT_NO_THROW(calendar()->require("mDoor2.mBtCalendarDoorOpened"));
    // The prize hangs on the overlay and not on the calendar, so it survives the calendar and
    // keeps the library loaded. Only when the prize is gone too may the library go.
    calendar()->dispose();
    driver.wait(500);
    ASSERT_TRUE(showsPrize());
    EXPECT_TRUE(libraryLoaded()) << "the prize is still on show";
    for (const Ref<FXElement>& child : core()->gameOverlay()->getChildren()) {
        if (const auto prize = child.as<AdventCalendarPopup>())
            prize->dispose();
    }
    driver.wait(800);
    EXPECT_FALSE(libraryLoaded());
}

TEST_F(AdventCalendarScreenTest, TheDoorsLeaveTheVillageAndTheMoonAtTheFootOfTheBoardInView) {
    openCalendarOn(2);
    // The bounds are absolute, so that art and doors from different parents can be compared.
    const Rect board = calendar()->require("mGroupBody")->getAbsoluteBounds();
    for (const char* art : {"mVillage", "mMoon"}) {
        const Rect shown = calendar()->require(art)->getAbsoluteBounds();
        EXPECT_TRUE(board.contains(shown)) << art;
        for (int door = 1; door <= 24; ++door) {
            const Rect bounds = calendar()->require(fmt::format("mBtDoor{}", door))->getAbsoluteBounds();
            EXPECT_FALSE(bounds.intersects(shown)) << art << " door " << door;
            EXPECT_TRUE(board.contains(bounds)) << "door " << door;
        }
    }
}

TEST_F(AdventCalendarScreenTest, OnlyAnOpenedLastDoorLeadsIntoTheSearchGame) {
    openCalendarOn(24);
    openToday(24, false);
    EXPECT_TRUE(calendar()) << "a refused last door leaves the calendar open";
    EXPECT_FALSE(showsPrize());

    // The last door opens no popup but replaces the calendar with the game's introduction, which
    // takes over the need for the library until it is closed.
    openToday(24, true);
    EXPECT_FALSE(showsPrize()) << "the last door's prize is the search game";
    EXPECT_TRUE(core()->gameOverlay()->activeScreen().as<MinigameSearchIntroduction>());
    EXPECT_TRUE(libraryLoaded());
    core()->gameOverlay()->killActiveScreen();
    driver.wait(500);
    EXPECT_FALSE(libraryLoaded());
}

TEST_F(AdventCalendarScreenTest, OpensNoDoorOnADayWithoutOne) {
    // The day before the first: the calendar has no door for today.
    openCalendarOn(0);
    EXPECT_FALSE(core()->adventCalendarCtrl()->model()->activeDay());
    // The board still has its 24 doors, but without an active day a tap on one must not reach the
    // server.
    EXPECT_EQ(calendar()->doors().size(), 24u);
    tap("mDoor2.mBtCalendarDoorDefault");
    driver.wait(1000);
    EXPECT_EQ(callCount("Event.openDoor"), 0);
    EXPECT_FALSE(showsPrize());
}

} // namespace
