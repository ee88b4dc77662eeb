/*
 * Checks the text, mail address, duration, calendar and random helpers against tables of inputs
 * and expected results, edge cases included. Durations take their words from texts that the test
 * sets, and the day count depends on a test clock.
 */
#include "utils/Utils.h"
#include "support/platform/TestClock.h"
#include "support/system/TestTexts.h"

#include <gtest/gtest.h>

#include <map>

TEST(Utils, ShapesTexts) {
    // Padding counts the sign, hence 0-5, and does not shorten a longer number. In the %u cases
    // two surrogate halves join into one character, a half alone becomes U+FFFD, and a malformed
    // escape such as %u4zzz stays as it was.
    const std::pair<std::string, std::string> cases[] = {
        {Utils::ndigits(7, 2), "07"},
        {Utils::ndigits(123, 2), "123"},
        {Utils::ndigits(-5, 3), "0-5"},
        {Utils::trim("ääa#ää", "ä#"), "a#"},
        {Utils::trim(" a ", ""), " a "},
        {Utils::exchangeSubString("_", "-", "a_b_c"), "a-b"},
        {Utils::escape("a b", " ", "  "), "a  b"},
        {Utils::htmlEscape("<\"a\" & b>"), "&lt;\"a\" &amp; b&gt;"},
        {Utils::replaceUnicodeChars("%u00e4%41%uD83D%uDE82 100%"), "ä%41🚂 100%"},
        {Utils::replaceUnicodeChars("%uD83D%u0041%u42"), "\uFFFDAB"},
        {Utils::replaceUnicodeChars("100%unsure, %u4zzz, %u-1, 20%u"), "100%unsure, %u4zzz, %u-1, 20%u"},
        {Utils::romanize(1994), "MCMXCIV"},
        {Utils::romanize(0), ""},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
    // Matches do not overlap: five letters hold two pairs.
    EXPECT_EQ(Utils::getCharCountOfOccurence("aaaaa", "aa"), 2);
    // Only the digits count; sign, comma and point drop out.
    EXPECT_EQ(Utils::currencyToInt("$ -1,234.5"), 12345);
}

TEST(Utils, JudgesMailAddresses) {
    for (const char* valid : {"ab@c.de", "a..b+c@x-y.z.museum"})
        EXPECT_TRUE(Utils::isEmailValid(valid)) << valid;
    // Refused are, among others, a single letter before the @, an ending of one or of seven
    // letters, and a newline after a complete address.
    for (const char* invalid : {"", "a@c.de", "ab.@c.de", "ab@c..de", "ab@c-.de", "ab@.de", "ab@de", "ab@c.d",
                                "ab@c.abcdefg", "äb@c.de", "ab@c@d.de", "ab@c.de\n"})
        EXPECT_FALSE(Utils::isEmailValid(invalid)) << invalid;
}

TEST(Utils, FormatsDurations) {
    useTexts({{"IDS_TIME_DAY", "day"},
              {"IDS_TIME_DAYS", "days"},
              {"IDS_TIME_HOUR", "hour"},
              {"IDS_TIME_HOURS", "hours"},
              {"IDS_TIME_MINUTE", "minute"},
              {"IDS_TIME_MINUTES", "minutes"},
              {"IDS_TIME_SECOND", "second"},
              {"IDS_TIME_SECONDS", "seconds"}});
    // 90061 is 86400 + 3600 + 60 + 1. In words, units above the first that counts are left out,
    // while those below it stay even at zero.
    const std::pair<std::string, std::string> cases[] = {
        {Utils::formatTime(90061), "1 day, 01 hour, 01 minute, 01 second"},
        {Utils::formatTime(2 * 86400, true, false), "2 days, 00 hours, 00 minutes"},
        {Utils::formatTime(59), "59 seconds"},
        {Utils::formatTime(0, true, false), ""},
        {Utils::formatTime(90061, false), "1 day, 01:01:01"},
        {Utils::formatTime(-61, false), "00:01:01"},
        {Utils::formatTime(100 * 3600 + 120, false, false, true), "100:02"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

TEST(Utils, KnowsTheCalendar) {
    const TestClock atNoon;
    // At noon the day began 12 hours ago, so one second more is yesterday; 37 hours reach one hour
    // beyond yesterday's start.
    EXPECT_EQ(Utils::getUserDays(12 * 3600), 0);
    EXPECT_EQ(Utils::getUserDays(12 * 3600 + 1), 1);
    EXPECT_EQ(Utils::getUserDays(37 * 3600), 2);
    EXPECT_EQ(Utils::getDaysOfMonth(2, 2000), 29);
    EXPECT_EQ(Utils::getDaysOfMonth(2, 1900), 28);
    EXPECT_EQ(Utils::getDaysOfMonth(13), 31);
}

TEST(Utils, RandomBetweenHalvesTheChanceOfItsEnds) {
    std::map<int, int> counts;
    for (int draw = 0; draw < 4000; ++draw)
        ++counts[Utils::randomBetween(4, 6)];
    // Of 4000 draws about 1000, 2000 and 1000 are expected, as from rounding an even spread
    // between 4 and 6; the margin of 100 is over three standard deviations.
    EXPECT_EQ(counts.size(), 3u);
    EXPECT_NEAR(counts[4], 1000, 100);
    EXPECT_NEAR(counts[6], 1000, 100);
}
