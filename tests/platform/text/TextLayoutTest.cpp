/*
 * Checks how text is broken into lines, cut to a height, kerned and searched for links, and which
 * font a name leads to. Most expected widths come from measuring other strings through widthOf, so
 * they follow the font instead of being fixed numbers. Line breaks are compared as slices of the
 * source text, which linesOf cuts out between the begin and end offsets of each line.
 */
#include "platform/text/TextLayout.h"

#include "base/Log.h"
#include "platform/text/OutlineFont.h"
#include "platform/text/SystemFonts.h"
#include "support/TestPaths.h"

#include <gmock/gmock.h>

#include <fstream>

namespace {

const TextFormat BODY{.font = "Tahoma", .size = 20};
const TextFormat BODY_MARKUP{.font = "Tahoma", .size = 20, .isMarkup = true};

double widthOf(std::string_view text, const TextFormat& format = BODY) {
    return TextLayout(text, format).width();
}

std::vector<std::string> linesOf(std::string_view text, const TextBox& box) {
    const TextLayout layout(text, BODY, box);
    std::vector<std::string> lines;
    for (int line = 0; line < layout.numLines(); ++line)
        lines.emplace_back(text.substr(layout.lineBegin(line), layout.lineEnd(line) - layout.lineBegin(line)));
    return lines;
}

TEST(TextLayout, WrapsAtWordsAndLineBreaksAndInsideWhatIsTooLong) {
    using testing::ElementsAre;
    EXPECT_THAT(linesOf("one two three", {.width = widthOf("one two")}), ElementsAre("one two ", "three"));
    // CR LF is one break, and a final break opens no further line. Only a box that is being edited
    // gets the empty line after it, as the next check shows.
    EXPECT_THAT(linesOf("a\r\n\nb\n", {}), ElementsAre("a\r\n", "\n", "b\n"));
    EXPECT_THAT(linesOf("b\n", {.editing = true}), ElementsAre("b\n", ""));
    EXPECT_THAT(linesOf("88888", {.width = widthOf("88")}), ElementsAre("88", "88", "8"));
    // Even at width zero a line takes one character, so the layout comes to an end.
    EXPECT_THAT(linesOf("ab", {.width = 0}), ElementsAre("a", "b"));
    // Four characters would fit, but the full stop may not begin a line, so the one before it
    // moves down with it.
    EXPECT_THAT(linesOf("鉄道の旅。", {.width = widthOf("鉄道の旅")}), ElementsAre("鉄道の", "旅。"));
    EXPECT_THAT(linesOf("", {}), ElementsAre(""));
}

TEST(TextLayout, LeavesOutWhatDoesNotFitAndEndsInAnEllipsis) {
    const double width = widthOf("one two");
    EXPECT_FALSE(TextLayout("one two three", BODY, {.width = width, .height = 50}).isCutOff());

    const TextLayout oneLine("one two three", BODY, {.width = width, .height = 25});
    EXPECT_TRUE(oneLine.isCutOff());
    EXPECT_EQ(oneLine.numLines(), 1);
    EXPECT_LE(oneLine.width(), width + 1);

    const uint32_t ellipsis = TextLayout("…", BODY).placeGlyphs().back().glyph->id;
    const auto endsInEllipsis = [&](const TextBox& box) {
        return TextLayout("a\nb\nc", BODY, box).placeGlyphs().back().glyph->id == ellipsis;
    };
    // These boxes hold one, two, two and three lines. With one line the ellipsis comes unasked,
    // with two of three only where it is asked for, and with all three nothing is cut, so asking
    // changes nothing.
    EXPECT_TRUE(endsInEllipsis({.height = 25}));
    EXPECT_TRUE(endsInEllipsis({.height = 50, .ellipsis = true}));
    EXPECT_FALSE(endsInEllipsis({.height = 50}));
    EXPECT_FALSE(endsInEllipsis({.height = 75, .ellipsis = true}));
}

TEST(TextLayout, KernsAndFindsAGlyphForEveryOfferedScript) {
    EXPECT_LT(widthOf("AV", {.font = "Roboto Slab"}),
              widthOf("A", {.font = "Roboto Slab"}) + widthOf("V", {.font = "Roboto Slab"}));
    EXPECT_EQ(widthOf("<b>Train</b>", BODY_MARKUP), widthOf("Train", {.font = "Tahoma Bold", .size = 20}));
    EXPECT_GT(widthOf("<b>Train</b>", BODY_MARKUP), widthOf("Train"));
    for (const PlacedGlyph& placed : TextLayout("Žß Ωж 鉄道です", {.font = "Roboto Slab"}).placeGlyphs())
        EXPECT_NE(placed.glyph->id, 0u);
    // The stray byte and the lead byte without its second half each get a glyph of their own,
    // which makes three with the "a".
    EXPECT_EQ(TextLayout("a\xFF\xC3", BODY).placeGlyphs().size(), 3u);
}

TEST(TextLayout, HitsLinksOnlyOverTheirOwnText) {
    const TextLayout layout("go <a href='x'>here</a> or<br><a href='y'>there</a>", BODY_MARKUP,
                            {.width = 400, .align = TextAlign::End});
    const double left = 400 - widthOf("go here or");
    EXPECT_EQ(layout.linkAt({left + 5, 10}), "");
    EXPECT_EQ(layout.linkAt({left + widthOf("go he"), 10}), "x");
    EXPECT_EQ(layout.linkAt({395, 10}), "");
    EXPECT_EQ(layout.linkAt({395, 35}), "y");
    EXPECT_EQ(layout.linkAt({10, 35}), "");
    EXPECT_EQ(layout.linkAt({395, 55}), "");
}

TEST(OutlineFont, AMissingOrDamagedFileIsOneErrorAndAnUnknownNameIsTheUiFont) {
    const std::string path = scratchFolder() + "/font.ttf";
    EXPECT_FALSE(OutlineFont::open(path, false));
    // The length is given because the first byte is a null, which would otherwise end the string
    // at once.
    std::ofstream(path) << std::string("\0\1\0\0\0\x20", 6) << std::string(500, 'x');
    EXPECT_FALSE(OutlineFont::open(path, false));
    EXPECT_EQ(Log::takeErrors().size(), 2u);

    EXPECT_EQ(&systemfonts::find("No Such Family", false), &systemfonts::find("Open Sans", false));
    EXPECT_NE(&systemfonts::find("Roboto Slab", false), &systemfonts::find("Open Sans", false));
}

} // namespace
