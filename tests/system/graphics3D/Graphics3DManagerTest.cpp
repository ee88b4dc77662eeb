/*
 * Renders whole frames through the 3D host on a 128 by 128 stage and judges them by pixel colour,
 * event order and number of draw calls. The model tests share a recipe: a camera that puts one map
 * pixel on one stage pixel, a light, then tiles or boxes placed by map point, in some tests with
 * flat 2D layers beneath and above. Drawing runs the layers before 3D, the models and the layers
 * after it, and single pixels are then read back. The window covers and the lens are checked by
 * plain arithmetic, without the fixture.
 */
#include "system/graphics3D/Graphics3DManager.h"

#include "platform/display/Texture.h"
#include "platform/scene/DirectionalLight.h"
#include "platform/scene/Mesh3D.h"
#include "platform/scene/View3D.h"
#include "support/platform/GpuTest.h"
#include "system/graphics3D/ClipImage.h"
#include "system/graphics3D/OrthographicLensFixWidth.h"
#include "system/graphics3D/PieChart.h"

#include <glm/trigonometric.hpp>

namespace {

// The host comes from getInstance, and the constructor initialises it and runs one frame before a
// test body starts. The unowned callbacks capture the fixture, so they are good only while it
// lives.
class RenderHostTest : public GpuTest {
protected:
    RenderHostTest() {
        mHost->init(Callback<>::unowned([this] { ++mReadyCalls; }));
        runFrames(1);
    }

    // Registers a layer with the host and lets it log its name in mOrder whenever it enters a
    // frame. The factory copies side and color, so it can still be called after this method has
    // returned. With the default side of 0 the quad covers no pixel, which suits tests that look
    // at the order alone.
    Ref<Layer2D> addLayer(const std::string& name, bool before3D, int index = -1, uint32_t color = 0, double side = 0) {
        const Ref<Layer2D> layer = mHost->addLayer2D([=] { return make<Quad>(side, side, color); }, before3D, index);
        layer->addEventListener(Layer2D::ENTER_FRAME, Listener::unowned([this, name] { mOrder += name + " "; }));
        return layer;
    }

    // The log is cleared first, so the result holds just the events and layers of this one frame,
    // each followed by a space.
    std::string orderOfAFrame() {
        mOrder.clear();
        runFrames(1);
        return mOrder;
    }

    struct Square {
        double x, y;
        uint32_t color;
    };

    /// A layer of 20 by 20 squares, drawn once with the top left 64 by 64 pixels hidden from it; masked squares are
    /// composed in a texture of their own first. The caller disposes of the layer.
    Ref<Layer2D> drawSquaresWithTheCornerHidden(const std::vector<Square>& squares, bool masked) {
        // This layer is not handed to the host; the squares reach the stage through the nextFrame
        // call in the event below.
        const auto layer = make<Layer2D>([&] {
            const auto root = make<DisplayContainer>();
            for (const Square& square : squares) {
                const auto quad = make<Quad>(20, 20, square.color);
                quad->setPosition(square.x, square.y);
                // The mask has the square's own size, so it cuts nothing away and the expected
                // colours stay the same as without it.
                if (masked)
                    quad->setMask(make<Quad>(20, 20));
                root->addChild(quad);
            }
            return root;
        });
        layer->start();
        runFrames(1);
        // Drawing from this event puts the squares into the very frame that drawFrame leaves for
        // pixelAt to read. The hidden areas are passed as a function that returns them, here one
        // rectangle ending at 64 both ways.
        mHost->addEventListener(Graphics3DManager::POST_3D_DRAW_EVENT, Listener::unowned([&] {
                                    layer->nextFrame([] { return std::vector{Rect{0, 0, 64, 64}}; });
                                }));
        drawFrame();
        return layer;
    }

    /// The map's camera, at scale 1 with the map's origin in the stage's top left corner.
    void lookAtTheMap() {
        // Map y runs along -z at two units a pixel, so 128 map pixels are 256 units of ground.
        // Seen at a tilt of 26 degrees, that ground shrinks by sin 26, about 0.438, which makes
        // the view about 112 units high. Across, it is 128 units wide, one for each pixel. The
        // lens takes the height first.
        const double angle = glm::radians(26.0);
        const auto lens = make<OrthographicLensFixWidth>(128 * 2 * std::sin(angle), 128);
        lens->setNear(0);
        lens->setFar(20000);
        const Ref<Camera3D> camera = mHost->getView3D()->camera();
        camera->setLens(lens);
        // Aims at (64, 0, -128), which is map pixel 64, 64, the middle of the stage. From 2000
        // units back, a height of 2000 * tan 26, about 975, makes the line to that point fall by
        // 26 degrees, the same as the rotation below. Changing one of the two alone would shift
        // every model against the map.
        camera->setPosition(64, 2000 * std::tan(angle), -128 - 2000);
        camera->setRotationX(26);
    }

    /// Lies flat over 20 by 20 map pixels round a map point.
    Ref<Mesh3D> addTile(double mapX, double mapY, uint32_t tint, const Ref<Geometry3D>& shape = nullptr) {
        // Each tile has a material of its own, so a test can change one tile's texture or normal
        // map alone. The tint multiplies the grey 0xC8: in full light 0xFF0000 shows as 0xC80000.
        // A specular of 0 keeps highlights out of the expected colours.
        const auto material = make<TextureMaterial>(mGrey);
        material->tint = tint;
        material->specular = 0;
        const auto mesh = make<Mesh3D>(shape ? shape : mTile->clone(), material);
        // Map y grows down the stage while z grows up it, hence the minus. The factor 2 makes the
        // shapes' 40 units of depth cover 20 map pixels.
        mesh->setPosition(mapX, 0, -2 * mapY);
        mHost->add3DObject(mesh);
        return mesh;
    }

    /// A closed box over 20 by 20 map pixels, 10 high, its faces counter-clockwise seen from outside unless `inward`.
    static Ref<Geometry3D> boxShape(bool inward) {
        std::vector<TriangleData::Vertex> vertices;
        std::vector<uint32_t> indices;
        for (int face = 0; face < 6; ++face) {
            // The axis is face / 2, and odd faces take its positive side: faces 0 and 1 look along
            // -x and +x, 4 and 5 along -z and +z.
            glm::vec3 normal(0);
            normal[face / 2] = face % 2 ? 1.0f : -1.0f;
            glm::vec3 across(0);
            glm::vec3 up(0);
            across[(face / 2 + 1) % 3] = 1;
            up[(face / 2 + 2) % 3] = 1;
            // The two axes that follow the normal's in cyclic order have a cross product along the
            // positive axis. They suit a positive normal as they are and must be swapped for a
            // negative one. An inward box makes the opposite choice, which reverses the winding
            // but leaves the normals pointing outward, so its lighting does not change.
            if ((normal[face / 2] < 0) != inward)
                std::swap(across, up);
            // Every face brings four vertices of its own, 24 in all, because a corner shared by
            // three faces would need three normals.
            const auto first = uint32_t(vertices.size());
            for (const glm::vec2 corner : {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(1, 1), glm::vec2(-1, 1)})
                vertices.push_back({(normal + corner.x * across + corner.y * up) * glm::vec3(10, 5, 20), normal});
            indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        }
        return make<Geometry3D>("box", std::make_shared<TriangleData>(std::move(vertices), std::move(indices)));
    }

    const Ref<Graphics3DManager> mHost = Graphics3DManager::getInstance();
    const Ref<GpuTexture> mGrey = make<GpuTexture>(Bitmap(4, 4, Pixel::fromArgb(0xFFC8C8C8)), TextureOptions{true});
    // A single flat sheet facing up. Its v grows as z falls, so the picture's top row lies at z
    // 20, the tile's upper edge on the stage.
    const Ref<Geometry3D> mTile = make<Geometry3D>(
        "tile", std::make_shared<TriangleData>(std::vector<TriangleData::Vertex>{{{-10, 0, 20}, {0, 1, 0}, {0, 0}},
                                                                                 {{10, 0, 20}, {0, 1, 0}, {1, 0}},
                                                                                 {{10, 0, -20}, {0, 1, 0}, {1, 1}},
                                                                                 {{-10, 0, -20}, {0, 1, 0}, {0, 1}}},
                                               std::vector<uint32_t>{0, 1, 2, 0, 2, 3}));
    const Ref<Geometry3D> mBox = boxShape(false);
    // Goes up once for the constructor's init and once more for an init called by a test, if each
    // reports that it is ready.
    int mReadyCalls = 0;
    std::string mOrder;
};

} // namespace

TEST_F(RenderHostTest, RunsEventsAndEnabledLayersInOrderUntilARestart) {
    for (const char* type :
         {Graphics3DManager::PRE_DRAW_EVENT, Graphics3DManager::DRAW_EVENT, Graphics3DManager::POST_3D_DRAW_EVENT})
        mHost->addEventListener(type, Listener::unowned([this](Event& event) { mOrder += event.type() + " "; }));
    addLayer("ui", false);
    // Index 9 lies past the end of the list and simply puts the layer last. The map, added later
    // with index 0, still runs before it.
    const Ref<Layer2D> sky = addLayer("sky", true, 9);
    addLayer("map", true, 0);
    EXPECT_EQ(orderOfAFrame(), "PreDrawEvent map sky DrawEvent Post3DDrawEvent ui ");
    mHost->enableLayer2D(sky, false);
    EXPECT_EQ(orderOfAFrame(), "PreDrawEvent map DrawEvent Post3DDrawEvent ui ");

    // After these two calls a frame reaches neither the listeners nor the layers. The second init
    // brings the three listeners back but not the layers, and it replaces the view and disposes of
    // the former one.
    mHost->tempReleaseListener();
    mHost->clearLayer2DInstances();
    EXPECT_EQ(orderOfAFrame(), "");
    const Ref<View3D> oldView = mHost->getView3D();
    mHost->init(Callback<>::unowned([this] { ++mReadyCalls; }));
    EXPECT_EQ(orderOfAFrame(), "PreDrawEvent DrawEvent Post3DDrawEvent ");
    EXPECT_TRUE(oldView->isDisposed());
    EXPECT_EQ(mReadyCalls, 2);
}

TEST_F(RenderHostTest, OnlyItsOwnLayersFollowTheStageSize) {
    const Ref<Layer2D> own = addLayer("own", false);
    // Built outside the host and handed over ready made, so it keeps the stage width of 128
    // through the resize.
    const auto foreign = make<Layer2D>([] { return make<DisplayContainer>(); });
    mHost->addExistingLayer2D(foreign);
    mHost->setBackgroundColor(0x173A4A);
    Stage::getInstance()->resize(200, 150);
    drawFrame();
    EXPECT_EQ(own->stageWidth(), 200);
    EXPECT_EQ(foreign->stageWidth(), 128);
    // This is the last pixel of the new size, so the background must fill the enlarged stage and
    // not just the former 128 by 128.
    EXPECT_TRUE(isColor(pixelAt(199, 149), 0x173A4A));
}

TEST_F(RenderHostTest, ModelsLineUpWithTheMapBetweenTheLayers) {
    lookAtTheMap();
    mHost->setLight(make<DirectionalLight>(glm::vec3(0, -1, 0), 0, 1, 0));
    addLayer("map", true, -1, 0x0000FF, 128);
    addLayer("ui", false, -1, 0xFFFFFF, 25);
    addTile(30, 30, 0xFF0000);
    // Spans x 80 to 100 and overlaps the next tile from 90 on. It lies one unit higher, so depth
    // must decide in its favour at 95, although the other tile is added later.
    addTile(90, 100, 0x00FF00)->setY(1);
    addTile(100, 100, 0xFFFF00);
    // Spans x 890 to 910, far to the right of the stage, and must not add a draw call.
    addTile(900, 100, 0xFFFFFF);

    drawFrame();
    // The interface square is 25 wide and the red tile begins at 20, so at 22 both are present and
    // the layer after 3D wins.
    EXPECT_TRUE(isColor(pixelAt(22, 22), 0xFFFFFF));
    // The tile spans 20 to 40 both ways: 39 is its last pixel and 40 belongs to the map again. A
    // camera or lens that is off by one pixel fails here.
    EXPECT_TRUE(isColor(pixelAt(39, 39), 0xC80000));
    EXPECT_TRUE(isColor(pixelAt(40, 39), 0x0000FF));
    EXPECT_TRUE(isColor(pixelAt(39, 40), 0x0000FF));
    EXPECT_TRUE(isColor(pixelAt(95, 100), 0x00C800)) << "the higher tile hides the one drawn after it";
    EXPECT_TRUE(isColor(pixelAt(105, 100), 0xC8C800));
    EXPECT_EQ(drawCalls(), 3) << "map, all the tiles, interface";
}

TEST_F(RenderHostTest, ModelsWhollyUnderAHiddenAreaAreLeftOutAndAllOthersDrawn) {
    lookAtTheMap();
    mHost->setLight(make<DirectionalLight>(glm::vec3(0, -1, 0), 0, 1, 0));
    addLayer("map", true, -1, 0x0000FF, 128);
    addTile(30, 30, 0xFF0000);
    // Spans x 54 to 74, so it crosses the hidden area's edge at 64. It is then drawn whole, which
    // is why pixel 60, under the area, is green too.
    addTile(64, 30, 0x00FF00);
    addTile(90, 100, 0xFFFF00);
    // The host's own pass sees nothing; this one draws the scene with the top left quarter hidden.
    const Ref<View3D> view = mHost->getView3D();
    // Drawn by the host's pass, the red tile would show at 30, 30 whatever the later render leaves
    // out.
    view->scene()->setVisible(false);
    mHost->addEventListener(Graphics3DManager::POST_3D_DRAW_EVENT, Listener::unowned([&] {
                                view->scene()->setVisible(true);
                                view->render({Rect{0, 0, 64, 64}});
                                view->scene()->setVisible(false);
                            }));

    drawFrame();
    EXPECT_TRUE(isColor(pixelAt(30, 30), 0x0000FF)) << "wholly under it";
    EXPECT_TRUE(isColor(pixelAt(60, 30), 0x00C800)) << "reaching out of it";
    EXPECT_TRUE(isColor(pixelAt(68, 30), 0x00C800));
    EXPECT_TRUE(isColor(pixelAt(90, 100), 0xC8C800)) << "beside it";
}

TEST_F(RenderHostTest, ALayerLeavesOutOnlyThePicturesWhollyInsideAHiddenArea) {
    const Ref<Layer2D> layer =
        drawSquaresWithTheCornerHidden({{10, 10, 0xFF0000}, {50, 10, 0x00FF00}, {90, 90, 0x0000FF}}, false);
    EXPECT_TRUE(isColor(pixelAt(20, 20), 0x000000)) << "wholly inside";
    // The green square spans x 50 to 70. A hidden area drops whole pictures and does not clip the
    // others, so pixel 55 is painted although it lies inside.
    EXPECT_TRUE(isColor(pixelAt(55, 20), 0x00FF00)) << "reaching out, also inside";
    EXPECT_TRUE(isColor(pixelAt(65, 20), 0x00FF00));
    EXPECT_TRUE(isColor(pixelAt(100, 100), 0x0000FF)) << "outside";
    layer->dispose();
}

TEST_F(RenderHostTest, AMaskedPictureIsLeftOutByWhereItShowsNotByWhereItIsComposed) {
    // A masked picture is drawn into a texture of its own first, at that texture's top left corner.
    const Ref<Layer2D> layer = drawSquaresWithTheCornerHidden({{10, 10, 0xFF0000}, {90, 90, 0x0000FF}}, true);
    EXPECT_TRUE(isColor(pixelAt(20, 20), 0x000000)) << "wholly inside";
    // In its own texture the blue square would span 0 to 20, wholly inside the hidden 64 by 64. On
    // the stage it spans 90 to 110. Judging it by the first place would make it vanish.
    EXPECT_TRUE(isColor(pixelAt(100, 100), 0x0000FF)) << "outside";
    layer->dispose();
}

TEST_F(RenderHostTest, ClosedModelsShowTheirOutsideHoweverPlacedAndOpenOnesBothSides) {
    lookAtTheMap();
    mHost->setLight(make<DirectionalLight>(glm::vec3(0, -1, 0), 0, 1, 0));
    addLayer("map", true, -1, 0x0000FF, 128);
    addLayer("ui", false, -1, 0xFFFFFF, 10);
    addTile(30, 30, 0xFF0000, mBox->clone());
    // A scale of -1 mirrors all three axes, which reverses the winding. The box is symmetric about
    // its centre, so it still covers the same pixels.
    addTile(64, 30, 0x00FF00, mBox->clone())->setScale(-1);
    addTile(100, 30, 0xFFFF00, boxShape(true));
    addTile(30, 90, 0xFF00FF)->setRotationZ(180);
    addTile(64, 90, 0x00FFFF, mBox->clone())->setRotationX(180);

    drawFrame();
    EXPECT_TRUE(isColor(pixelAt(30, 30), 0xC80000)) << "its top, lit from above";
    EXPECT_TRUE(isColor(pixelAt(64, 30), 0x00C800)) << "mirrored";
    EXPECT_TRUE(isColor(pixelAt(100, 30), 0xC8C800)) << "wound inward";
    // Black instead of the map's blue proves that the tile is drawn. Its normal points down and
    // the ambient share is 0, so no light is left for it.
    EXPECT_TRUE(isColor(pixelAt(30, 90), 0x000000)) << "an open tile seen from below, facing away from the light";
    EXPECT_TRUE(isColor(pixelAt(64, 90), 0x00C8C8)) << "upside down";
    EXPECT_TRUE(isColor(pixelAt(5, 5), 0xFFFFFF)) << "the interface after it is not culled";
    EXPECT_EQ(drawCalls(), 7) << "map, the box as it is, the one turned, mirrored, inward, the tile, interface";
}

TEST_F(RenderHostTest, AClosedModelShowsItsOutsideWhereverItsMirrorLiesAndOnceItIsUndone) {
    lookAtTheMap();
    mHost->setLight(make<DirectionalLight>(glm::vec3(0, -1, 0), 0, 1, 0));
    addLayer("map", true, -1, 0x0000FF, 128);
    const Ref<Geometry3D> mirroredShape = mBox->clone();
    mirroredShape->scale(-1);
    addTile(20, 30, 0xFF0000, mirroredShape);
    const Ref<Mesh3D> twice = addTile(50, 30, 0x00FF00, mirroredShape->clone());
    // Shape and placement each mirror the box once. The two cancel, so its winding is the ordinary
    // one again.
    twice->setScale(-1);
    // A mirror scaled about the origin puts its child at the point opposite to the one it is given.
    const auto mirror = make<Object3D>();
    mirror->setScale(-1);
    mHost->add3DObject(mirror);
    const auto material = make<TextureMaterial>(mGrey);
    material->tint = 0xFFFF00;
    material->specular = 0;
    const auto byItsParent = make<Mesh3D>(mBox->clone(), material);
    mirror->addChild(byItsParent);
    const Ref<Mesh3D> later = addTile(110, 30, 0x00FFFF, mBox->clone());

    struct Frame {
        double laterScale;
        double parentScale;
    };
    // The third frame repeats the first, so a facing left over from the second would show.
    for (const Frame frame : {Frame{1, -1}, Frame{-1, 1}, Frame{1, -1}}) {
        later->setScale(frame.laterScale);
        mirror->setScale(frame.parentScale);
        // With the parent at -1 the child is given (-80, 0, 60), which the parent turns into (80,
        // 0, -60), map point 80, 30. With the parent at 1 it is given that point directly, so the
        // box stays put and only its winding changes.
        byItsParent->setPosition(80 * frame.parentScale, 0, -2 * 30 * frame.parentScale);
        drawFrame();
        const std::string when =
            "scales " + std::to_string(frame.laterScale) + ", " + std::to_string(frame.parentScale);
        EXPECT_TRUE(isColor(pixelAt(20, 30), 0xC80000)) << "mirrored by its shape; " << when;
        EXPECT_TRUE(isColor(pixelAt(50, 30), 0x00C800)) << "by its shape and its placement; " << when;
        EXPECT_TRUE(isColor(pixelAt(80, 30), 0xC8C800)) << "by its parent; " << when;
        EXPECT_TRUE(isColor(pixelAt(110, 30), 0x00C8C8)) << "by its own placement; " << when;
    }
}

TEST_F(RenderHostTest, AModelTurnedShowsTheSidesThatFacedAwayFromTheEyeBefore) {
    lookAtTheMap();
    mHost->setLight(make<DirectionalLight>(glm::vec3(0, -1, 0), 0, 1, 0));
    addLayer("map", true, -1, 0x0000FF, 128);
    const Ref<Mesh3D> left = addTile(30, 30, 0xFF0000, mBox->clone());
    const Ref<Mesh3D> right = addTile(90, 30, 0x00FF00, mBox->clone());

    // Upside down, a box shows the sides that faced away before. Boxes placed alike are drawn in one call, and each
    // run of them that face the eye with other sides in a call of its own.
    struct Frame {
        double left;
        double right;
        int calls;
    };
    // The steps go through all four pairings and back to the start. Turning the second box as well
    // must bring the count down to one call again.
    for (const Frame frame : {Frame{0, 0, 1}, Frame{180, 0, 2}, Frame{180, 180, 1}, Frame{0, 180, 2}, Frame{0, 0, 1}}) {
        left->setRotationX(frame.left);
        right->setRotationX(frame.right);
        drawFrame();
        const std::string when = "turned " + std::to_string(frame.left) + ", " + std::to_string(frame.right);
        EXPECT_EQ(drawCalls(), 1 + frame.calls) << "the map and the boxes; " << when;
        EXPECT_TRUE(isColor(pixelAt(30, 30), 0xC80000)) << "the left box's top; " << when;
        EXPECT_TRUE(isColor(pixelAt(90, 30), 0x00C800)) << "the right box's top; " << when;
        // The top lies 5 units up, which moves it about 5 pixels up the stage: it spans roughly y
        // 15 to 35, and the near side 35 to 45. That side's normal is at right angles to the
        // light, so it comes out black.
        EXPECT_TRUE(isColor(pixelAt(30, 40), 0x000000)) << "the left box's side toward the eye, unlit; " << when;
        EXPECT_TRUE(isColor(pixelAt(60, 30), 0x0000FF)) << "the map between them; " << when;
    }
}

TEST_F(RenderHostTest, TheLightShadesByNormalMapAndAmbientColour) {
    lookAtTheMap();
    mHost->setLight(make<DirectionalLight>(glm::vec3(-1, -1, 0), 0.25, 0.5, 0));
    addTile(20, 20, 0xFFFFFF)->material()->ambientColor = 0xFF0000;
    // 0xDA reads as about +0.71 and 0x80 as about 0, so the normal leans 45 degrees from the
    // tile's own towards growing u, which is +x until the tile is turned.
    const auto towardTheLight = make<GpuTexture>(Bitmap(4, 4, Pixel::fromArgb(0xFFDA80DA)));
    addTile(60, 20, 0xFFFFFF)->material()->normalMap = towardTheLight;
    const Ref<Mesh3D> turned = addTile(100, 20, 0xFFFFFF);
    turned->material()->normalMap = towardTheLight;
    turned->setRotationY(180);

    drawFrame();
    // The light falls at 45 degrees with a diffuse share of 0.5: 0.5 * 0.707 * 200 is about 71, or
    // 0x47. The ambient share adds 0.25 * 200 = 50 to red alone, giving 121, or 0x79.
    EXPECT_TRUE(isColor(pixelAt(20, 20), 0x794747));
    // The mapped normal points straight at the light, so the full 100 joins the ambient 50: 150,
    // or 0x96.
    EXPECT_TRUE(isColor(pixelAt(60, 20), 0x969696));
    // The half turn carries the lean to the other side. The normal is now at right angles to the
    // light, and just the ambient 50, or 0x32, remains.
    EXPECT_TRUE(isColor(pixelAt(100, 20), 0x323232));
}

TEST_F(RenderHostTest, AModelsPictureLiesOnItAsItsTextureCoordinatesSay) {
    lookAtTheMap();
    mHost->setLight(make<DirectionalLight>(glm::vec3(0, -1, 0), 0, 1, 0));
    // One colour in each corner of the picture, so that a u read as v shows.
    Bitmap corners(2, 2);
    corners.setPixel(0, 0, Pixel::fromArgb(0xFFFF0000));
    corners.setPixel(1, 0, Pixel::fromArgb(0xFF00FF00));
    corners.setPixel(0, 1, Pixel::fromArgb(0xFF0000FF));
    corners.setPixel(1, 1, Pixel::fromArgb(0xFFFFFFFF));
    const Ref<Mesh3D> tile = addTile(30, 30, 0xFFFFFF);
    // Unsmoothed, each texel fills a plain 10 by 10 quarter of the tile, so a sample 5 pixels in
    // from the edges gets a pure colour.
    tile->material()->texture = make<GpuTexture>(corners, TextureOptions{.smooth = false});

    drawFrame();
    EXPECT_TRUE(isColor(pixelAt(25, 25), 0xFF0000));
    EXPECT_TRUE(isColor(pixelAt(35, 25), 0x00FF00));
    EXPECT_TRUE(isColor(pixelAt(25, 35), 0x0000FF));
    EXPECT_TRUE(isColor(pixelAt(35, 35), 0xFFFFFF));
}

TEST_F(RenderHostTest, APieChartFillsClockwiseFromItsOrigin) {
    const auto chart = make<PieChart>();
    chart->setPosition(10, 10);
    chart->setColor(0xFF8000);
    chart->setProgress(0.25);
    show(chart);
    EXPECT_TRUE(isColor(pixelAt(90, 30), 0xFF8000));
    // The first two points lie in quarters not yet filled. The third is on the same diagonal as
    // 90, 30 but nearer the middle, in the hole that the default inner radius leaves.
    for (const auto& [x, y] : {std::pair{30, 30}, {90, 90}, {70, 50}})
        EXPECT_TRUE(isColor(pixelAt(x, y), 0x000000)) << x << ' ' << y;

    chart->setOriginY(PieChart::ORIGIN_Y_BOTTOM);
    chart->setInnerRadiusRatio(0);
    chart->setAlpha(0.5);
    chart->setClipRect(Rect{0, 0, 100, 75});
    drawFrame();
    // From the bottom, clockwise leads to the lower left quarter. With the hole closed, a point
    // near the middle is filled, and half alpha over black turns 0xFF8000 into 0x804000.
    EXPECT_TRUE(isColor(pixelAt(55, 65), 0x804000));
    // In the same quarter, but the chart starts at 10, so this is its own y 80, past the clip's
    // end at 75.
    EXPECT_TRUE(isColor(pixelAt(55, 90), 0x000000));
    EXPECT_TRUE(isColor(pixelAt(90, 30), 0x000000));
}

TEST_F(RenderHostTest, AClipImageHidesItsAtlasNeighboursAndWhatItsMaskCuts) {
    Bitmap sheet(24, 24, Pixel::fromArgb(0xFFFF0000));
    // The region's left half is green and its right half blue. The red border of four pixels
    // stands for the neighbours in the atlas.
    for (int i = 0; i < 16 * 16; ++i)
        sheet.setPixel(4 + i % 16, 4 + i / 16, Pixel::fromArgb(i % 16 < 8 ? 0xFF00FF00 : 0xFF0000FF));
    const auto tile = make<ClipImage>(Texture::fromBitmap(sheet)->region({4, 4, 16, 16}), -1.5);
    // 16 pixels times 8 fill the stage, so pixel 0, 0 shows the region's outermost texel, where
    // red would bleed in first.
    tile->setScale(8);
    show(tile);
    EXPECT_TRUE(isColor(pixelAt(0, 0), 0x00FF00));

    // The mask starts at the region's x 8, which is stage x 64, so 63 is cut and 70 still shows.
    tile->setClipMask({8, 0, 8, 16});
    drawFrame();
    EXPECT_TRUE(isColor(pixelAt(63, 60), 0x000000));
    EXPECT_TRUE(isColor(pixelAt(70, 60), 0x0000FF));
}

TEST(RenderHost, TheMapIsDrawnOnlyWhereCoversThatReachAcrossTheWindowLeaveIt) {
    const Rect window{0, 0, 100, 80};
    const Rect top{0, 0, 100, 10};
    // Touches the window's bottom but not its top. It spans the full height only of what the top
    // band leaves, and it is listed before that band, so one pass in list order would miss it.
    const Rect leftBelowTop{0, 10, 30, 70};
    // A cover trims the remaining rectangle when it reaches right across it and lies along an
    // edge. One across the middle would leave two parts, so it trims nothing.
    const struct {
        const char* covers;
        std::vector<Rect> covered;
        Rect drawn;
    } cases[] = {
        {"none", {}, window},
        {"a band along the top", {top}, {0, 10, 100, 70}},
        {"a panel that reaches across only below it", {leftBelowTop, top}, {30, 10, 70, 70}},
        {"a panel that stops short of the bottom", {top, {0, 10, 30, 60}}, {0, 10, 100, 70}},
        {"one in the middle from top to bottom", {{40, 0, 20, 80}}, window},
        {"bands along the right and the bottom", {{70, 0, 30, 80}, {0, 60, 100, 20}}, {0, 0, 70, 60}},
        {"one over it all", {{-5, -5, 110, 90}}, Rect{}},
    };
    for (const auto& [covers, covered, drawn] : cases)
        EXPECT_EQ(Graphics3DManager::uncoveredPart(window, covered), drawn) << covers;
}

TEST(OrthographicLensFixWidth, MapsItsExtentsToTheEdgesAndRebuildsOnlyAfterAChange) {
    const auto lens = make<OrthographicLensFixWidth>(500, 1000);
    // The extents are fixed at 1000 wide and 500 high, so this ratio must not change the corner
    // checked next.
    lens->setAspectRatio(0.3);
    const glm::dvec4 corner = lens->matrix() * glm::dvec4(500, 250, lens->far(), 1);
    for (int axis = 0; axis < 3; ++axis)
        EXPECT_NEAR(corner[axis], 1, 1e-9);
    EXPECT_EQ(lens->frustumCorners()[7], glm::dvec3(-500, 250, lens->far()));
    // y is turned over on the way back: 1 on the screen is -250 in view space. The clone must
    // carry the extents along.
    EXPECT_NEAR(lens->clone()->unproject(1, 1, 7).y, -250, 1e-9);

    // The width is already 1000, and setting the same value keeps the matrix valid.
    lens->setProjectionWidth(1000);
    EXPECT_TRUE(lens->isMatrixValid());
    lens->setViewPort({0, 0, 100, 100});
    lens->setScissorRect({50, 0, 50, 100});
    EXPECT_EQ(lens->frustumCorners()[1].x, 1500);
}
