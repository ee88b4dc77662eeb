/*
 * Checks what pictures and picture-like elements put on the screen, and when the texture cache
 * loads, shares and frees what they show. A typical test writes picture files, opens a small
 * layout, changes an element and reads pixels back from a drawn frame. Requests made through
 * setPng or setImage are answered on a later turn of the loop, so a frame has to pass before the
 * result can be checked. Files are often rewritten in another colour after decoding, so that the
 * colour on screen tells which reading is shown. Elements share one TextureCache, hence the checks
 * on reference counts and disposal.
 */
#include "base/Log.h"
#include "platform/display/Texture.h"
#include "platform/gpu/GpuContext.h"
#include "platform/gpu/GpuTexture.h"
#include "support/system/UiTest.h"
#include "system/UI/fxUI/FXAnimation.h"
#include "system/UI/fxUI/FXErasableImage.h"
#include "system/UI/fxUI/FXProgressBar.h"
#include "system/UI/fxUI/Layer2DUI.h"
#include "system/UI/fxUI/Splash.h"
#include "system/UI/fxUI/TextureCache.h"

namespace {

class FXImageTest : public UiTest {
protected:
    static constexpr uint32_t RED = 0xFF0000;
    static constexpr uint32_t GREEN = 0x00FF00;
    static constexpr uint32_t BLUE = 0x0000FF;

    // Draws a new frame on every call, which also gives a pending load its turn: a setPng followed
    // directly by colorAt relies on this. Alpha is left out, so tests that expect nothing at a
    // point compare with 0.
    uint32_t colorAt(int x, int y) { return drawFrame().pixel(x, y).rgb(); }
    // The colour constants carry no alpha, so full alpha is added here: GREEN is written as
    // 0xFF00FF00. Eight pixels each way are enough to cover (5, 5), where an image at the origin
    // is read.
    static void writePlain(const std::string& name, uint32_t rgb) {
        writePicture(name, Bitmap(8, 8, Pixel::fromArgb(0xFF000000 | rgb)));
    }
};

TEST_F(FXImageTest, TakesItsSizeFromThePictureAndSurvivesAMissingOne) {
    open("<image name='gone' image='Nowhere'/><image name='free' image='Red'/><image name='wide' y='50' image='Red' "
         "width='9'/>");
    // With no size given, the element takes the picture's 40 by 20. With only a width given, as
    // for 'wide', the height is neither taken from the picture (20) nor scaled in proportion
    // (4.5), but stays 1.
    EXPECT_EQ(element("free")->getAbsoluteBounds(), (Rect{0, 0, 40, 20}));
    EXPECT_EQ(element("wide")->height(), 1);
    EXPECT_EQ(Log::takeErrors(), Reports({"Texture Nowhere not found"}));
    element("free")->setColor(0x800000);
    EXPECT_TRUE(isColor(colorAt(5, 5), 0x800000));
    element("free")->setImage("");
    EXPECT_EQ(colorAt(5, 5), 0u);
}

TEST_F(FXImageTest, AFadeReachesThePictureShownNow) {
    open("<element name='outer'><image name='pic' image='Red'/></element>");
    // Asks the element for its display object on each call, so that after setImage the alpha read
    // is that of the object in use then, not of one remembered from before.
    const auto pictureAlpha = [] { return element("pic")->getLayer2DDisplayObject()->alpha(); };
    element("outer")->setAlpha(0.5);
    runFrames(1);
    EXPECT_EQ(pictureAlpha(), 0.5);
    element("pic")->setImage("Spin0");
    runFrames(1);
    // A value other than the first 0.5, so an alpha merely carried over to the new picture would
    // not pass.
    element("outer")->setAlpha(0.25);
    runFrames(1);
    EXPECT_EQ(pictureAlpha(), 0.25);
}

TEST_F(FXImageTest, NineSliceBordersKeepTheUiScaleUntilTheyMeet) {
    Layer2DUI::getInstance()->enableDynamicDisplay(true);
    // The probes fit a display at half scale: 600 by 70 becomes 300 by 35, and borders of 20
    // become 10 pixels. So x = 8 is border and 14 is middle, 286 is middle and 292 is border. The
    // second image is only 30 wide, less than its two borders of 20 together, so they shrink to
    // share its 15 pixels: 13 is still border, and 16 lies outside.
    open("<image image='Frame' nss='20,20,60,20' width='600' height='70'/>"
         "<image image='Frame' nss='20,20,60,20' y='200' width='30' height='30'/>");
    drawFrame();
    EXPECT_TRUE(isColor(pixelAt(8, 17), BLUE));
    EXPECT_TRUE(isColor(pixelAt(14, 12), GREEN));
    EXPECT_TRUE(isColor(pixelAt(286, 22), GREEN));
    EXPECT_TRUE(isColor(pixelAt(292, 17), BLUE));
    EXPECT_TRUE(isColor(pixelAt(13, 113), BLUE));
    EXPECT_TRUE(isColor(pixelAt(16, 113), 0));
}

TEST_F(FXImageTest, HoldsOnlyTheFileThatItShows) {
    writePlain("Green.png", GREEN);
    writePlain("Blue.png", BLUE);
    open("<image name='a' image='Red'/><image name='b' image='Red' x='100'/>");
    const auto a = element<FXImage>("a");
    a->setPng("/UI/Missing.png");
    runFrames(1);
    EXPECT_EQ(Log::takeErrors().size(), 1u);

    int answers = 0;
    const auto count = Callback<>::unowned([&] { ++answers; });
    // Three requests carry the counter, all made before a frame has passed, and b is disposed with
    // its request still open. Two answers are expected, and a shows Green although Blue was asked
    // for after it. The count of 1 for Green is a's hold alone: b must leave none behind.
    a->setPng("/UI/Green.png", count);
    a->setPng("/UI/Blue.png", count);
    element<FXImage>("b")->setPng("/UI/Green.png", count);
    element("b")->dispose();
    EXPECT_EQ(colorAt(5, 5), GREEN);
    EXPECT_EQ(answers, 2);
    EXPECT_EQ(TextureCache::getTextureRefCount("/UI/Green.png"), 1);

    // The reference keeps the Texture object itself alive, so it can still be asked whether it was
    // disposed once a has moved on. Disposal follows the cache's count, not this reference.
    const Ref<Texture> green = a->getTexture();
    a->setPng("/UI/Blue.png");
    EXPECT_EQ(colorAt(5, 5), BLUE);
    EXPECT_TRUE(green->isDisposed());
    a->dispose();
    EXPECT_EQ(TextureCache::getTextureRefCount("/UI/Blue.png"), 0);
}

TEST_F(FXImageTest, FollowsItsNameThroughSeparateFiles) {
    writePlain("Green.png", GREEN);
    writePlain("Blue.png", BLUE);
    writeFile("External.xml",
              "<ui><library><texture externalPath='/UI/'/></library><data><image name='a'/></data></ui>");
    const auto screen = make<FXScreen>();
    screen->loadXML("External.xml");
    root()->addChild(screen);
    runFrames(1);
    element("a")->setImage("Green");
    // The update between the two names lets the element act on Green before Blue replaces it. The
    // name set last has to win, even with a load for the earlier one under way.
    root()->update();
    element("a")->setImage("Blue");
    runFrames(2);
    EXPECT_EQ(colorAt(5, 5), BLUE);
}

TEST_F(FXImageTest, APictureDecodedAheadServesTheNextRequestOnly) {
    // Each file is changed once decoded ahead: a picture shows what was decoded, a later load what the file holds.
    writePlain("Dropped.png", GREEN);
    // Decoded while green, then rewritten in blue. Disposing the cache has to discard the decoded
    // picture, which shows further down when a request for this file gives blue.
    TextureCache::prepare("/UI/Dropped.png", false);
    runFrames(1);
    writePlain("Dropped.png", BLUE);
    TextureCache::dispose();

    writePlain("Ahead.png", GREEN);
    writePlain("Joined.png", GREEN);
    // The missing file is prepared along with the others, but preparing it reports nothing. Its
    // error comes only when an element asks for it at the end of the test.
    for (const char* file : {"/UI/Ahead.png", "/UI/Joined.png", "/UI/Missing.png"})
        TextureCache::prepare(file, false);
    open("<image name='a' image='Red'/><image name='b' image='Red' x='100'/>");
    const auto a = element<FXImage>("a");
    const auto b = element<FXImage>("b");
    b->setPng("/UI/Joined.png"); // while it is being decoded
    runFrames(1);
    EXPECT_TRUE(Log::takeErrors().empty());
    writePlain("Ahead.png", BLUE);
    writePlain("Joined.png", BLUE);

    a->setPng("/UI/Ahead.png");
    // Even a picture that is already decoded is handed over on a later turn, so the cache counts
    // as serving right after the request.
    EXPECT_TRUE(TextureCache::isServing());
    runFrames(1);
    EXPECT_EQ(colorAt(5, 5), GREEN);
    EXPECT_EQ(colorAt(105, 5), GREEN);
    a->setPng("/UI/Dropped.png");
    EXPECT_EQ(colorAt(5, 5), BLUE);
    // The picture decoded ahead was used up by the first request for this file. The second reads
    // the file again and so finds it blue.
    a->setPng("/UI/Ahead.png");
    EXPECT_EQ(colorAt(5, 5), BLUE);

    a->setPng("/UI/Missing.png");
    runFrames(1);
    EXPECT_EQ(Log::takeErrors().size(), 1u);
    // A failed load must end its request too, or the cache would seem to be serving for good.
    EXPECT_FALSE(TextureCache::isServing());
}

// A picture whose texture is made ahead too: the request makes none and still gets it on a later turn; one that no
// request took goes with the cache.
TEST_F(FXImageTest, APictureMadeAheadWithItsTextureIsTakenWithoutMakingOne) {
    writePlain("Made.png", GREEN);
    writePlain("Left.png", GREEN);
    const int before = GpuTexture::residentCount();
    for (const char* file : {"/UI/Made.png", "/UI/Left.png"})
        TextureCache::prepare(file, false, TextureCache::Ahead::TEXTURE);
    runFrames(1);
    EXPECT_EQ(GpuTexture::residentCount(), before + 2) << "made as soon as decoded";
    open("<image name='a' image='Red'/>");
    const auto a = element<FXImage>("a");
    // Counted anew after the layout is open, as the layout may bring textures of its own. From
    // here on, showing Made.png must not raise the number.
    const int withLayout = GpuTexture::residentCount();
    a->setPng("/UI/Made.png");
    EXPECT_TRUE(TextureCache::isServing());
    runFrames(1);
    EXPECT_EQ(colorAt(5, 5), GREEN);
    EXPECT_EQ(GpuTexture::residentCount(), withLayout);

    // Were the untaken texture to outlive dispose(), the image would come out green, as the file
    // was when the texture was made.
    writePlain("Left.png", BLUE);
    TextureCache::dispose();
    a->setPng("/UI/Left.png");
    runFrames(1);
    EXPECT_EQ(colorAt(5, 5), BLUE) << "what no request took went with the cache";
}

// A layer that is clear but for a band, as the station's tracks: made of the band's rows alone, with a margin, it keeps
// its size and draws where it did.
TEST_F(FXImageTest, APictureMadeOfItsShownRowsKeepsItsSizeAndPlace) {
    Bitmap band(8, 40);
    for (int y = 20; y < 24; ++y)
        for (int x = 0; x < 8; ++x)
            band.setPixel(x, y, Pixel::fromArgb(0xFF00FF00));
    writePicture("Band.png", band);
    TextureCache::trimRows("/UI/Band.png");
    // The size is spelled out to match the band picture, so rows on the stage equal rows of the
    // picture. Without it the image would take the 40 by 20 of Red.
    open("<image name='a' image='Red' width='8' height='40'/>");
    const auto a = element<FXImage>("a");
    a->setPng("/UI/Band.png");
    EXPECT_EQ(colorAt(3, 21), GREEN);
    const Ref<Texture> texture = a->getTexture();
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width(), 8);
    EXPECT_EQ(texture->height(), 40);
    // The band fills rows 20 to 23. With two clear rows kept on either side that makes rows 18 to
    // 25, hence y = 18 and a height of 8, while width() and height() still tell the full 8 by 40.
    EXPECT_EQ(texture->content(), (Rect{0, 18, 8, 8}));
    EXPECT_EQ(texture->storage().height(), 8);
    // If the 8 stored rows were stretched over all 40, each would cover 5 and the band would fill
    // rows 10 to 29, so row 10 would turn green.
    EXPECT_NE(colorAt(3, 10), GREEN);
    EXPECT_NE(colorAt(3, 30), GREEN);
    a->dispose();
}

TEST_F(FXImageTest, SplashesShownTogetherShareTheirPictureTillTheLastGoes) {
    writePlain("../images/ImgBackgroundGlobal.atf", GREEN);
    const auto first = make<Splash>();
    const auto second = make<Splash>();
    // Decoded while the start goes on.
    EXPECT_FALSE(first->texture());
    runFrames(1);
    const Ref<Texture> picture = first->texture();
    ASSERT_TRUE(picture);
    EXPECT_EQ(second->texture(), picture);
    // Sized to the window once the picture is in, as if it had been there at once.
    EXPECT_EQ(first->width(), Stage::getInstance()->stageWidth());
    EXPECT_EQ(second->width(), Stage::getInstance()->stageWidth());
    first->dispose();
    EXPECT_FALSE(picture->isDisposed());
    second->dispose();
    EXPECT_TRUE(picture->isDisposed());

    // The launcher's splash goes as soon as the render host is ready, before its picture is in.
    const auto launchers = make<Splash>();
    // Both splashes wait for the same picture when the first goes. Its disposal must not cancel
    // the load for the other.
    const auto startFlows = make<Splash>();
    launchers->dispose();
    runFrames(1);
    EXPECT_TRUE(startFlows->texture() && !startFlows->texture()->isDisposed());
    startFlows->dispose();

    // Here nobody is left waiting when the picture comes in. The frame lets that load run out, and
    // a splash made afterwards must still get a live texture.
    make<Splash>()->dispose();
    runFrames(1);
    const auto later = make<Splash>();
    runFrames(1);
    EXPECT_TRUE(later->texture() && !later->texture()->isDisposed());
    later->dispose();
}

TEST_F(FXImageTest, CacheMergesRequestsReloadsWhatIsFreedDuringAHandoverAndSaysWhileItServes) {
    writePlain("Big.atf", GREEN);
    Reports order;
    const auto request = [&](const char* who) {
        // The answer comes after this lambda has returned, so who is copied into the callback.
        // order is taken by reference and has to outlive the waiting requests.
        TextureCache::request("Big.atf", TextureCache::Available::unowned([&order, who](const Ref<Texture>& texture) {
                                  EXPECT_FALSE(texture->isDisposed());
                                  order.push_back(who);
                              }));
    };
    EXPECT_FALSE(TextureCache::isServing());
    request("first");
    request("second");
    EXPECT_TRUE(TextureCache::isServing());
    runFrames(1);
    // Merged requests are answered last come, first served. The exchange also empties the list, so
    // the later checks see only new answers.
    EXPECT_EQ(std::exchange(order, {}), Reports({"second", "first"}));
    EXPECT_FALSE(TextureCache::isServing());
    TextureCache::confirmTexture("Big.atf");
    // The texture is there when this is asked for, but is freed before it is handed over. The
    // request must not be lost or answered with a disposed texture: it stays open until the
    // picture has been loaded again.
    request("late");
    TextureCache::disposeTexture("Big.atf");
    EXPECT_TRUE(order.empty());
    EXPECT_TRUE(TextureCache::isServing());
    waitMs(150);
    EXPECT_EQ(order, Reports({"late"}));
    EXPECT_FALSE(TextureCache::isServing());
}

TEST_F(FXImageTest, CacheKeepsShownPicturesPastTheirHoldersWithinItsBudget) {
    // Two of these take more texels than the cache keeps.
    const Bitmap large(3000, 2000, Pixel::fromArgb(0xFF000000 | GREEN));
    writePicture("First.png", large);
    writePicture("Second.png", large);
    open("<image name='a' image='Red'/><image name='b' image='Red'/>");
    // Shows a file, marks it to be kept and then disposes the image, so that the cache is the only
    // holder left. Keeping twice must count once: the tests expect a count of 1 afterwards, not 2.
    const auto show = [&](const char* name, const char* file) {
        const auto image = element<FXImage>(name);
        image->setPng(file);
        runFrames(1);
        const Ref<Texture> texture = image->getTexture();
        TextureCache::keep(file);
        TextureCache::keep(file);
        image->dispose();
        return texture;
    };
    // Keeping a file that was never loaded is ignored and leaves no count behind.
    TextureCache::keep("/UI/Unknown.png");
    EXPECT_EQ(TextureCache::getTextureRefCount("/UI/Unknown.png"), 0);

    const Ref<Texture> first = show("a", "/UI/First.png");
    EXPECT_FALSE(first->isDisposed());
    EXPECT_EQ(TextureCache::getTextureRefCount("/UI/First.png"), 1);
    // One picture has 3000 * 2000 = 6 million texels and fits the budget, but two with 12 million
    // do not. The one kept first is the one to go.
    const Ref<Texture> second = show("b", "/UI/Second.png");
    EXPECT_TRUE(first->isDisposed());
    EXPECT_EQ(TextureCache::getTextureRefCount("/UI/First.png"), 0);
    EXPECT_EQ(TextureCache::getTextureRefCount("/UI/Second.png"), 1);
    TextureCache::dispose();
    EXPECT_TRUE(second->isDisposed());
}

TEST_F(FXImageTest, ScratchingErasesAndCountsOnlyInTheMiddle) {
    open("<erasableimage name='ticket' image='Frame'/>");
    const auto ticket = element<FXErasableImage>("ticket");
    ticket->setNumTouchesNeeded(5);
    const auto heard = listen(ticket, {FXErasableImage::IMAGE_IS_ERASED});
    drag({5, 5}, {10, 10}, 8);
    EXPECT_EQ(colorAt(8, 8), 0u);
    // A touch is 20 pixels of the way rubbed over the middle, in many short moves or a few long ones.
    drag({25, 30}, {75, 30}, 25);
    drag({75, 30}, {25, 30}, 25);
    EXPECT_TRUE(heard->empty()) << "five touches";
    // So far 50 pixels each way make 100, or five touches of 20, and that is not yet enough. These
    // 25 more bring the way to 125 and so a sixth touch, which sends the event once.
    drag({25, 30}, {50, 30}, 2);
    EXPECT_EQ(heard->size(), 1u);
    ticket->refresh();
    EXPECT_TRUE(isColor(colorAt(8, 8), BLUE));

    // A finger that slips off the ticket and comes back elsewhere leaves the foil between as it was.
    press({15, 45});
    move({15, 80});
    move({85, 80});
    move({85, 45});
    release({85, 45});
    EXPECT_EQ(colorAt(15, 45), 0u);
    EXPECT_EQ(colorAt(85, 45), 0u);
    EXPECT_TRUE(isColor(colorAt(50, 45), BLUE));
}

TEST_F(FXImageTest, AnimationPlaysItsFramesInTurn) {
    open("<movieclip name='clip' movieclip='Spin'/>");
    EXPECT_EQ(colorAt(5, 5), RED);
    waitMs(60);
    EXPECT_EQ(colorAt(5, 5), GREEN);
    // With looping off the clip has to stop on its last frame, which is blue, however long the
    // wait.
    element<FXAnimation>("clip")->setLoop(false);
    waitMs(500);
    EXPECT_EQ(colorAt(5, 5), BLUE);
}

TEST_F(FXImageTest, AnAnimationInATemplateRestsWhileOnlyItsCopiesPlay) {
    const std::string spinning = "<group name='tSpinning'><movieclip name='clip' movieclip='Spin'/></group>";
    const auto asksForPictures = [this] {
        // Takes any request left from before, so that the result tells only whether a redraw was
        // asked for during the next 100 ms.
        GpuContext::takeRedrawRequest();
        waitMs(100);
        return GpuContext::takeRedrawRequest();
    };
    const Ref<RecordingScreen> unused = open("<image name='still' image='Red'/>", spinning);
    EXPECT_FALSE(asksForPictures());
    // Removed so that the second measurement can owe its redraws to nothing but the copy made from
    // the template.
    unused->dispose();
    open("<element name='shown' template='tSpinning'/>", spinning);
    EXPECT_TRUE(asksForPictures());
    EXPECT_EQ(colorAt(5, 5), GREEN);
}

TEST_F(FXImageTest, ProgressBarRevealsOrStretchesItsBar) {
    open("<progressbar name='bar' min='20' max='70' width='200' height='20'><image name='mBar' image='Red' "
         "height='100%'/></progressbar><progressbar name='fresh' y='40' min='0' max='100' width='200' height='20'>"
         "<image name='mBar' image='Red' height='100%'/></progressbar>");
    EXPECT_EQ(element<FXProgressBar>("fresh")->percentage(), 0);
    EXPECT_EQ(pixelAt(2, 45), 0u) << "empty until its first value";
    const auto bar = element<FXProgressBar>("bar");
    // (45 - 20) / (70 - 20) is half, so 100 of the 200 pixels show: 98 is inside and 102 is past
    // the end.
    bar->setProgress(45);
    EXPECT_EQ(colorAt(98, 5), RED);
    EXPECT_EQ(pixelAt(102, 5), 0u);
    bar->setUseProgressClipRect(false);
    // Values above the maximum are held at it, so 150 becomes 70 and the stretched bar fills the
    // whole width.
    bar->setProgress(150);
    EXPECT_EQ(colorAt(198, 5), RED);
    EXPECT_EQ(bar->progress(), 70);
    // Minimum and maximum are now both 70. The empty range has to give an empty bar, although the
    // progress equals the maximum.
    bar->setMin(70);
    EXPECT_EQ(colorAt(2, 5), 0u);
}

TEST_F(FXImageTest, PieChartFillsARingClockwiseFromItsOrigin) {
    open("<piechart name='pie' x='100' width='100' height='100' color='0xFF0000' innerradiusratio='0.5' "
         "originY='bottom'/>");
    element("pie")->setProgress(50);
    // The ring is centred on (150, 50) with an outer radius of 50 and an inner one of 25.
    // Clockwise from the bottom, the first half is the left one. (110, 50) is 40 to the left and
    // filled, (140, 50) is 10 from the centre and so in the hole, and (190, 50) lies in the right
    // half, not filled yet.
    EXPECT_EQ(colorAt(110, 50), RED);
    EXPECT_EQ(pixelAt(140, 50), 0u);
    EXPECT_EQ(pixelAt(190, 50), 0u);
}

} // namespace
