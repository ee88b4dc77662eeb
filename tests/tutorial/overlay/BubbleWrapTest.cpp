#include "tutorial/overlay/BubbleWrap.h"

#include "base/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

/// Ten units to a letter or a blank, and lines broken between words as a text field breaks them.
constexpr double LETTER = 10;
constexpr double LINE = 30;

std::vector<std::string> wrap(const std::string& words, double width) {
    std::vector<std::string> lines;
    for (const std::string& word : split(words, " ")) {
        if (!lines.empty() && double(lines.back().size() + 1 + word.size()) * LETTER <= width)
            lines.back() += " " + word;
        else
            lines.push_back(word);
    }
    return lines;
}

double heightOf(const std::string& words, double width) {
    return double(wrap(words, width).size()) * LINE;
}

} // namespace

TEST(BubbleWrap, EachWidthTakesOneLineMoreAtTheNarrowestThatKeepsItsLinesSoThatNoWordStandsAlone) {
    struct Case {
        const char* words;
        double widest;
        std::size_t most;
        std::vector<std::vector<std::string>> lines;
    };
    const Case cases[] = {
        // Short enough for one line, and at most two.
        {"Baue den Lokschuppen aus.", 400, 2, {{"Baue den Lokschuppen aus."}, {"Baue den", "Lokschuppen aus."}}},
        // At its whole width the last word would stand alone on the second line.
        {"Tap the lottery to scratch your ticket.", 360, 1, {{"Tap the lottery to", "scratch your ticket."}}},
    };
    for (const Case& each : cases) {
        const auto heightAt = [&each](double width) { return heightOf(each.words, width); };
        ASSERT_EQ(wrap(each.words, each.widest).size(), each.lines.front().size() == 1 ? 1U : 2U) << each.words;
        const std::vector<double> widths = BubbleWrap::balancedWidths(each.widest, 60, heightAt, each.most);
        ASSERT_LE(widths.size(), each.most) << each.words;
        ASSERT_GE(widths.size(), each.lines.size()) << each.words;
        for (std::size_t i = 0; i < each.lines.size(); ++i) {
            EXPECT_EQ(wrap(each.words, widths[i]), each.lines[i]) << each.words << " at " << widths[i];
            // The narrowest that keeps them: a little narrower takes a line more.
            EXPECT_GT(heightAt(widths[i] - BubbleWrap::PRECISION - 1), heightAt(widths[i])) << each.words;
        }
    }
}

TEST(BubbleWrap, TheNarrowestWidthEndsTheWidthsAndNoneLiesOutsideTheRange) {
    const std::string words = "Your workers are on it: the track takes 15 seconds to build.";
    const auto heightAt = [&words](double width) { return heightOf(words, width); };
    const std::vector<double> widths = BubbleWrap::balancedWidths(400, 200, heightAt);
    ASSERT_FALSE(widths.empty());
    for (std::size_t i = 0; i < widths.size(); ++i) {
        EXPECT_GE(widths[i], 200);
        EXPECT_LE(widths[i], 400);
        if (i > 0) {
            EXPECT_LT(widths[i], widths[i - 1]);
            EXPECT_GT(heightAt(widths[i]), heightAt(widths[i - 1]));
        }
    }
    EXPECT_EQ(widths.back(), 200);
    // Asked for one width, it gives the first alone.
    EXPECT_EQ(BubbleWrap::balancedWidths(400, 200, heightAt, 1), std::vector<double>{widths.front()});
}
