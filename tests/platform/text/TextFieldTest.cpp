/*
 * Renders text fields into a 256 by 128 frame and judges them by their pixels: alignment,
 * sharpness, filters, bitmap fonts, batching and the glyph atlas. Most tests look for the box
 * round one exact colour or compare whole pictures before and after a change.
 */
#include "platform/text/TextField.h"

#include "base/Xml.h"
#include "platform/display/DisplayContainer.h"
#include "platform/display/Image.h"
#include "platform/display/Texture.h"
#include "platform/text/BitmapFont.h"
#include "platform/text/TextShaper.h"
#include "support/platform/GpuTest.h"

namespace {

class TextFieldTest : public GpuTest {
protected:
    TextFieldTest() : GpuTest(256, 128) {}

    static Ref<TextField> label(const std::string& text, double size, uint32_t color = 0xFFFFFF) {
        return make<TextField>(text, TextFormat{.font = "Tahoma", .size = size, .isMarkup = true}, color);
    }

    /// The rectangle round the pixels of exactly that colour.
    Rect areaOf(uint32_t color) const {
        // Starts empty and grows by one pixel at a time. Blended edge pixels have other colours
        // and are not counted.
        Rect area;
        for (int y = 0; y < 128; ++y)
            for (int x = 0; x < 256; ++x)
                if (pixelAt(x, y) == color)
                    area = area.united({1.0 * x, 1.0 * y, 1, 1});
        return area;
    }

    // Returns a copy, since the frame is only lent and a later picture is to be compared with it.
    std::vector<Pixel> pictureOf(const Ref<DisplayObject>& object) {
        const Bitmap& frame = show(object);
        return {frame.data(), frame.data() + frame.width() * frame.height()};
    }
};

TEST_F(TextFieldTest, AlignsInItsBoxAndLetsMarkupColourAStretch) {
    const auto field = label("H<font color='#FF0000'>H</font>", 40, 0x00FF00);
    field->setAutoSize(TextField::AutoSize::None);
    field->setSize(256, 128);
    show(field);
    const Rect capitals = areaOf(0x00FF00).united(areaOf(0xFF0000));
    EXPECT_LT(areaOf(0x00FF00).right(), areaOf(0xFF0000).x);
    EXPECT_NEAR(capitals.center().x, 128, 1);
    EXPECT_NEAR(capitals.center().y, 64, 1);

    // Moves the text to the right and the top, so its bounds end at 256 and begin at 0.
    field->setAlign(TextAlign::End, TextAlign::Start);
    drawFrame();
    EXPECT_TRUE(field->textBounds().contains(areaOf(0xFF0000)));
    EXPECT_EQ(field->textBounds().right(), 256);
    EXPECT_EQ(field->textBounds().y, 0);
}

TEST_F(TextFieldTest, IsAsSharpScaledOrBetweenPixelsAsAtItsOwnSize) {
    const std::vector<Pixel> plain = pictureOf(label("Rail", 48));
    // 16 * 3 gives the same 48 as the plain label, and the offsets 0.3 and -0.4 both round to
    // whole pixel 0, so the pictures must match exactly.
    const auto scaled = label("Rail", 16);
    scaled->setScale(3);
    scaled->setPosition(0.3, -0.4);
    EXPECT_TRUE(pictureOf(scaled) == plain);
}

TEST_F(TextFieldTest, FiltersLieBeneathTheText) {
    const auto field = label("H", 60);
    field->setPosition(20, 20);
    show(field);
    const Rect letter = areaOf(0xFFFFFF);

    // An angle of 90 degrees points down and the shadow has no blur, so it ends exactly 6 pixels
    // below the letter. The unchanged white area shows that it lies underneath.
    field->setFilters({TextFilter::dropShadow(6, 90, 0x0000FF, 1, 0)});
    drawFrame();
    EXPECT_EQ(areaOf(0xFFFFFF), letter);
    EXPECT_EQ(areaOf(0x0000FF).bottom(), letter.bottom() + 6);

    field->setFilters({TextFilter::glow(0xFF0000, 1, 4, 8, 3)});
    drawFrame();
    EXPECT_TRUE(areaOf(0xFF0000).contains(letter.inflated(1, 1)));
}

TEST_F(TextFieldTest, DrawsABitmapFontScaledKernedAndTinted) {
    const auto metrics = XmlDocument::parse(R"(<font><info size="10"/><common lineHeight="10" base="8"/>
        <chars><char id="65" x="1" y="1" width="4" height="6" xoffset="1" yoffset="2" xadvance="6"/></chars>
        <kernings><kerning first="65" second="65" amount="-1"/></kernings></font>)");
    const auto texture = plainTexture(8, 8, 0xFFFFFFFF);
    // An element without the font's data yields no font instead of a broken one.
    EXPECT_FALSE(BitmapFont::create(texture, metrics->root().child("info")));
    TextShaper::instance()->registerBitmapFont("Blocks", BitmapFont::create(texture, metrics->root()));

    const auto field = make<TextField>("AA", TextFormat{.font = "Blocks", .size = 20}, 0xFFFF00);
    show(field);
    // Size 20 doubles the font's 10. The first letter starts at 1 * 2 = 2 across and 2 * 2 = 4
    // down; the second at (6 - 1 + 1) * 2 = 12 and is 8 wide. Together they reach from 2 to 20,
    // which is 18.
    EXPECT_EQ(areaOf(0xFFFF00), (Rect{2, 4, 18, 12}));

    field->setText("Aж");
    // The A alone advances 6 * 2 = 12, so the rest must come from the second letter.
    EXPECT_GT(field->width(), 20) << "a letter that the font lacks comes from another";
}

// Sprites with three textures alternate with labels of five sizes, 2000 objects in all; a new draw
// call at each change of texture would far exceed the limit.
TEST_F(TextFieldTest, SharesDrawCallsWithSprites) {
    const Ref<Texture> textures[] = {plainTexture(2, 2, 0x80FF0000), plainTexture(2, 2, 0x8000FF00),
                                     plainTexture(2, 2, 0x800000FF)};
    const auto scene = make<DisplayContainer>();
    for (int index = 0; index < 1000; ++index) {
        scene->addChild(make<Image>(textures[index % 3]));
        scene->addChild(label(std::to_string(1000 + index), 10 + index % 5));
    }
    show(scene);
    EXPECT_LE(drawCalls(), 3);
}

TEST_F(TextFieldTest, KeepsItsGlyphsWhenTheAtlasStartsAfresh) {
    const auto old = label("Old", 30);
    const std::vector<Pixel> before = pictureOf(old);
    // Twenty large sizes of 18 letters fill the atlas until it is cleared. Both the field made
    // before and a new one must then look as at first.
    for (int size = 170; size < 190; ++size)
        show(label("ABCDEFGHMOQRUVWXYZ", size));
    EXPECT_TRUE(pictureOf(old) == before);
    EXPECT_TRUE(pictureOf(label("Old", 30)) == before);
}

} // namespace
