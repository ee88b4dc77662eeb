/*
 * Draws each listed font onto a page of its own and describes where its glyphs lie. One job per
 * recipe feeds the character ranges to a FontPage, which measures, places and draws a glyph at a
 * time and adds its line to the metrics. The page keeps a cursor and the lowest row used so far,
 * so glyphs must be added one after another. Picture and metrics are taken after the last glyph,
 * as both depend on the final height.
 */
#include "content/fonts/BitmapFonts.h"

#include "base/Text.h"
#include "content/imaging/Canvas.h"
#include "content/imaging/Products.h"

#include <fmt/format.h>

#include <array>
#include <cmath>

namespace content {

namespace {

// The picture and metrics names are files in bitmapfonts/; the metrics also name the picture, so
// that a reader can find its page.
struct FontRecipe {
    const char* name;
    const char* picture;
    const char* metrics;
    int size;
    // How far the outline reaches beyond the glyph's edge, in pixels.
    double outline;
};

constexpr std::array FONTS = {
    FontRecipe{"DejaVuSansCondensed-20-Bold-Outline", "DejaVuSansCondensed-20-Bold-Outline_0.png",
               "DejaVuSansCondensed-20-Bold-Outline.fnt", 20, 1.5},
    FontRecipe{"Tahoma-21-Bold", "Tahoma-21-Bold-export.png", "Tahoma-21-Bold-export.fnt", 21, 1.5},
    FontRecipe{"Tahoma-27-Bold", "Tahoma-27-Bold-export.png", "Tahoma-27-Bold-export.fnt", 27, 2},
};

/// Latin with its accents, Greek, Cyrillic, dashes, quotation marks, the ellipsis and the euro sign.
constexpr std::array<std::pair<char32_t, char32_t>, 11> CHARACTER_RANGES = {{{0x20, 0x7E},
                                                                             {0xA0, 0x17F},
                                                                             {0x218, 0x21B},
                                                                             {0x38E, 0x3A1},
                                                                             {0x3A3, 0x3CE},
                                                                             {0x400, 0x45F},
                                                                             {0x490, 0x491},
                                                                             {0x2013, 0x2014},
                                                                             {0x2018, 0x201E},
                                                                             {0x2026, 0x2026},
                                                                             {0x20AC, 0x20AC}}};

constexpr int PAGE_WIDTH = 512;
constexpr int GLYPH_GAP = 2;
constexpr double LINE_HEIGHT = 1.25;

/// Draws glyphs row by row and describes them.
class FontPage {
public:
    // Keeps a reference to the recipe, which must outlive the page. The canvas is 512 by 2048
    // pixels; picture() cuts off the height that is not used.
    explicit FontPage(const FontRecipe& font) : mFont(font), mCanvas(PAGE_WIDTH, 4 * PAGE_WIDTH) {
        mCanvas.setFont("Open Sans", font.size, true);
        cairo_set_line_join(mCanvas.context(), CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_width(mCanvas.context(), 2 * font.outline);
    }

    void add(char32_t character) {
        std::string text;
        appendCodePoint(text, character);
        cairo_text_extents_t extents{};
        cairo_text_extents(mCanvas.context(), text.c_str(), &extents);
        // Rounds the box outwards, so that no partly covered pixel is lost. With a bearing of 1.2,
        // a width of 9.1 and an outline of 1.5, left is floor(-0.3) = -1 and the right edge
        // ceil(11.8) = 12, which makes 13 pixels. A space has no ink but still gets a small box,
        // from the outline alone.
        const int left = static_cast<int>(std::floor(extents.x_bearing - mFont.outline));
        const int top = static_cast<int>(std::floor(extents.y_bearing - mFont.outline));
        const int width = static_cast<int>(std::ceil(extents.x_bearing + extents.width + mFont.outline)) - left;
        const int height = static_cast<int>(std::ceil(extents.y_bearing + extents.height + mFont.outline)) - top;

        // Starts a new row below the tallest glyph so far, so that rows never overlap.
        if (mX + width + GLYPH_GAP > PAGE_WIDTH) {
            mX = GLYPH_GAP;
            mY = mBottom;
        }
        // Moves the pen so that the box, not the glyph's origin, begins at the cursor: with left
        // at -1 the pen stands one pixel right of mX.
        draw(text, mX - left, mY - top);
        // The base line lies font.size below the top of the line, and top is negative above it:
        // for size 20 and a top of -16, yoffset is 4. The offsets include the outline, while
        // xadvance leaves it out.
        mCharacters += fmt::format(R"(<char id="{}" x="{}" y="{}" width="{}" height="{}" xoffset="{}" yoffset="{}" )"
                                   "xadvance=\"{}\" page=\"0\"/>\n",
                                   static_cast<int>(character), mX, mY, width, height, left, mFont.size + top,
                                   std::lround(extents.x_advance));
        mX += width + GLYPH_GAP;
        mBottom = std::max(mBottom, mY + height + GLYPH_GAP);
    }

    // mBottom includes the gap below the last row, and metrics() gives the same value as scaleH,
    // so the two must change together.
    Image picture() const { return mCanvas.toImage().cropped({0, 0, PAGE_WIDTH, mBottom}); }

    std::string metrics() const {
        return fmt::format("<font>\n<info face=\"{}\" size=\"{}\" bold=\"1\" smooth=\"1\"/>\n"
                           "<common lineHeight=\"{}\" base=\"{}\" scaleW=\"{}\" scaleH=\"{}\" pages=\"1\"/>\n"
                           "<pages><page id=\"0\" file=\"{}\"/></pages>\n<chars>\n{}</chars>\n</font>\n",
                           mFont.name, mFont.size, std::lround(mFont.size * LINE_HEIGHT), mFont.size, PAGE_WIDTH,
                           mBottom, mFont.picture, mCharacters);
    }

private:
    // Strokes first and fills on top, so that the white covers the inner half of the dark line and
    // the letter keeps its full weight. The stroke has to preserve the path, or nothing would be
    // left to fill.
    void draw(const std::string& text, int x, int baseline) {
        cairo_t* cairo = mCanvas.context();
        cairo_move_to(cairo, x, baseline);
        cairo_text_path(cairo, text.c_str());
        cairo_set_source_rgb(cairo, 0.13, 0.19, 0.23);
        cairo_stroke_preserve(cairo);
        cairo_set_source_rgb(cairo, 1, 1, 1);
        cairo_fill(cairo);
    }

    const FontRecipe& mFont;
    Canvas mCanvas;
    std::string mCharacters;
    int mX = GLYPH_GAP;
    int mY = GLYPH_GAP;
    // Just below everything drawn so far, gap included; the next row starts here.
    int mBottom = GLYPH_GAP;
};

void writeFont(JobContext& job, const FontRecipe& font) {
    FontPage page(font);
    for (const auto& [first, last] : CHARACTER_RANGES) {
        // Both ends of a range belong to it, so a single character is written as a pair of equal
        // values.
        for (char32_t character = first; character <= last; ++character) {
            page.add(character);
        }
    }
    writePicture(job, fmt::format("bitmapfonts/{}", font.picture), page.picture());
    job.write(Destination::ARCHIVE, fmt::format("bitmapfonts/{}", font.metrics), page.metrics());
}

} // namespace

void planBitmapFonts(Plan& plan) {
    for (const FontRecipe& font : FONTS) {
        // The job runs later and holds a reference to the recipe, which is sound because FONTS
        // lives as long as the program.
        plan.add(
            {.name = fmt::format("fonts/{}", font.name), .run = [&font](JobContext& job) { writeFont(job, font); }});
    }
}

} // namespace content
