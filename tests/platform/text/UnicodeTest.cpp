/*
 * Checks the handling of UTF-8 text, the writing of numbers in three locales, and regular
 * expressions. Positions in text count bytes, not characters.
 */
#include "platform/text/Unicode.h"

#include "platform/text/NumberFormatter.h"
#include "platform/text/Regex.h"

#include <gmock/gmock.h>

TEST(Unicode, MapsCaseAndStepsOverWholeCharacters) {
    EXPECT_EQ(unicode::toUpperCase("straße ёж"), "STRASSE ЁЖ");
    EXPECT_EQ(unicode::toLowerCase("ÄIΩ"), "äiω");
    // The "e" and its combining accent are one character of 1 + 2 bytes, so the step ends at 3.
    // The engine takes four bytes, so the step back from 5 ends at 1.
    EXPECT_EQ(unicode::nextCharacter("e\u0301x", 0), 3u);
    EXPECT_EQ(unicode::previousCharacter("a🚂", 5), 1u);
    EXPECT_EQ(unicode::previousCharacter("", 0), 0u);
}

TEST(NumberFormatter, RoundsAndGroupsByLocale) {
    const NumberFormatter english("en-GB");
    EXPECT_EQ(english.format(1234567.891, 2), "1,234,567.89");
    // Halves round away from zero, as -1000.5 does further down.
    EXPECT_EQ(english.format(2.5, 0), "3");
    EXPECT_EQ(english.format(12, 2), "12");
    EXPECT_EQ(english.format(-3, 0), "-3");
    // What rounds to zero loses its minus sign.
    EXPECT_EQ(english.format(-0.2, 0), "0");
    EXPECT_EQ(NumberFormatter("de-DE").format(1234.5, 1), "1.234,5");
}

TEST(NumberFormatter, WritesWholeNumbersAsTheLocaleDoes) {
    const NumberFormatter english("en-GB");
    const NumberFormatter german("de-DE");
    const NumberFormatter hindi("hi-IN"); // groups by two above the thousands
    const struct {
        double value;
        const char* english;
        const char* german;
        const char* hindi;
    } cases[] = {
        {0, "0", "0", "0"},
        {-0.0, "0", "0", "0"},
        {7, "7", "7", "7"},
        {-12, "-12", "-12", "-12"},
        {999, "999", "999", "999"},
        {1000, "1,000", "1.000", "1,000"},
        {-1234567, "-1,234,567", "-1.234.567", "-12,34,567"},
        {100000000, "100,000,000", "100.000.000", "10,00,00,000"},
        {999999999999999, "999,999,999,999,999", "999.999.999.999.999", "99,99,99,99,99,99,999"},
        {1e15, "1,000,000,000,000,000", "1.000.000.000.000.000", "1,00,00,00,00,00,00,000"},
    };
    for (const auto& wanted : cases) {
        // The digits are the most that may be shown, so whole numbers look the same with 0 and
        // with 2.
        for (const int digits : {0, 2}) {
            EXPECT_EQ(english.format(wanted.value, digits), wanted.english) << wanted.value;
            EXPECT_EQ(german.format(wanted.value, digits), wanted.german) << wanted.value;
            EXPECT_EQ(hindi.format(wanted.value, digits), wanted.hindi) << wanted.value;
        }
    }
    EXPECT_EQ(english.format(-1000.5, 0), "-1,001");
    EXPECT_EQ(german.format(0.25, 1), "0,3");
}

TEST(Regex, MatchesFindsAndReplaces) {
    const Regex pair(R"((\w+)=(\d+))");
    EXPECT_TRUE(pair.matchesWhole("größe=12"));
    EXPECT_FALSE(pair.matchesWhole("a=1;"));
    EXPECT_THAT(*pair.find("; a=1"), testing::ElementsAre("a=1", "a", "1"));
    EXPECT_EQ(pair.replaceAll("a=1 b=2", "$2$1"), "1a 2b");
    EXPECT_TRUE(Regex("<br>", Regex::Case::Insensitive).occursIn("a<BR>"));
    EXPECT_THROW(Regex("("), std::invalid_argument);
}

TEST(Regex, GivesUpOnRunawayBacktracking) {
    // The nested repeats can split 200 letters in 2 to the power of 199 ways, and without a "b"
    // each of them fails. The search has to stop early and answer that nothing matches.
    EXPECT_FALSE(Regex("(a+)+b").matchesWhole(std::string(200, 'a')));
}
