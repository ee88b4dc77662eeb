/*
 * Draws small display trees on a real GPU context and compares single pixels with colours worked
 * out by hand. Most tests build a tree under mRoot, pass it to show once, then change it and call
 * drawFrame to see the change. Where batching matters they count draw calls as well, since a right
 * picture can still be drawn wastefully. Render textures are drawn into directly, outside the
 * tree, and then shown through an image or read back.
 */
#include "platform/display/Painter.h"
#include "platform/display/DisplayContainer.h"
#include "platform/display/Image.h"
#include "platform/display/QuadBatch.h"
#include "platform/display/RenderTexture.h"
#include "platform/display/TextureAtlas.h"
#include "platform/gpu/GpuContext.h"
#include "platform/window/Window.h"
#include "support/platform/GpuTest.h"

#include <numbers>

namespace {

constexpr uint32_t BLACK = 0x000000, RED = 0xFF0000, GREEN = 0x00FF00, BLUE = 0x0000FF, WHITE = 0xFFFFFF;

class PainterTest : public GpuTest {
protected:
    /// 64 pixels a side: red and green above, blue and white below.
    static Ref<Texture> quarters() {
        Bitmap bitmap(64, 64);
        constexpr uint32_t COLORS[] = {RED, GREEN, BLUE, WHITE};
        for (int y = 0; y < 64; ++y) {
            // Integer division picks the quarter: texel 40, 10 gives 1 + 0 * 2, which is green.
            for (int x = 0; x < 64; ++x)
                bitmap.setPixel(x, y, Pixel::fromArgb(0xFF000000 | COLORS[x / 32 + y / 32 * 2]));
        }
        return Texture::fromBitmap(bitmap);
    }

    // Returns the child with its own type, so that a caller can keep it or go on setting it up in
    // the same statement.
    template <class T> static Ref<T> put(const Ref<DisplayContainer>& parent, Ref<T> child, double x, double y) {
        child->setPosition(x, y);
        parent->addChild(child);
        return child;
    }

    const Ref<DisplayContainer> mRoot = make<DisplayContainer>();
};

} // namespace

TEST_F(PainterTest, PlacesPicturesByPivotMirrorAndRotation) {
    const auto image = put(mRoot, make<Image>(quarters()), 64, 64);
    // With its pivot in the centre, the picture of 64 pixels placed at 64 covers 32 to 96, so 31
    // is just outside.
    image->centerPivot();
    show(mRoot);
    EXPECT_TRUE(isColor(pixelAt(40, 40), RED));
    EXPECT_TRUE(isColor(pixelAt(40, 90), BLUE));
    EXPECT_TRUE(isColor(pixelAt(31, 40), BLACK));

    // Mirroring happens about the pivot: the picture keeps its place and only its left and right
    // halves change sides.
    image->setScaleX(-1);
    drawFrame();
    EXPECT_TRUE(isColor(pixelAt(40, 40), GREEN));

    image->setScaleX(1);
    // A positive angle turns clockwise on the screen, which carries the red quarter from the upper
    // left to the upper right.
    image->setRotation(std::numbers::pi / 2);
    drawFrame();
    EXPECT_TRUE(isColor(pixelAt(90, 40), RED));
}

TEST_F(PainterTest, TintsOffsetsAndFadesWithPremultipliedAlpha) {
    put(mRoot, make<Quad>(128, 128, BLUE), 0, 0);
    const auto tinted = put(mRoot, make<Image>(plainTexture(8, 8, 0xFF808080)), 0, 0);
    tinted->setColor(0xFF8000);
    tinted->setColorOffset(0x000020);
    // The offset has to be scaled by the picture's alpha, here 0, or this would show as a white
    // square.
    put(mRoot, make<Image>(plainTexture(8, 8, 0x00000000)), 10, 0)->setColorOffset(WHITE);
    const auto faded = put(mRoot, make<DisplayContainer>(), 20, 0);
    faded->setAlpha(0.5);
    put(faded, make<Image>(plainTexture(8, 8, 0x80FF0000)), 0, 0);
    put(mRoot, make<Image>(plainTexture(8, 8, 0x80FF0000)), 30, 0)->setBlendMode(BlendMode::NONE);

    show(mRoot);
    // The tint turns grey 0x80 into 80, 40, 00 in hexadecimal, and the offset then adds 20 to
    // blue.
    EXPECT_TRUE(isColor(pixelAt(4, 4), 0x804020));
    EXPECT_TRUE(isColor(pixelAt(14, 4), BLUE)) << "an offset must not show where the picture is transparent";
    // Half of alpha 0x80 leaves about 0x40 of red, and the blue behind keeps the remaining 0xBF.
    EXPECT_TRUE(isColor(pixelAt(24, 4), 0x4000BF));
    // Without blending the premultiplied red 0x80 replaces the blue instead of mixing with it.
    EXPECT_TRUE(isColor(pixelAt(34, 4), 0x800000));
}

TEST_F(PainterTest, ClipsNestAndCutMirroredAndTurnedQuads) {
    mRoot->setClipRect(Rect{0, 0, 60, 128});
    const auto inner = put(mRoot, make<DisplayContainer>(), 20, 20);
    // This rectangle is in the container's own space, so on the stage it spans 20 to 120 across
    // and 20 to 40 down. Together with the root's limit of 60, what remains is 20 to 60 across.
    inner->setClipRect(Rect{0, 0, 100, 20});
    const auto image = put(inner, make<Image>(quarters()), 64, 0);
    // Mirrored about its left edge at 84 on the stage, the picture spans 20 to 84, with green up
    // to 52 and red beyond. A cut must therefore move the texture coordinates along with the
    // corners, in the mirrored direction.
    image->setScaleX(-1);
    put(mRoot, make<Quad>(10, 10, BLUE), 0, 100);

    show(mRoot);
    EXPECT_TRUE(isColor(pixelAt(50, 39), GREEN));
    EXPECT_TRUE(isColor(pixelAt(59, 39), RED));
    EXPECT_TRUE(isColor(pixelAt(60, 39), BLACK));
    EXPECT_TRUE(isColor(pixelAt(50, 40), BLACK));
    // The picture and the blue quad have different clips and still share a call, so a clip must
    // not break the batch.
    EXPECT_EQ(drawCalls(), 1);

    // Turned, the quad's edges no longer run along the clip's, yet the cut must stay exactly at
    // row 40.
    image->setRotation(0.1);
    drawFrame();
    EXPECT_TRUE(isColor(pixelAt(30, 39), GREEN));
    EXPECT_TRUE(isColor(pixelAt(30, 40), BLACK));
    EXPECT_TRUE(isColor(pixelAt(5, 105), BLUE));
}

TEST_F(PainterTest, AMaskKeepsOnlyWhatItCovers) {
    put(mRoot, make<Quad>(128, 128, 0x202020), 0, 0);
    const auto image = put(mRoot, make<Image>(quarters()), 10, 10);
    const auto mask = make<DisplayContainer>();
    put(mask, make<Quad>(16, 16), 0, 0);
    // The mask lies in the picture's own space, so its quads start at 10, 10 and 10, 58 on the
    // stage. The second lets half through: blue 0x80 plus half of the 0x20 behind it gives 0x90 at
    // 15, 65.
    put(mask, make<Quad>(16, 16), 0, 48)->setAlpha(0.5);
    image->setMask(mask);

    show(mRoot);
    EXPECT_TRUE(isColor(pixelAt(15, 15), RED));
    EXPECT_TRUE(isColor(pixelAt(15, 35), 0x202020));
    EXPECT_TRUE(isColor(pixelAt(15, 65), 0x101090));
    EXPECT_TRUE(isColor(pixelAt(60, 15), 0x202020));
}

TEST_F(PainterTest, ARenderTextureKeepsWhatIsDrawnAndErasedEvenInUndrawnFrames) {
    runFrames(1);
    const auto surface = make<RenderTexture>(64, 64);
    surface->draw(*make<Image>(quarters()));
    const auto rubber = make<Quad>(10, 10);
    // Erasing takes alpha away from the surface, so the grey quad behind shows through its corner
    // later.
    rubber->setBlendMode(BlendMode::ERASE);
    surface->draw(*rubber);
    put(mRoot, make<Quad>(128, 128, 0x202020), 0, 0);
    put(mRoot, make<Image>(surface), 0, 0);

    show(mRoot);
    EXPECT_TRUE(isColor(pixelAt(5, 5), 0x202020));
    EXPECT_TRUE(isColor(pixelAt(15, 5), RED));
    EXPECT_TRUE(isColor(pixelAt(5, 60), BLUE));
    EXPECT_EQ(surface->readPixels().pixel(5, 5).a, 0);
}

// A surface is cleared on the GPU rather than written with a blank picture: each texel is transparent black before
// anything is drawn into it, also when it is made between drawn frames, as a ticket's cover is.
TEST_F(PainterTest, ANewRenderTextureIsTransparentInEveryTexel) {
    runFrames(1);
    for (const TextureOptions options : {TextureOptions{}, TextureOptions{.mipmaps = true}}) {
        const auto surface = make<RenderTexture>(37, 23, options);
        const Bitmap texels = surface->readPixels();
        ASSERT_EQ(texels.width(), 37);
        ASSERT_EQ(texels.height(), 23);
        // Colour is checked besides alpha, because with premultiplied alpha a texel of alpha 0
        // that has colour would still add light when drawn.
        int painted = 0;
        for (int y = 0; y < texels.height(); ++y)
            for (int x = 0; x < texels.width(); ++x)
                painted += texels.pixel(x, y).a != 0 || texels.pixel(x, y).rgb() != 0;
        EXPECT_EQ(painted, 0) << "mipmaps " << options.mipmaps;
    }
}

// Its mipmaps are made as it is next read, not as it is drawn into, and a picture of it shrunk shows what was drawn
// last, however often that came between.
TEST_F(PainterTest, ARenderTexturesMipmapsShowWhatWasDrawnIntoItLast) {
    runFrames(1);
    const auto surface = make<RenderTexture>(64, 64, TextureOptions{.mipmaps = true});
    const auto shrunk = put(mRoot, make<Image>(surface), 0, 0);
    // Shrunk to 4 pixels a side, the picture is read from a small mipmap level, where an outdated
    // level would show the colour of an earlier drawing.
    shrunk->setScale(1.0 / 16);
    show(mRoot);
    for (const uint32_t colour : {RED, GREEN, BLUE}) {
        surface->draw(*make<Quad>(64, 64, colour));
        // Green is drawn but never shown, so the blue after it lands on a surface whose last
        // change has not been read yet.
        if (colour == GREEN)
            continue;
        drawFrame();
        EXPECT_TRUE(isColor(pixelAt(2, 2), colour)) << std::hex << colour;
    }
    surface->draw(*make<Quad>(64, 64, GREEN));
    surface->draw(*make<Quad>(64, 64, WHITE));
    drawFrame();
    EXPECT_TRUE(isColor(pixelAt(2, 2), WHITE));
}

TEST_F(PainterTest, ThousandsOfQuadsFromFourTexturesShareADrawCall) {
    const Ref<Texture> textures[] = {plainTexture(64, 64, 0xFFFF0000), plainTexture(30, 20, 0xFF00FF00),
                                     plainTexture(16, 128, 0xFF0000FF), plainTexture(64, 7, 0xFFFFFF00)};
    // A row holds 100 quads, a multiple of the four textures, so column x shows texture x % 4 in
    // every row. The last row is 49, the one checked below.
    for (int i = 0; i < 5000; ++i)
        put(mRoot, make<Image>(textures[i % 4]), i % 100, i / 100)->setSize(1, 1);
    // A quad without a texture has to fit into the same call as the textured ones.
    put(mRoot, make<Quad>(4, 4, 0x804020), 0, 60);

    show(mRoot);
    EXPECT_EQ(drawCalls(), 1);
    constexpr uint32_t COLORS[] = {RED, GREEN, BLUE, 0xFFFF00};
    for (int x = 0; x < 8; ++x)
        EXPECT_TRUE(isColor(pixelAt(x, 49), COLORS[x % 4])) << x;
    EXPECT_TRUE(isColor(pixelAt(1, 61), 0x804020));
}

TEST_F(PainterTest, MoreTexturesThanUnitsAndDisposedOnesDrawRight) {
    for (uint32_t i = 0; i < 20; ++i) {
        // Each picture has a texture of its own, and its blue level tells which: 0x10 + 19 * 10 is
        // 206, so the largest still fits into a byte and does not spill into green.
        const auto image = put(mRoot, make<Image>(plainTexture(4, 4 + int(i % 2), 0xFF000010 + i * 10)), i * 4, 0);
        // Pictures 0, 7 and 14 are unsmoothed, so the way of sampling changes along the row as
        // well.
        image->setSmoothing(i % 7 != 0);
        // The image still refers to the disposed texture. It must draw nothing and leave its
        // neighbours as they are.
        if (i == 9)
            image->texture()->dispose();
    }
    show(mRoot);
    for (uint32_t i = 0; i < 20; ++i)
        EXPECT_TRUE(isColor(pixelAt(int(i) * 4 + 1, 1), i == 9 ? BLACK : 0x10 + i * 10)) << i;
}

TEST_F(PainterTest, ABatchKeepsCopiesWhileAFlattenedTreeFollowsChanges) {
    const auto stamp = make<Quad>(8, 8, RED);
    const auto batch = put(mRoot, make<QuadBatch>(), 0, 100);
    batch->add(*stamp);
    // The batch took a copy, so moving and tinting the stamp now affects only the second copy.
    stamp->setX(20);
    stamp->setColor(GREEN);
    batch->add(*stamp);
    const auto leaf = put(put(mRoot, make<DisplayContainer>(), 10, 10), make<Quad>(8, 8, BLUE), 0, 0);
    mRoot->flatten();
    show(mRoot);
    EXPECT_TRUE(isColor(pixelAt(4, 104), RED));
    EXPECT_TRUE(isColor(pixelAt(24, 104), GREEN));

    // The leaf's container stands at 10, so the leaf moves to 50 on the stage. The change has to
    // reach the flattened root above it, or the old picture would stay.
    leaf->setX(40);
    drawFrame();
    EXPECT_TRUE(isColor(pixelAt(14, 14), BLACK));
    EXPECT_TRUE(isColor(pixelAt(54, 14), BLUE));
}

TEST_F(PainterTest, OnlyAVisibleChangeCostsADrawnFrame) {
    const auto shown = put(mRoot, make<Quad>(8, 8), 0, 0);
    const auto hidden = put(mRoot, make<DisplayContainer>(), 0, 0);
    const auto spinner = put(hidden, make<Quad>(8, 8), 0, 0);
    hidden->setVisible(false);
    show(mRoot);
    const auto isDrawn = [] { return Stage::getInstance()->runFrame(Stage::Drawing::IF_CHANGED); };

    // Neither call alters the picture: the first sets the position that the quad already has, the
    // second turns something inside a hidden container.
    shown->setX(0);
    spinner->setRotation(1);
    EXPECT_FALSE(isDrawn());
    shown->setVisible(false);
    EXPECT_TRUE(isDrawn());
    // Nothing has changed since the frame before, so the one change cost exactly one drawn frame.
    EXPECT_FALSE(isDrawn());
}

TEST_F(PainterTest, AtlasPicturesKeepTheirTrimmedMargins) {
    const Ref<TextureAtlas> atlas = TextureAtlas::parse(quarters(), R"(<TextureAtlas>
        <SubTexture name="bird2" x="36" y="4" width="10" height="10" frameX="-20" frameY="-5" frameWidth="40" frameHeight="20"/>
        <SubTexture name="cloud" x="0" y="32" width="8" height="8"/>
        <SubTexture name="bird1" x="0" y="0" width="8" height="8"/></TextureAtlas>)");
    // The names come sorted, not in the order of the description, where bird2 stands first.
    EXPECT_EQ(atlas->getNames("bird"), (std::vector<std::string>{"bird1", "bird2"}));
    // A prefix serves only the list of names; a single picture needs its full name.
    EXPECT_FALSE(atlas->getTexture("bird"));
    EXPECT_EQ(put(mRoot, make<Image>(atlas->getTexture("bird2")), 0, 0)->width(), 40);
    // The region is measured in the untrimmed frame of 40 by 20, where the visible part spans 20
    // to 30. Cutting from 15 to 25 keeps 5 blank columns and then 5 green ones, so green ends at
    // 10.
    put(mRoot, make<Image>(atlas->getTexture("bird2")->region({15, 0, 10, 20})), 0, 50);

    show(mRoot);
    EXPECT_TRUE(isColor(pixelAt(19, 8), BLACK));
    EXPECT_TRUE(isColor(pixelAt(20, 8), GREEN));
    EXPECT_TRUE(isColor(pixelAt(4, 58), BLACK));
    EXPECT_TRUE(isColor(pixelAt(9, 58), GREEN));
    EXPECT_TRUE(isColor(pixelAt(10, 58), BLACK));

    // A name given twice is the later picture, looked up by name or by prefix.
    const Ref<TextureAtlas> twice = TextureAtlas::parse(quarters(), R"(<TextureAtlas>
        <SubTexture name="a" x="0" y="0" width="8" height="8"/><SubTexture name="a" x="0" y="0" width="4" height="4"/>
        </TextureAtlas>)");
    EXPECT_EQ(twice->getTexture("a")->width(), 4);
    EXPECT_EQ(twice->getTexture("a"), twice->getTextures("a").at(0));

    // Nothing, a cut tag, a wrong root element, and a picture that would run from 60 to 68 on a
    // sheet 64 wide.
    for (const char* damaged : {"", "<TextureAtlas><Sub", "<other/>",
                                R"(<TextureAtlas><SubTexture name="a" x="60" width="8" height="8"/></TextureAtlas>)"})
        EXPECT_FALSE(TextureAtlas::parse(atlas->sheet(), damaged)) << damaged;
}

TEST_F(PainterTest, TheScreenBoundsKeepWhatIsDrawnOnTheScreenInWholePixelsButNotInATexture) {
    runFrames(1);
    const auto surface = make<RenderTexture>(64, 64);
    GpuContext& gpu = testWindow().gpu();
    gpu.beginFrame(true);
    gpu.clear(BLACK);
    // Across they run from 20.5 to 80.5, which widens to the whole pixels 20 to 80, so 19 and 81
    // stay black.
    gpu.setScreenBounds(Rect{20.5, 10, 60, 200});
    // This happens while the bounds are set. Texel 5, 5 lies outside them and must be painted all
    // the same, and the painter's next draw must reach the screen with the bounds in force again.
    surface->draw(*make<Quad>(64, 64, GREEN));
    Painter().draw(*make<Quad>(128, 128, RED));
    gpu.setScreenBounds(std::nullopt);
    Painter().draw(*make<Quad>(8, 8, BLUE));
    const Bitmap frame = gpu.readPixels();

    const auto at = [&](int x, int y) { return frame.pixel(x, y).rgb(); };
    EXPECT_TRUE(isColor(at(19, 50), BLACK)) << "left of them";
    EXPECT_TRUE(isColor(at(20, 50), RED)) << "the pixel that they reach into";
    EXPECT_TRUE(isColor(at(80, 50), RED));
    EXPECT_TRUE(isColor(at(81, 50), BLACK)) << "right of them";
    EXPECT_TRUE(isColor(at(50, 9), BLACK)) << "above them";
    EXPECT_TRUE(isColor(at(2, 2), BLUE)) << "once they are lifted";
    EXPECT_EQ(surface->readPixels().pixel(5, 5).rgb(), GREEN) << "in a texture";
}

namespace {

/// Large enough for a quad that is worth a draw call of its own.
class LargeQuadTest : public GpuTest {
protected:
    LargeQuadTest() : GpuTest(640, 480) {}

    const Ref<DisplayContainer> mRoot = make<DisplayContainer>();
};

} // namespace

TEST_F(LargeQuadTest, AWhitePictureStretchedLargeIsDrawnAsItsTintWithoutItsTexels) {
    Bitmap bitmap(16, 16, Pixel::fromArgb(0xFFFFFFFF));
    // One black texel in a white sheet shows whether the corner sprite is really read from the
    // texture.
    bitmap.setPixel(0, 0, Pixel::fromArgb(0xFF000000));
    const Ref<TextureAtlas> atlas = TextureAtlas::parse(Texture::fromBitmap(bitmap), R"(<TextureAtlas>
        <SubTexture name="fill" x="4" y="4" width="8" height="8" color="#ffffffff"/>
        <SubTexture name="unmarked" x="2" y="2" width="8" height="8"/>
        <SubTexture name="corner" x="0" y="0" width="2" height="2"/></TextureAtlas>)");
    const auto layer = [&](const char* picture, uint32_t tint) {
        const auto image = make<Image>(atlas->getTexture(picture));
        image->setSize(600, 400);
        image->setColor(tint);
        image->setAlpha(0.5);
        mRoot->addChild(image);
    };
    const auto corner = [&] { mRoot->addChild(make<Image>(atlas->getTexture("corner"))); };

    // Between two quads that read the sheet it needs a call of its own; unmarked, it shares theirs.
    corner();
    layer("fill", 0x804020);
    corner();
    show(mRoot);
    // The marked sprite is drawn as plain colour, which splits the two corner quads: one call
    // before it, its own, and one after. Half of the tint 0x804020 over black gives 0x402010.
    EXPECT_EQ(drawCalls(), 3);
    EXPECT_TRUE(isColor(pixelAt(300, 200), 0x402010));
    EXPECT_TRUE(isColor(pixelAt(0, 0), BLACK));

    mRoot->removeChildren();
    corner();
    // The texels are just as white, but nothing in the description says so, hence they are read
    // and the batch stays whole.
    layer("unmarked", 0x804020);
    corner();
    drawFrame();
    EXPECT_EQ(drawCalls(), 1);
    EXPECT_TRUE(isColor(pixelAt(300, 200), 0x402010));

    // Written again, the sheet may hold anything there.
    atlas->sheet()->storage().upload(Bitmap(16, 16, Pixel::fromArgb(0xFF0000FF)));
    mRoot->removeChildren();
    corner();
    // The sheet is blue now. Were the old mark still trusted, white at half alpha would give grey
    // 0x808080; the texels give 0x000080, in a single call again.
    layer("fill", WHITE);
    corner();
    drawFrame();
    EXPECT_EQ(drawCalls(), 1);
    EXPECT_TRUE(isColor(pixelAt(300, 200), 0x000080));
}

TEST_F(PainterTest, ASpriteThatItsAtlasNamesOpaqueIsKnownOpaqueUntilItsSheetIsWrittenAgain) {
    constexpr const char* DESCRIPTION = R"(<TextureAtlas>
        <SubTexture name="opaque" x="4" y="4" width="8" height="8" opaque="true"/>
        <SubTexture name="fill" x="0" y="0" width="2" height="2" color="#ffffffff"/>
        <SubTexture name="unmarked" x="2" y="2" width="8" height="8"/></TextureAtlas>)";
    // Every texel is half transparent, so an answer of opaque can come only from the description,
    // not from the pixels.
    const Bitmap translucent(16, 16, Pixel::fromArgb(0x80FFFFFF));
    const auto isOpaque = [](const Ref<TextureAtlas>& atlas, const char* name) {
        const Ref<Texture> sprite = atlas->getTexture(name);
        // Asks about the sprite's own rectangle of the sheet, since one storage serves all the
        // sprites.
        return sprite->storage().isOpaque(sprite->source());
    };

    const Ref<TextureAtlas> atlas = TextureAtlas::parse(Texture::fromBitmap(translucent), DESCRIPTION);
    EXPECT_TRUE(isOpaque(atlas, "opaque"));
    EXPECT_TRUE(isOpaque(atlas, "fill")) << "opaque white";
    EXPECT_FALSE(isOpaque(atlas, "unmarked"));
    // This rectangle overlaps the opaque sprite but starts at 2, 2, before it; lying partly inside
    // is not enough.
    EXPECT_FALSE(atlas->getTexture("opaque")->storage().isOpaque({2, 2, 8, 8})) << "beyond the sprite";
    // The same pixels are uploaded again: it is the writing that ends the promise, whatever is
    // written.
    atlas->sheet()->storage().upload(translucent);
    EXPECT_FALSE(isOpaque(atlas, "opaque")) << "written again";

    const Ref<TextureAtlas> mipmapped =
        TextureAtlas::parse(Texture::fromBitmap(translucent, {.mipmaps = true}), DESCRIPTION);
    EXPECT_FALSE(isOpaque(mipmapped, "opaque")) << "its smaller levels mix it with its neighbours";
}
