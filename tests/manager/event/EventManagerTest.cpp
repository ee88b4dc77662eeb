/*
 * Serves the event manager made-up answers to its poll and checks which events it keeps, which
 * phase they are in, and what prices, texts and bonuses follow from them. A poll needs two
 * answers, the events and the profile with the city rewards, and both must be in place before the
 * manager asks. After that, time is passed by hand, and the manager moves the events on by itself.
 * The fixture notes the flag of every update event, so a test can also tell how often the event
 * strip was told to change.
 */
#include "manager/event/EventManager.h"
#include "base/GUIDUtil.h"
#include "base/Json.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "enums/vestrel/CityTenderingTypes.h"
#include "enums/vestrel/EventEffects.h"
#include "localworld/Steering.h"
#include "manager/core/CoreEvents.h"
#include "manager/profile/MtxActionManager.h"
#include "support/game/ProfileTest.h"

namespace {

constexpr const char* CITY = "c0000000-0000-0000-0000-000000000001";
constexpr const char* OTHER_CITY = "c0000000-0000-0000-0000-000000000002";

class EventManagerTest : public ProfileTest {
protected:
    void SetUp() override {
        ProfileTest::SetUp();
        startProfile();
        // Listens before the manager exists, so that its first announcement is not missed.
        core()->addEventListener(CoreEvents::EVENT_UPDATE_EVENTS, Listener::unowned([this](Event& event) {
                                     announced.push_back(event.getParam()["openEventList"].toBool());
                                 }));
        core()->registerCtrl(CtrlTypes::EVENT_MANAGER, make<EventManager>());
    }

    /// The next poll finds these events, and the player these city rewards.
    void serve(std::string_view events, std::string_view rewards = "[]") {
        answer("Event.getAllEvents", events);
        answer("GUI.get", std::string(R"({"cityRewards": )") + std::string(rewards) + "}");
    }

    // With force, the poll announces a change even if the answer is the same as before.
    void poll(std::string_view events, std::string_view rewards = "[]", bool force = false) {
        serve(events, rewards);
        manager()->update({}, force);
        pass();
    }

    static Ref<EventManager> manager() { return core()->eventManager(); }
    static Ref<EventDataEvent> only() {
        // EXPECT is used because ASSERT does not compile in a function that returns a value. The
        // count is checked first, then an empty list gives null.
        EXPECT_EQ(manager()->getEvents().size(), 1u);
        return manager()->getEvents().empty() ? nullptr : manager()->getEvents().front();
    }

    std::vector<bool> announced;
};

TEST_F(EventManagerTest, CountsAnEventThroughItsPhases) {
    // Times are in seconds from now, and ActivationDelay is how long before its start an event is
    // announced. The first event starts in 3600 and is announced 1800 ahead, which leaves a delay
    // of 1800. The second, a whole day ahead, is not taken up, while the next test shows that
    // 86399 still is.
    poll(R"([{"Id": 1, "Type": 14, "StartTime": 3600, "Duration": 1200, "ActivationDelay": 1800},
             {"Id": 2, "Type": 8, "StartTime": 86400, "Duration": 60, "ActivationDelay": 60}])");
    EXPECT_EQ(only()->getStatus(), EventDataEvent::STATUS_DELAY);
    EXPECT_EQ(only()->getRemainingTime(), 1800);

    pass(1800 * MS_PER_SECOND);
    EXPECT_EQ(only()->getStatus(), EventDataEvent::STATUS_ANNOUNCEMENT);
    EXPECT_EQ(only()->getName(), "Soon: Storm");
    // isEvent asks for a running event, whereas getEventDataByType also finds one that is merely
    // announced.
    EXPECT_FALSE(manager()->isEvent(EventType::STORM));
    EXPECT_TRUE(manager()->getEventDataByType(EventType::STORM));

    pass(1800 * MS_PER_SECOND);
    EXPECT_EQ(only()->getStatus(), EventDataEvent::STATUS_RUNNING);
    EXPECT_EQ(only()->getRemainingTime(), 1200);
    EXPECT_TRUE(manager()->isEvent(EventType::STORM));

    pass(1200 * MS_PER_SECOND);
    EXPECT_TRUE(manager()->getEvents().empty());
    EXPECT_EQ(announced, (std::vector{true, true, true, true})) << "the poll, then each change of phase";
}

TEST_F(EventManagerTest, StartsWhereTheAnswerFindsIt) {
    struct Case {
        int startTime;
        int duration;
        EventDataEvent::Status status;
        int remaining;
    };
    // What remains counts to the end of the current phase. The first row has 84599 seconds until
    // its announcement, the second 600 until its start, since 600 is already less than 1800. The
    // third has 3600 - 300 = 3300 until its end. The last has 899990 left, more than the 864000
    // seconds of ten days.
    for (const auto& [startTime, duration, status, remaining] :
         {Case{86399, 60, EventDataEvent::STATUS_DELAY, 86399 - 1800},
          Case{600, 60, EventDataEvent::STATUS_ANNOUNCEMENT, 600},
          Case{-300, 3600, EventDataEvent::STATUS_RUNNING, 3300},
          Case{-10, 900000, EventDataEvent::STATUS_RUNNING, 899990}}) {
        poll(R"([{"Type": 9, "StartTime": )" + std::to_string(startTime) + R"(, "Duration": )" +
             std::to_string(duration) + R"(, "ActivationDelay": 1800}])");
        EXPECT_EQ(only()->getStatus(), status) << startTime;
        EXPECT_EQ(only()->getRemainingTime(), remaining) << startTime;
    }
    // One that ends more than ten days ahead is left to a later poll.
    pass(899990 * MS_PER_SECOND);
    EXPECT_TRUE(manager()->isEvent(EventType::CHEAP_TRAINS));
}

TEST_F(EventManagerTest, FindsRunningEventsByPlaceAndGoods) {
    // The storm names one city, the overtime one good, and the strike starts in a minute and is
    // thus announced but not running.
    poll(std::string(R"([{"Type": 14, "StartTime": -1, "Duration": 600, "Locations": [")") + CITY +
         R"("]}, {"Type": 21, "StartTime": -1, "Duration": 600, "Resources": [4]},
                 {"Type": 13, "StartTime": 60, "Duration": 600, "ActivationDelay": 600, "Resources": [5]}])");
    EXPECT_TRUE(manager()->isEvent(EventType::STORM));
    // Without a city the question is whether a storm runs anywhere. With one, the event must list
    // that city.
    EXPECT_TRUE(manager()->isEvent(EventType::STORM, CITY));
    EXPECT_FALSE(manager()->isEvent(EventType::STORM, OTHER_CITY));
    EXPECT_EQ(manager()->getEventsForLocation(CITY).size(), 1u);
    EXPECT_TRUE(manager()->isEventForResource(EventType::OVERTIME, 4));
    EXPECT_FALSE(manager()->isEventForResource(EventType::OVERTIME, 5));
    EXPECT_FALSE(manager()->isEventForResource(EventType::STRIKE, 5)) << "announced only";
    // The overtime event has no locations, which reads as the nil id and not as an empty text.
    EXPECT_EQ(manager()->getEvents()[1]->getLocation1(), NIL_GUID);
}

TEST_F(EventManagerTest, ARunningGoldDiscountLowersOnlyTheActionsItNames) {
    poll(
        R"([{"Type": 20, "StartTime": 60, "Duration": 600, "ActivationDelay": 600, "Effects": {"8": 0.29, "4": 0.3}}])");
    EXPECT_EQ(MtxActionManager::getActionCosts(MtxActions::TRAIN_BOOST), 5) << "announced only";
    pass(60 * MS_PER_SECOND);
    // As a double, 0.29 * 100 is a little less than 29, and the percentage is cut to 28. The price
    // 5 * 0.72 = 3.6 is then cut to 3.
    EXPECT_EQ(MtxActionManager::getActionCosts(MtxActions::TRAIN_BOOST), 3) << "28 % off 5, cut";
    // 30 % off 25 is 17.5, cut to 17. Passing false asks for the price without the discount.
    EXPECT_EQ(MtxActionManager::getActionCosts(MtxActions::LICENCE_FAKE), 17);
    EXPECT_EQ(MtxActionManager::getActionCosts(MtxActions::LICENCE_FAKE, false), 25);
    EXPECT_EQ(MtxActionManager::getActionCosts(MtxActions::RAIL_FINISH), 3);
    EXPECT_EQ(MtxActionManager::getActionCosts(MtxActions::PLUS), 0) << "priced by the account";
}

TEST_F(EventManagerTest, NamesGoldDiscountsByHowManyActionsTheyCover) {
    // Builds an effect of 10 % for every action in the range, which starts at 2, to reach the case
    // of a discount on everything.
    std::string all;
    for (int action = 2; action < 2 + EventEffects::NUM_MTX_FEATURES; ++action)
        all += (all.empty() ? "" : ", ") + std::string("\"") + std::to_string(action) + "\": 0.1";
    struct Case {
        std::string effects;
        std::string tooltip;
    };
    // No effect gives a text without a time, one effect names its action and percentage, and
    // several share a general text. The event began an hour ago and lasts three, so two hours are
    // left. The discount on everything shows the whole three hours instead.
    for (const auto& [effects, tooltip] :
         {Case{"{}", "Gold prices are lowered."}, Case{R"({"6": 0.25})", "New tracks: 25% off for 2 hours."},
          Case{"{" + all + "}", "Gold prices are lowered for 3 hours."},
          Case{R"({"6": 0.25, "7": 0.5})", "Gold prices are lowered for 2 hours."}}) {
        poll(R"([{"Type": 20, "StartTime": -3600, "Duration": 10800, "Effects": )" + effects + "}]");
        EXPECT_EQ(only()->getTooltipText(), tooltip) << effects;
        EXPECT_EQ(only()->getName(), "Gold discount");
    }
    poll(R"([{"Type": 20, "StartTime": -1, "Duration": 7200, "Effects": {"5": 0.25}}])");
    // Effects are stored as whole percentages, and an action that is not named has 0.
    EXPECT_EQ(only()->getEffect(5), 25);
    EXPECT_EQ(only()->getEffect(6), 0);
}

TEST_F(EventManagerTest, GroupsCityBonusesThatEndTogether) {
    // Of the five rewards, the one with the amount 1 changes nothing and is left out. The one that
    // ends at 0 still counts among the four but forms no group for the overlay. The two of type 1
    // end together and form one group, and type 2 forms the other.
    poll("[]", std::string(R"([{"Type": 1, "Location": ")") + CITY + R"(", "Amount": 1.25, "EndTime": 7200},
                               {"Type": 1, "Location": ")" +
                   OTHER_CITY + R"(", "Amount": 1.5, "EndTime": 7200},
                               {"Type": 2, "Location": ")" +
                   CITY + R"(", "Amount": 1.1, "EndTime": 7200},
                               {"Type": 1, "Location": ")" +
                   CITY + R"(", "Amount": 1, "EndTime": 7200},
                               {"Type": 3, "Location": ")" +
                   CITY + R"(", "Amount": 2, "EndTime": 0}])");
    EXPECT_EQ(manager()->getCityTenderingBonus().size(), 4u) << "no bonus of 1";
    const auto groups = manager()->getDataForOverlay();
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].getTenderingData().size(), 2u);
    // A group shows the amount of its first bonus, 1.25, although the other city in it has 1.5.
    // The amount for a single city has to be asked for by city.
    EXPECT_EQ(groups[0].getAmount(), 1.25);
    EXPECT_EQ(groups[1].getType(), CityTenderingTypes::LOWER_CONSUMPTION);
    EXPECT_EQ(manager()->getTenderingBonusForCity(OTHER_CITY)->amount, 1.5);

    pass(7200 * MS_PER_SECOND);
    EXPECT_TRUE(manager()->getCityTenderingBonus().empty());
}

TEST_F(EventManagerTest, TellsWhetherAPollChangedTheStrip) {
    const std::string_view storm = R"([{"Type": 14, "StartTime": -1, "Duration": 600}])";
    // The first poll brings the storm, the second changes nothing, the third is the same but
    // forced, and the last takes the storm away: true, false, true, true.
    poll(storm);
    poll(storm);
    poll(storm, "[]", true);
    poll("[]");
    EXPECT_EQ(announced, (std::vector{true, false, true, true}));
}

TEST_F(EventManagerTest, FinishesStartingOnTheFirstPollThatSucceeds) {
    int ready = 0;
    // One call fails, so the first poll is lost and the next one can succeed.
    world->steering().fault(localworld::Steering::Fault::EXCEPTION, 1);
    manager()->init({}, Callback<>::unowned([&] { ++ready; }));
    pass();
    Log::takeErrors();
    EXPECT_EQ(ready, 0);
    EXPECT_TRUE(announced.empty());

    serve("[]");
    // The failed poll neither reports ready nor announces anything. The next regular poll does
    // both, and the one after it announces again but must not report ready a second time.
    pass(EventManager::EVENT_UPDATE_TIME);
    EXPECT_EQ(ready, 1);
    serve("[]");
    pass(EventManager::EVENT_UPDATE_TIME);
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(announced.size(), 2u);
}

} // namespace
