/*
 * Checks the escaping of push lines in both directions, and that broken escapes pass through
 * unchanged when read.
 */
#include "base/PushCodec.h"

#include <gtest/gtest.h>

TEST(PushCodec, EscapesByUtf16UnitAndReadsItBack) {
    const struct {
        const char* text;
        const char* line;
    } cases[] = {
        {R"({"command":"PING"})", "%7B%22command%22%3A%22PING%22%7D"},
        {"ä €", "%E4%20%u20AC"},
        {"a+b*c-d.e/f_g@h~", "a+b*c-d.e/f_g@h%7E"},
        {"🚂\r\n", "%uD83D%uDE82%0D%0A"},
    };
    for (const auto& [text, line] : cases) {
        EXPECT_EQ(escapePushLine(text), line) << text;
        EXPECT_EQ(unescapePushLine(line), text) << line;
    }
}

TEST(PushCodec, LeavesWhatIsNoEscapeAsItStands) {
    for (const char* line : {"%zz", "%u12", "%", "100%", "%u00zz", "a+b", "%-1"})
        EXPECT_EQ(unescapePushLine(line), line);
    EXPECT_EQ(unescapePushLine("%41%u0042%uD83D"), "AB\uFFFD") << "half a pair cannot be UTF-8";
}
