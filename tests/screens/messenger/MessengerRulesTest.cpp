/*
 * Checks the messenger's rules for time labels, sendable text and input length by calling them
 * directly, with fixed times and texts.
 */
#include "screens/messenger/MessengerRules.h"
#include "manager/message/MessageProperties.h"
#include "support/system/TestTexts.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using namespace MessengerRules;
using namespace MessageProperties;

constexpr std::int64_t HOUR_MS = 3'600'000;
/// Monday, 15 June 2026, 12:00:00 UTC.
constexpr std::int64_t NOW = 1'781'524'800'000;

class MessengerRulesTest : public testing::Test {
protected:
    // Labels show local clock times, so the zone is pinned; elsewhere NOW would not read 12:00:00.
    MessengerRulesTest() {
        setenv("TZ", "UTC", 1);
        useTexts({{"IDS_YESTERDAY", "Yesterday"}});
    }
};

TEST_F(MessengerRulesTest, AThreadsTimeCountsRoundedDaysNotCalendarDays) {
    // 11 hours are 0.46 days and round to 0, which shows the clock; 13 hours (0.54) and 30 hours
    // (1.25) both round to 1.
    const struct {
        std::int64_t ago;
        const char* shown;
    } cases[] = {
        {0, "12:00:00"},
        {11 * HOUR_MS, "01:00:00"},
        {13 * HOUR_MS, "Yesterday"},
        {30 * HOUR_MS, "Yesterday"},
        {5 * 24 * HOUR_MS, "Wednesday"},
        {9 * 24 * HOUR_MS, "6.6.2026"},
    };
    for (const auto& [ago, shown] : cases)
        EXPECT_EQ(timeLabel(NOW - ago, NOW), shown) << ago / HOUR_MS << " hours ago";
}

// Asterisks and blanks go from the two ends only, so the one inside "a*b" stays.
TEST_F(MessengerRulesTest, OnlyTextBetweenAsterisksAndBlanksIsSent) {
    EXPECT_EQ(sendableText("  ** *  "), "");
    EXPECT_EQ(sendableText("*** hello  *"), "hello");
    EXPECT_EQ(sendableText(" a*b "), "a*b");
}

TEST_F(MessengerRulesTest, AConversationTakesHalfAsMuchAsAForumAndTheAdvisorNone) {
    EXPECT_EQ(inputLimit(MESSAGE_GROUP_PERSONAL, false), 512);
    EXPECT_EQ(inputLimit(MESSAGE_GROUP_PERSONAL, true), 0);
    for (const int group : {MESSAGE_GROUP_CITY, MESSAGE_GROUP_CORPORATION, MESSAGE_GROUP_SUPPORT})
        EXPECT_EQ(inputLimit(group, false), 1024);
}

} // namespace
