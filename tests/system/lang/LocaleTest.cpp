/*
 * Checks how texts are filled with parameters and how numbers, money, dates and countdowns read in
 * two languages.
 */
#include "system/lang/Locale.h"

#include "base/Clock.h"
#include "support/system/TestTexts.h"

#include <gtest/gtest.h>

TEST(Locale, FillsEachMarkerOnceAndCutsAtANote) {
    // A note starts at a # that is not the first character, so the rank text keeps its leading
    // sign.
    useTexts({{"IDS_NOTE", "Open now#shown in the shop"},
              {"IDS_RANK", "#%0#note"},
              {"IDS_TWICE", "%0 of %0, _VALUE0 for _PLAYER1, %2"}});

    EXPECT_EQ(Locale::translate("IDS_NOTE"), "Open now");
    EXPECT_EQ(Locale::translate("IDS_RANK", {3}), "#3");
    // translate cuts after filling, so a # inside a value ends the text too. translate_f drops the
    // template's note but keeps the value whole.
    EXPECT_EQ(Locale::translate("IDS_RANK", {"a#b"}), "#a");
    EXPECT_EQ(Locale::translate_f("IDS_RANK", {"a#b"}), "#a#b");
    // Just the first %0 is filled, and %2 stays as it is because there is no third parameter.
    EXPECT_EQ(Locale::translate("IDS_TWICE", {1200, "Anna"}), "1200 of %0, 1200 for Anna, %2");
    EXPECT_EQ(Locale::translate("IDS_TWICE", {12, "Anna"}, false), "12 of %0, _VALUE0 for _PLAYER1, %2");
}

TEST(Locale, FormatsInEnglishAndGerman) {
    ManualClock clock; // noon on 15 June 2026
    Clock::install(&clock);
    struct Case {
        std::string (*format)();
        const char* english;
        const char* german;
    };
    // The cases are functions because each runs twice, once per language. Zero gets no plus sign,
    // so 5 and 0 join to +50. Negative countdowns stop at zero and fractions are dropped: 59.9
    // gives 59. 90061 seconds are one day, one hour, one minute and one second.
    const Case cases[] = {
        {[] { return Locale::number(1234567.891, 2); }, "1,234,567.89", "1.234.567,89"},
        {[] { return Locale::number(5, 0, true) + Locale::number(0, 0, true); }, "+50", "+50"},
        {[] { return Locale::currency(-1500, 0, true); }, "-$1,500", "-$1.500"},
        {[] { return Locale::percentage(12.5, 1); }, "12.5%", "12,5 %"},
        {[] { return Locale::times(1.25) + " " + Locale::times(2); }, "×1.25 ×2", "×1,25 ×2"},
        {[] { return Locale::speedOfMax(80, 120); }, "80 of 120 km/h", "80 von 120 km/h"},
        {[] { return Locale::resource(1); }, "Coal", "Kohle"},
        {[] { return Locale::dateTime(Locale::getDate(86400 * 31 + 3725)); }, "01/02/1970 01:02:05",
         "01.02.1970 01:02:05"},
        {[] { return Locale::sdate(-86400); }, "14/06/2026", "14.06.2026"},
        {[] { return Locale::sdate(90, true, false); }, "15/06/2026 12:01", "15.06.2026 12:01"},
        {[] { return Locale::countdown(-30) + " " + Locale::countdown(59.9); }, "00:00:00 00:00:59",
         "00:00:00 00:00:59"},
        {[] { return Locale::countdownWithoutHours(3725); }, "02:05", "02:05"},
        {[] { return Locale::countdownTotalHours(360000); }, "100 h", "100 h"},
        {[] { return Locale::countdownDays(86399); }, "less than a day", "unter einem Tag"},
        {[] { return Locale::countdownDHNS(90061); }, "1 day, 01:01:01", "1 Tag, 01:01:01"},
        {[] { return Locale::countdownDH(2 * 86400 + 7200); }, "2 days 2 h", "2 Tage 2 h"},
    };

    useGameTexts("en-GB");
    for (const Case& test : cases)
        EXPECT_EQ(test.format(), test.english);
    useGameTexts("de-DE");
    for (const Case& test : cases)
        EXPECT_EQ(test.format(), test.german);
}
