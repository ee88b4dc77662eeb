/*
 * Pins down number conversion and UTF-16 text handling at the edges, where the plain C++
 * conversions would be undefined or would give another result. Numbers are cut towards zero before
 * they wrap, and unreadable text becomes NaN.
 */
#include "base/Numbers.h"
#include "base/Text.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(Numbers, CutWrapAndRound) {
    EXPECT_EQ(toInt32(-2.9), -2);
    EXPECT_EQ(toInt32(2147483648.0), -2147483648);
    // This is 2^32 + 5, so wrapping leaves 5.
    EXPECT_EQ(toInt32(4294967301.0), 5);
    EXPECT_EQ(toInt32(NOT_A_NUMBER), 0);
    EXPECT_EQ(toInt32(-INFINITY), 0);
    // Either side of the edge of what fits in 32 bits.
    EXPECT_EQ(toInt32(2147483647.9), 2147483647);
    EXPECT_EQ(toInt32(-2147483648.5), -2147483648);
    // One below the smallest value wraps round to the largest.
    EXPECT_EQ(toInt32(-2147483649.0), 2147483647);
    EXPECT_EQ(toUint32(-1.5), 4294967295u);
    EXPECT_EQ(toUint32(4294967295.5), 4294967295u);
    EXPECT_EQ(roundHalfUp(2.5), 3);
    EXPECT_EQ(roundHalfUp(-2.5), -2);
    // Adding 0.5 to this number in double precision gives exactly 1, so a plain floor(x + 0.5)
    // would answer 1.
    EXPECT_EQ(roundHalfUp(0.49999999999999994), 0);
}

TEST(Numbers, ReadAndWriteText) {
    EXPECT_EQ(parseNumber(" -1.5e2 "), -150);
    EXPECT_EQ(parseNumber("0xFF"), 255);
    EXPECT_EQ(parseNumber(""), 0);
    const std::pair<const char*, double> wholeNumbers[] = {
        {"0", 0},
        {"007", 7},
        {"-12", -12},
        {"999999999999999", 999999999999999},
        {"1234567890123456", 1234567890123456},
    };
    for (const auto& [text, number] : wholeNumbers)
        EXPECT_EQ(parseNumber(text), number) << text;
    EXPECT_TRUE(std::signbit(parseNumber("-0")));
    for (const char* text : {"12px", "-", ".", "nan", "inf", "0x", "1,5", "--1", "-+1", "1-"})
        EXPECT_TRUE(std::isnan(parseNumber(text))) << text;
    EXPECT_EQ(parseLeadingNumber("12.5px"), 12.5);
    EXPECT_EQ(parseLeadingInteger("-12.9"), -12);
    EXPECT_EQ(numberToText(0.1 + 0.2), "0.30000000000000004");
    EXPECT_EQ(numberToText(1e15), "1000000000000000");
    EXPECT_EQ(toFixed(2.5, 0), "3");
    EXPECT_EQ(toFixed(-0.04, 1), "0.0");
}

TEST(Text, CountsUtf16UnitsAndSurvivesMalformedBytes) {
    const std::string text = "aß€🚂z";
    // The engine counts as two units, a surrogate pair, and the other four characters as one each.
    EXPECT_EQ(utf16Length(text), 6);
    EXPECT_EQ(utf16Substring(text, 1, 4), "ß€🚂");
    // The end falls inside the pair, and its first half is dropped.
    EXPECT_EQ(utf16Substring(text, 0, 4), "aß€");
    EXPECT_EQ(utf16Substring("a\xF0\x9F", 0), "a\uFFFD\uFFFD");
    EXPECT_EQ(utf16Substring("\xC0\xAF", 0), "\uFFFD\uFFFD");
}
