/*
 * Checks how an advent calendar door looks and which day a calendar takes for today. The first
 * test passes fixed doors through doorLook, doorPrizeImage and openingImage with today given as a
 * number, so it needs no clock. The second installs a clock of its own and reads calendarToday
 * from calendars that start before or after now.
 */
#include "base/Clock.h"
#include "manager/event/AdventCalModel.h"
#include "screens/adventCalendar/AdventCalendarContainer.h"

#include <gtest/gtest.h>

namespace {

TEST(AdventDoors, LookByStateAndDayWithChristmasEveAlwaysGold) {
    struct Case {
        int day;
        const char* prize;
        bool opened;
        int today;
        DoorLook look;
        const char* shown;
        const char* opening;
    };
    // Days count from 0, so day 23 is door 24. With today at 4, day 9 waits, while day 2 is MISSED
    // if unopened and OPENED if opened. A door without a prize shows no picture but still opens
    // with the gold present.
    const Case cases[] = {
        {4, "MONEY", false, 4, DoorLook::CLOSED, "Icons/IcoMoney-64", "Icons/IcoMoney-64"},
        {9, "MONEY", false, 4, DoorLook::CLOSED, "Icons/IcoMoney-64", "Icons/IcoMoney-64"},
        {2, "LOTTERY", false, 4, DoorLook::MISSED, "Icons/IcoLotteryticket-64", "Icons/IcoLotteryticket-64"},
        {2, "LOTTERY", true, 4, DoorLook::OPENED, "Icons/IcoLotteryticket-64", "Icons/IcoLotteryticket-64"},
        {3, "", true, 4, DoorLook::OPENED, "", "Icons/IcoPresentGold-128"},
        {23, "PAYMENT", true, 23, DoorLook::OPENED, "Icons/IcoPresentGold-128", "Icons/IcoPresentGold-128"},
        {23, "PAYMENT", false, 24, DoorLook::MISSED, "Icons/IcoPresentGold-128", "Icons/IcoPresentGold-128"},
        // Before the first day every door waits.
        {0, "MONEY", false, -1, DoorLook::CLOSED, "Icons/IcoMoney-64", "Icons/IcoMoney-64"},
    };
    for (const Case& c : cases) {
        const AdventCalObjectModel door({c.day, c.prize, c.opened});
        EXPECT_EQ(doorLook(door, c.today), c.look) << "door " << c.day + 1;
        EXPECT_EQ(doorPrizeImage(door), c.shown) << "door " << c.day + 1;
        EXPECT_EQ(openingImage(door), c.opening) << "door " << c.day + 1;
    }
}

TEST(AdventDoors, TodayForTheLooksHoldsBetweenDaysAndOutsideTheCalendar) {
    ManualClock clock;
    Clock::install(&clock);
    std::vector<AdventCalDay> days;
    for (const int day : {0, 1, 3})
        days.push_back({day, "MONEY"});
    const auto before = make<AdventCalModel>(days, 3600);
    EXPECT_EQ(calendarToday(*before), -1);
    // Today counts the whole DURATIONs since the start: one DURATION and 60 more give 1.
    const auto second = make<AdventCalModel>(days, -AdventCalObjectModel::DURATION - 60);
    EXPECT_EQ(calendarToday(*second), 1);
    // A day that the calendar's file leaves out has no door, but the days before it are gone all the same.
    const auto gap = make<AdventCalModel>(days, -2 * AdventCalObjectModel::DURATION - 60);
    EXPECT_FALSE(gap->activeDay());
    EXPECT_EQ(calendarToday(*gap), 2);
    // Thirty DURATIONs would give 30, but the result stops at 24, one past day 23, so the last
    // door too lies in the past.
    const auto after = make<AdventCalModel>(days, -30 * AdventCalObjectModel::DURATION);
    EXPECT_EQ(calendarToday(*after), 24);
    for (const Ref<AdventCalModel>& calendar : {before, second, gap, after})
        calendar->dispose();
    // The clock is a local variable, so the installed pointer must be cleared before the test
    // returns.
    Clock::install(nullptr);
}

} // namespace
