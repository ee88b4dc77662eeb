/*
 * Feeds one record of waiting times to the calculator and compares the texts of its steps. Each
 * step is a difference between two neighbouring stages, with a plus for a longer wait, a minus for
 * a shorter one and no sign for zero.
 */
#include "screens/factory/WaitingTimeCalculator.h"

#include "support/game/SignedInTest.h"
#include "system/lang/Locale.h"

using WaitingTimeCalculatorTest = SignedInTest;

TEST_F(WaitingTimeCalculatorTest, StepsAreSignedByWhatTheyDoToTheWait) {
    const Value record = Value::record({{"base", 60},
                                        {"workload", 150},
                                        {"utilisation", 70},
                                        {"demand", 150},
                                        {"investments", 100},
                                        {"personality", 65}});
    const WaitingTimeCalculator factory(record);
    // Workload 150 less base 60 gives +90, demand 150 less workload 150 gives 0, and personality
    // 65 less investments 100 gives -35.
    EXPECT_EQ(factory.getWorkloadTime(), "+" + Locale::countdownWithoutHours(90));
    EXPECT_EQ(factory.getDemandTime(), Locale::countdownWithoutHours(0));
    EXPECT_EQ(factory.getPersonalityTime(), "-" + Locale::countdownWithoutHours(35));

    // For a city, utilisation takes the place of workload: 70 less 60 gives +10, and personality
    // 65 less 70 gives -5.
    const WaitingTimeCalculator city(record, true);
    EXPECT_EQ(city.getWorkloadTime(), "+" + Locale::countdownWithoutHours(10));
    EXPECT_EQ(city.getPersonalityTime(), "-" + Locale::countdownWithoutHours(5));
}
