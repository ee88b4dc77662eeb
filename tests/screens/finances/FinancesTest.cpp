/*
 * Checks the arithmetic behind three finance tabs through their static functions, without opening
 * a screen. The balance part forecasts when the money reaches its limit, the overview part groups
 * finance records into rows and a total, and the turnover part turns an hourly answer into
 * labelled bars. Inputs are built in memory, so the expected values can be worked out by hand.
 */
#include "enums/vestrel/BalanceType.h"
#include "screens/finances/TabFinancesBalance.h"
#include "screens/finances/TabFinancesOverview.h"
#include "screens/finances/TabFinancesTurnover.h"
#include "screens/utils/ColorUtils.h"

#include <gtest/gtest.h>

namespace {

constexpr int HOUR = 3600;
constexpr int MINUTE = 60;

TEST(FinancesBalance, TheLimitIsForecastHourByHourWithTheAssociationsDailyMoneyAtMidnight) {
    // The forecast moves in hour steps from the current minute. In the first case 500 are missing
    // at 600 an hour, which is 50 minutes. In the third, 100 grows to 400 at 23:10, and the next
    // step adds 300 and the daily 500 to make 1200, past 1000; the answer is midnight, 1 hour 50
    // minutes after 22:10. A negative result lies in the past.
    const struct {
        int hour, minute, money, profit, limit, daily, seconds;
    } cases[] = {
        // No full hour fits: the minutes of the rest.
        {12, 0, 1000, 600, 1500, 0, 50 * MINUTE},
        // Two hour steps to 700, then the last hour's 300 exactly.
        {21, 10, 100, 300, 1000, 0, 3 * HOUR},
        // The step from 23:10 adds the daily money and passes the limit: the full hour after midnight.
        {22, 10, 100, 300, 1000, 500, 2 * HOUR - 10 * MINUTE},
        // At the limit already: the start of the current hour.
        {9, 25, 2000, 300, 1500, 0, -25 * MINUTE},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TabFinancesBalance::secondsUntilLimit(c.hour, c.minute, c.money, c.profit, c.limit, c.daily),
                  c.seconds)
            << c.hour << ":" << c.minute << " " << c.money;
}

// Outcome is passed as a negative number, so sums can simply add income and outcome.
PlanningOfficeFinanceDTO record(int type, int subType, int income, int outcome) {
    return PlanningOfficeFinanceDTO(
        Value::record({{"type", type}, {"subType", subType}, {"income", income}, {"outcome", outcome}}));
}

TEST(FinancesOverview, RowsFollowTheCategoriesWithGoodsByIdAndColourOnlyCategories) {
    // The goods come as 12, 3, 7 to show that rows are ordered by id and not by arrival.
    const std::vector<PlanningOfficeFinanceDTO> records = {
        record(BalanceType::TRANSPORT, 12, 900, 0), record(BalanceType::TRANSPORT, 3, 300, 0),
        record(BalanceType::TRANSPORT, 7, 100, 0),  record(BalanceType::TRAINS, 2, 0, -500),
        record(BalanceType::LICENCES, 0, 0, -200),  record(BalanceType::ACHIEVEMENTS, 0, 1000, 0),
    };
    const auto withoutGoods = TabFinancesOverview::rows(records, false, TabFinancesOverview::FILTER_EXPENSES);
    // Three goods have records, so showing goods adds three rows, 13 to 16, and moves each row
    // after transport down by three.
    EXPECT_EQ(withoutGoods.size(), 13u);
    const auto rows = TabFinancesOverview::rows(records, true, TabFinancesOverview::FILTER_EXPENSES);
    ASSERT_EQ(rows.size(), 16u);
    EXPECT_EQ(rows[1].label, "IDS_RESS_003");
    EXPECT_EQ(rows[2].label, "IDS_RESS_007");
    EXPECT_EQ(rows[3].label, "IDS_RESS_012");
    EXPECT_EQ(rows[4].label, "IDS_LICENCES");
    EXPECT_EQ(rows[4].amount, -200);
    EXPECT_EQ(rows[4].color, ColorUtils::COLOR_RED);
    EXPECT_EQ(rows[5].amount, -500) << "trains and tracks";
    EXPECT_EQ(rows[8].label, "IDS_MAINTENANCE");
    EXPECT_EQ(rows[8].amount, -500);
    EXPECT_FALSE(rows[8].color) << "a line beneath a category keeps its template's colour";
    // Transport has no expenses here and is black, while licences with -200 are red.
    EXPECT_EQ(rows[0].color, ColorUtils::COLOR_BLACK);

    const auto income = TabFinancesOverview::rows(records, true, TabFinancesOverview::FILTER_INCOME);
    // The category row sums its goods: 900 + 300 + 100. Good 12 comes last among them, at index 3.
    EXPECT_EQ(income[0].amount, 1300);
    EXPECT_EQ(income[3].amount, 900);
    const auto result = TabFinancesOverview::rows(records, false, TabFinancesOverview::FILTER_RESULT);
    // Without goods, trains move from index 5 to index 2.
    EXPECT_EQ(result[2].amount, -500);
    // Achievements have no row of their own but count in the total.
    EXPECT_EQ(TabFinancesOverview::total(records), 1600);
}

TEST(FinancesTurnover, BarsAreLabelledByTheirHourAndShowTheExcessInRed) {
    // The hours arrive unsorted and must come out newest first. The record for hour -30 yields no
    // bar.
    const Value answer = Value::list({Value::record({{"hour", -3}, {"amount", 50}, {"exceedAmount", 80}}),
                                      Value::record({{"hour", 0}, {"amount", 200}}),
                                      Value::record({{"hour", -1}, {"amount", 100}, {"exceedAmount", 100}}),
                                      Value::record({{"hour", -30}, {"amount", 999}})});
    const auto bars = TabFinancesTurnover::bars(answer);
    ASSERT_EQ(bars.size(), 3u);
    EXPECT_EQ(bars[0].getHour(), 0);
    EXPECT_EQ(bars[1].getHour(), -1);
    // An excess equal to the amount, 100 of 100, is not red; 80 over 50 is, and the bar then shows
    // the 80.
    EXPECT_FALSE(bars[1].isNegativ());
    EXPECT_EQ(bars[2].getHour(), -3);
    EXPECT_EQ(bars[2].getAmount(), 80);
    EXPECT_TRUE(bars[2].isNegativ());
    using Label = std::pair<std::string, int>;
    const auto label = [](int hour) { return Label(TabFinancesTurnover::hourLabel(hour)); };
    EXPECT_EQ(label(0), Label("IDS_REVENUE_LAST_HOUR_MOB", 0));
    EXPECT_EQ(label(-1), Label("IDS_TRAIN_AGE_HOUR", 1));
    EXPECT_EQ(label(-3), Label("IDS_TRAIN_AGE_HOURS", 3)) << "after a gap, the hour counts";
}

} // namespace
