/*
 * Checks how markup becomes plain text with styled spans, and that malformed or unknown markup
 * never fails but is dropped or shown as written.
 */
#include "platform/text/RichText.h"

#include <gtest/gtest.h>

TEST(RichText, ReadsNestedStyles) {
    const RichText rich =
        RichText::fromMarkup(R"(a<B><a href="event:x,1>2&amp;3"><font color='#00FF00' face=Slab>b</a>c</b>d)");
    // One span for each letter: closing the link also ends the font left open inside it, so c is
    // merely bold. Tags match whatever their case.
    ASSERT_EQ(rich.text, "abcd");
    ASSERT_EQ(rich.spans.size(), 4u);
    EXPECT_EQ(rich.spans[1].style, (SpanStyle{"Slab", true, 0x00FF00, "event:x,1>2&3"}));
    EXPECT_EQ(rich.spans[2].style, (SpanStyle{"", true, std::nullopt, ""}));
    EXPECT_EQ(rich.spans[3].style, SpanStyle{});
}

TEST(RichText, ShowsWhatIsNotMarkupAsItStands) {
    const std::pair<std::string, std::string> cases[] = {
        {"a<br>b<BR/>c\nd", "a\nb\nc\nd"},
        {"&lt;b&gt; &#228;&#xE4; &amp;amp;", "<b> ää &amp;"},
        {"1 < 2 & 3 <4 &what; &#99999999;", "1 < 2 & 3 <4 &what; &#99999999;"},
        {"<img src=x>a</i></b>", "a"},
        {"a<b <a href=\"open", "a<b <a href=\"open"},
        {"<b = =>a</", "a</"},
    };
    for (const auto& [markup, text] : cases)
        EXPECT_EQ(RichText::fromMarkup(markup).text, text) << markup;
}
