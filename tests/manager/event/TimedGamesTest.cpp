/*
 * Checks the two games that run for a limited time, the advent calendar and the search for
 * presents, first through their data functions and then through their controllers. The controllers
 * rest on the event manager: it must have polled the running event before a controller is made,
 * and the controller then asks the server for the player's progress. Fixtures keep to this order
 * and let time pass after each step. The two games are also linked, as the Christmas search waits
 * for the last door while a calendar runs. Tests answer a server call beforehand, make the move
 * and then take the core events it caused.
 */
#include "base/Json.h"
#include "enums/vestrel/EventType.h"
#include "localworld/Steering.h"
#include "manager/core/CoreEvents.h"
#include "manager/core/GameModel.h"
#include "manager/event/AdventCalCtrl.h"
#include "manager/event/AdventCalModel.h"
#include "manager/event/AdventCalPrizeData.h"
#include "manager/event/EventManager.h"
#include "manager/event/MinigameSearchConfig.h"
#include "manager/event/MinigameSearchController.h"
#include "support/game/ProfileTest.h"
#include "system/lang/Locale.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

// Writes a door as its day and prize, with an exclamation mark if it is open, for instance
// "2:LOTTERY!".
std::vector<std::string> prizesOf(const std::vector<AdventCalDay>& days) {
    std::vector<std::string> names;
    for (const AdventCalDay& day : days)
        names.push_back(std::to_string(day.day) + ":" + day.rewardName + (day.opened ? "!" : ""));
    return names;
}

TEST(AdventCalendar, DoorsHoldThePrizeOfTheirKeyWhateverTheOrderOfTheFile) {
    // Keys count from 1 and days from 0, so key "3" becomes day 2. The first action names the
    // prize, which makes day 0 MONEY although a second action follows. An empty list still gives a
    // door, without a name, while "25" and "x" give none.
    std::vector<AdventCalDay> days = adventCalendarDays(*parseJson(R"({
        "3": [{"func": "Resources.AddResource", "params": ["LOTTERY", 1]}],
        "1": [{"func": "Resources.AddResource", "params": ["MONEY", 5000]}, {"params": ["PAYMENT", 9]}],
        "2": [], "25": [{"params": ["MONEY", 1]}], "x": []})"));
    // The opened doors count from 1 as well: 3 opens day 2. The numbers 0, 25 and 99 match no door
    // and are passed over, and day 0 stays closed.
    markOpenedDoors(days, *parseJson("[3, 0, 25, 99]"));
    EXPECT_THAT(prizesOf(days), ElementsAre("0:MONEY", "1:", "2:LOTTERY!"));
}

TEST(AdventCalendar, TodaysDoorFollowsTheClockWithNoDoorAtTheChangeOfDay) {
    ManualClock clock;
    // The clock is a local object, so it has to be taken out again before the test ends, after the
    // models are disposed.
    Clock::install(&clock);
    std::vector<AdventCalDay> days(24);
    for (int day = 0; day < 24; ++day)
        days[day].day = day;
    const auto today = [](const AdventCalModel& model) {
        const auto door = model.activeDay();
        return door ? door->day : -1;
    };

    // The second argument is the start in seconds from now, so this calendar began a second ago.
    // After 86399 more seconds exactly one day is over and no door is active. One second later it
    // is day 1, and 23 days after that all 24 are over.
    const auto calendar = make<AdventCalModel>(days, -1);
    EXPECT_EQ(today(*calendar), 0);
    clock.advance((86400 - 1) * 1000);
    EXPECT_EQ(today(*calendar), -1) << "the very second of the change";
    clock.advance(1000);
    EXPECT_EQ(today(*calendar), 1);
    clock.advance(23 * 86400 * 1000LL);
    EXPECT_EQ(today(*calendar), -1) << "after the last day";

    // A start that is still an hour away gives a negative running time.
    const auto announced = make<AdventCalModel>(days, 3600);
    EXPECT_EQ(announced->runningSince(), -3600);
    EXPECT_EQ(today(*announced), -1) << "before the first day";
    calendar->dispose();
    announced->dispose();
    Clock::install(nullptr);
}

TEST(AdventCalendar, PrizeLabelsShowTheAmountWhereTheKindHasOne) {
    EXPECT_EQ(AdventCalPrizeData::getPrizeLabel("COUPON_BOOST", 3), "IDS_TT_LOTTERY_WIN_BOOST");
    // An unknown kind of prize gives an empty label, and below an empty image, instead of an
    // error.
    EXPECT_EQ(AdventCalPrizeData::getPrizeLabel("UNKNOWN", 3), "");
    EXPECT_EQ(AdventCalPrizeData::getImage("INSTANT_LOADING"), "Icons/IcoInstantLoading-64");
    EXPECT_EQ(AdventCalPrizeData::getImage("UNKNOWN"), "");
}

TEST(SearchGame, PrizesApplyTheirActionsInTurn) {
    // The outer key is the type of the game. Its prizes may come as a list or, as under "2", as an
    // object whose keys do not matter. A prize of several actions takes one name and collects
    // their values in order, here 41 and 42.
    const MinigamePrizeLists lists = minigamePrizeLists(*parseJson(R"({
        "0": [[{"func": "Resources.AddResource", "params": ["MONEY", 500]}],
              [{"func": "Character.AddItem", "params": [41]}, {"func": "Character.AddItem", "params": [42]}]],
        "2": {"a": [{"func": "Resources.AddResource", "params": ["PAYMENT", 5]}]}})"));
    ASSERT_EQ(lists.at(0).size(), 2u);
    EXPECT_EQ(lists.at(0)[0].name, "MONEY");
    EXPECT_EQ(lists.at(0)[1].name, "AVATAR_ITEM");
    EXPECT_EQ(toJson(Value::listOf(lists.at(0)[1].values)), "[41,42]");
    EXPECT_EQ(lists.at(2)[0].name, "PAYMENT");
}

TEST(SearchGame, PresentsStayClearOfTheMapsLowerAndRightMargins) {
    // A column is 120 wide and a row 80 high: 10 * 120 = 1200 and 4 * 80 = 320. Row 5 is odd and
    // adds 60, which gives 1260.
    EXPECT_EQ(presentPosition(10, 4, 200, 200), (Point{1200, 320}));
    EXPECT_EQ(presentPosition(10, 5, 200, 200), (Point{1260, 400})) << "odd rows lie half a column to the right";
    // On a map of 200 by 200 the column is held at 170 and the row at 130. Row 130 is even, so no
    // half column is added.
    EXPECT_EQ(presentPosition(190, 180, 200, 200), (Point{120 * 170, 80 * 130}));
}

/// The Christmas search game of the content, with its six prizes in six places, known to the event manager.
class SearchGameTest : public ProfileTest {
protected:
    void SetUp() override {
        ProfileTest::SetUp();
        startGames();
    }

    /// With `withCalendar`, the last day of an advent calendar runs as well, its doors all closed.
    void startGames(bool withCalendar = false) {
        Value places = Value::list();
        for (int i = 1; i <= 6; ++i)
            places.push(Value::record({{"Location", "p" + std::to_string(i)}, {"X", i}, {"Y", 1}}));
        const Value event = Value::record({{"Id", 1},
                                           {"Type", EventType::MINIGAME_SEARCH},
                                           {"StartTime", -60},
                                           {"Duration", 86400},
                                           {"Locations", places},
                                           {"Effects", Value::record({{"0", 0}})}});
        Value events = Value::list({event});
        if (withCalendar) {
            // The start lies 23 full days and one minute back, which puts the calendar into the
            // first minute of its last day.
            events.push(Value::record({{"Id", 2},
                                       {"Type", EventType::ADVENT_CALENDAR},
                                       {"StartTime", -23 * AdventCalObjectModel::DURATION - 60},
                                       {"Duration", 24 * AdventCalObjectModel::DURATION}}));
        }
        answer("Event.getAllEvents", toJson(events));
        // The order matters: first the events, then the calendar, then the search game, which
        // depends on both. Each pass lets the answers arrive before the next one is made.
        core()->registerAndInit(CtrlTypes::EVENT_MANAGER, make<EventManager>());
        pass();
        if (withCalendar) {
            answer("Event.getInfoAdventCalender", R"({"openDoors": []})");
            core()->registerCtrl(CtrlTypes::ADVENT_CALENDAR, make<AdventCalCtrl>());
            pass();
        }
        // Three places are found and prize 2 is still to be redeemed, which means that prizes 1
        // and 3 already are.
        answer("Event.GetAlreadyFoundLocation", R"({"foundLocations": ["p1", "p2", "p3"], "toRedeem": [2]})");
        games = make<MinigameSearchController>();
        core()->registerCtrl(CtrlTypes::MINIGAMESEARCH_CTRL, games);
        pass();
        game = games->getModelByType(0);
        // Listens last, so the events of the setup itself do not appear in what a test takes.
        listenTo({CoreEvents::MINIGAME_SEARCH_FIND, CoreEvents::MINIGAME_SEARCH_FIND_LAST_NORMAL,
                  CoreEvents::MINIGAME_SEARCH_FIND_SPECIAL, CoreEvents::MINIGAME_SEARCH_REDEEM,
                  CoreEvents::MINIGAME_SEARCH_REDEEM_LAST_ITEM, CoreEvents::MINIGAME_SEARCH_ENDED,
                  CoreEvents::MINIGAME_SEARCH_START});
    }

    std::vector<std::string> remaining() const {
        std::vector<std::string> ids;
        for (const auto& object : game->remainingObjects())
            ids.push_back(object->locationID());
        return ids;
    }

    // Places count from 1 as in their ids, so place 4 is the object at index 3. The server's
    // answer must be ready before the find asks for it.
    void find(int place) {
        answer("Event.findLocation", "true");
        games->findObject(game->objects()[place - 1]);
        pass();
    }

    Ref<MinigameSearchController> games;
    Ref<MinigameSearchModel> game;
};

TEST_F(SearchGameTest, FindsUnlockPrizesInOrderAndTheSpecialPresentShowsLast) {
    ASSERT_TRUE(game);
    EXPECT_EQ(game->amountFound(), 3);
    EXPECT_EQ(game->amountRedeemed(), 2) << "prize 2 is found but not redeemed";
    EXPECT_FALSE(game->rewards()[1]->redeemed);
    EXPECT_TRUE(games->isMinigameActive(0)) << "without an advent calendar the Christmas game runs at once";
    // Three of six places are open, but p6 holds the special present and stays hidden until it is
    // the last one left.
    EXPECT_THAT(remaining(), ElementsAre("p4", "p5"));

    find(4);
    find(5);
    EXPECT_THAT(remaining(), ElementsAre("p6")) << "all prizes but one are unlocked";
    find(6);
    // Place 4 is an ordinary find, place 5 the last ordinary one and place 6 the special one, and
    // each brings its own event.
    EXPECT_THAT(takeEvents(),
                ElementsAre(CoreEvents::MINIGAME_SEARCH_FIND, CoreEvents::MINIGAME_SEARCH_FIND_LAST_NORMAL,
                            CoreEvents::MINIGAME_SEARCH_FIND_SPECIAL));
    EXPECT_TRUE(remaining().empty());
    EXPECT_TRUE(game->rewards().back()->found);
}

TEST_F(SearchGameTest, ARedemptionThatTheServerAnswersWithFalseRedeemsNothing) {
    const auto prize = game->rewards()[1];
    bool calledBack = false;
    answer("Event.redeemLocation", "false");
    // The call itself succeeds, but its answer false means no. The prize stays as it was, the
    // callback is not run and no event is sent, so the same prize can be tried again.
    games->redeemObject(prize, Callback<>::unowned([&] { calledBack = true; }));
    pass();
    EXPECT_FALSE(prize->redeemed);
    EXPECT_FALSE(calledBack);
    EXPECT_TRUE(takeEvents().empty());

    answer("Event.redeemLocation", "true");
    games->redeemObject(prize, Callback<>::unowned([&] { calledBack = true; }));
    pass(1500); // a repeated call waits a second
    EXPECT_TRUE(prize->redeemed);
    EXPECT_TRUE(calledBack);
    EXPECT_THAT(takeEvents(), ElementsAre(CoreEvents::MINIGAME_SEARCH_REDEEM));
    // Both attempts send the number of the prize, counted from 1, so index 1 goes out as 2.
    EXPECT_THAT(callsOf("Event.redeemLocation"), ElementsAre(Value::list({2}), Value::list({2})));
}

class ChristmasGameTest : public SearchGameTest {
protected:
    void SetUp() override {
        // Skips the SetUp of SearchGameTest on purpose, as that would already start the games
        // without a calendar.
        ProfileTest::SetUp();
        startGames(true);
    }
};

TEST_F(ChristmasGameTest, BeginsWhenTheLastDoorOfTheAdventCalendarIsOpened) {
    EXPECT_FALSE(games->isMinigameActive(MinigameSearchConfig::MINIGAME_TYPE_CHRISTMAS));
    EXPECT_TRUE(games->getActiveMinigames().empty()) << "so no presents are drawn";
    // With false, the list also holds a game that runs as an event but still waits for the
    // calendar.
    EXPECT_EQ(games->getActiveMinigames(false).size(), 1u);
    const GameModel lastDoor{CoreEvents::ADVENT_CALENDAR_OPEN_LAST_DOOR};
    // The message alone does not start the game. The controller looks at the door itself, which is
    // still closed.
    games->handleCoreEvent(lastDoor);
    EXPECT_TRUE(takeEvents().empty()) << "the door is still closed";

    const Ref<AdventCalCtrl> calendar = core()->adventCalendarCtrl();
    answer("Event.openDoor", "true");
    calendar->openDoor(calendar->model()->getDay(AdventCalModel::LAST_DAY));
    pass();
    // The open door is enough to make the game active. The message that follows adds the
    // announcement of its start.
    EXPECT_TRUE(games->isMinigameActive(MinigameSearchConfig::MINIGAME_TYPE_CHRISTMAS));
    games->handleCoreEvent(lastDoor);
    EXPECT_THAT(takeEvents(), ElementsAre(CoreEvents::MINIGAME_SEARCH_START));
}

/// An advent calendar that began an hour ago, with the content's doors.
class AdventCalendarTest : public ProfileTest {
protected:
    void SetUp() override {
        ProfileTest::SetUp();
        // 2073600 seconds are 24 days, one for each door.
        answer("Event.getAllEvents", R"([{"Id": 7, "Type": 23, "StartTime": -3600, "Duration": 2073600}])");
        core()->registerAndInit(CtrlTypes::EVENT_MANAGER, make<EventManager>());
        pass();
        // The server counts doors from 1, so 2 opens day 1, and 30 has no door.
        answer("Event.getInfoAdventCalender", R"({"openDoors": [2, 30], "today": 1})");
        // Listens before the calendar is made, because its first update comes while it loads and a
        // test expects to see it.
        listenTo({CoreEvents::ADVENT_CALENDAR_OPEN_DOOR, CoreEvents::ADVENT_CALENDAR_OPEN_LAST_DOOR,
                  CoreEvents::ADVENT_CALENDAR_UPDATE});
        calendar = make<AdventCalCtrl>();
        core()->registerCtrl(CtrlTypes::ADVENT_CALENDAR, calendar);
        pass();
    }

    Ref<AdventCalCtrl> calendar;
};

TEST_F(AdventCalendarTest, OpensDoorsAtTheServerAndAnnouncesEachNewDay) {
    const Ref<AdventCalModel> model = calendar->model();
    ASSERT_TRUE(model);
    ASSERT_EQ(model->allDays().size(), 24u);
    EXPECT_TRUE(model->getDay(1)->opened);
    EXPECT_EQ(model->activeDay(), model->getDay(0));
    EXPECT_THAT(takeEvents(), ElementsAre(CoreEvents::ADVENT_CALENDAR_UPDATE))
        << "the event strip, built before the doors came in, learns of the calendar";

    int calledBack = 0;
    const auto counted = Callback<>::unowned([&] { ++calledBack; });
    answer("Event.openDoor", "true");
    calendar->openDoor(model->getDay(0), counted);
    pass();
    EXPECT_TRUE(model->getDay(0)->opened);
    EXPECT_THAT(takeEvents(), ElementsAre(CoreEvents::ADVENT_CALENDAR_OPEN_DOOR));

    // Answers with an error in place of a result. The door stays closed, yet the callback runs all
    // the same, which brings the count to 2. The wait of 1500 ms leaves room for the pause before
    // a repeated call.
    world->steering().answerRaw("Event.openDoor", R"({"Errorcode": 1, "Body": {"type":
        "browsergame\\exceptions\\ResourceException", "message": "", "number": 2}, "Infos": {}})");
    calendar->openDoor(model->getDay(23), counted);
    pass(1500);
    EXPECT_FALSE(model->getDay(23)->opened) << "a refused door counts as closed";
    EXPECT_EQ(calledBack, 2);

    // The calendar began an hour ago, so its first day ends in 23 hours. The two extra seconds
    // take the clock past the change of day, where no door is active, and up to the update.
    pass(23 * 3600 * 1000 + 2000);
    EXPECT_EQ(model->activeDay(), model->getDay(1));
    EXPECT_THAT(takeEvents(), ElementsAre(CoreEvents::ADVENT_CALENDAR_UPDATE)) << "two seconds after the day ended";
}

} // namespace
