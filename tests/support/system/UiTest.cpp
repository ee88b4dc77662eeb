/*
 * Gives interface tests a small picture library, screens from inline layouts, and pointer and key
 * input. The constructor writes the library into the scratch folder, mounts that folder, and
 * brings up a layer whose drawing follows the stage's frames. After that, open() turns markup into
 * a screen under the root, and the input helpers hand events to the stage and run frames so that
 * the widgets react. RecordingScreen notes what the widgets report, for the test to compare.
 */
#include "support/system/UiTest.h"

#include "base/Teardown.h"
#include "platform/display/Layer2D.h"
#include "platform/gpu/GpuContext.h"
#include "platform/io/Archive.h"
#include "platform/loop/EventLoop.h"
#include "support/TestPaths.h"
#include "system/UI/fxUI/Layer2DUI.h"
#include "system/UI/fxUI/LibraryManager.h"
#include "system/UI/fxUI/TextureCache.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>

namespace {

// Serves both as the subfolder of the scratch folder that files are written to and as the
// directory they are loaded from once that folder is mounted. The two must stay the same.
constexpr const char* UI_FOLDER = "/UI/";

std::string scratchFileFor(const std::string& name) {
    const std::filesystem::path path = scratchFolder() + UI_FOLDER + name;
    std::filesystem::create_directories(path.parent_path());
    return path;
}

struct TestSheet {
    void paint(const Rect& area, uint32_t rgb) {
        for (int y = area.y; y < area.bottom(); ++y)
            for (int x = area.x; x < area.right(); ++x)
                pixels.setPixel(x, y, Pixel::fromArgb(0xFF000000 | rgb));
    }

    void add(const char* name, const Rect& area, uint32_t rgb) {
        // The colour reaches one pixel beyond the area, so that sampling at the picture's edge
        // does not mix in a neighbour. Pictures on the sheet therefore need a gap: "Red" at x 1
        // with width 40 paints columns 0 to 41, and "Frame" begins painting at 49.
        paint(area.inflated(1, 1), rgb);
        description += fmt::format("<SubTexture name='{}' x='{}' y='{}' width='{}' height='{}'/>", name, area.x, area.y,
                                   area.width, area.height);
    }

    Bitmap pixels{256, 64};
    std::string description;
};

/// Stands in for the render host: one layer, advanced by the stage's frames.
class TestLayerHost final : public Object {
public:
    void onCreate() override {
        mLayer->start();
        const Ref<Stage> stage = Stage::getInstance();
        stage->addEventListener(Stage::ENTER_FRAME, {this, &TestLayerHost::onFrame});
        stage->addEventListener(Stage::RESIZE, {this, &TestLayerHost::onResize});
    }

    void dispose() override {
        mLayer->dispose();
        Object::dispose();
    }

private:
    void onFrame() {
        // The clearing must come before the layer's frame, or it would wipe what the layer has
        // drawn.
        GpuContext::current().clear(0x000000);
        mLayer->nextFrame();
    }

    void onResize() { mLayer->setStageSize(Stage::getInstance()->stageWidth(), Stage::getInstance()->stageHeight()); }

    Ref<Layer2D> mLayer = make<Layer2D>([] { return make<Layer2DUI>(); });
};

} // namespace

void RecordingScreen::onElementClick(FXElement& element) {
    // Noted before the base class handles it, so that anything reported during that handling comes
    // later in the list.
    mReports.push_back("click " + element.name());
    FXScreen::onElementClick(element);
}

void RecordingScreen::onElementClickLong(FXElement& element) {
    mReports.push_back("long " + element.name());
    FXScreen::onElementClickLong(element);
}

void RecordingScreen::onChangeElement(FXElement& element) {
    mReports.push_back("change " + element.name());
    FXScreen::onChangeElement(element);
}

UiTest::UiTest(int width, int height) : GpuTest(width, height) {
    TestSheet sheet;
    sheet.add("Red", {1, 1, 40, 20}, 0xFF0000);
    sheet.add("Frame", {50, 1, 100, 60}, 0x0000FF);
    // Painted over the blue of "Frame" without an entry of its own. The frame spans x 50 to 150
    // and y 1 to 61, so 20 pixels of blue remain on each side.
    sheet.paint({70, 21, 60, 20}, 0x00FF00);
    sheet.add("Spin0", {160, 1, 10, 10}, 0xFF0000);
    sheet.add("Spin1", {175, 1, 10, 10}, 0x00FF00);
    sheet.add("Spin2", {190, 1, 10, 10}, 0x0000FF);
    sheet.add("SpriteUILotteryRubber", {210, 1, 20, 20}, 0xFFFFFF);
    writePicture("test/Sheet.png", sheet.pixels);
    writeFile("test/Sheet.xml", "<TextureAtlas>" + sheet.description + "</TextureAtlas>");
    writeFile("test/Library.xml",
              "<ui><library><texture file='test/Sheet.png' atlas='test/Sheet.xml'/></library></ui>");
    // The library and its sheet are written by now, and the loading below finds them through this
    // mount.
    Archive::mount(scratchFolder());
    atTeardown(&Archive::unmountAll);

    Singleton<TestLayerHost>::instance();
    root()->setWorkingDirectory(UI_FOLDER);
    TextureCache::setAssetDirectory(UI_FOLDER);
    LibraryManager::getInstance()->loadLibrary("test/Library.xml");
    // Lets the library finish loading before the display is set up and the first frame runs.
    EventLoop::instance()->settle();
    Layer2DUI::getInstance()->enableDynamicDisplay(true, width, height);
    runFrames(1);
}

void UiTest::writeFile(const std::string& name, const std::string& content) {
    std::ofstream(scratchFileFor(name)) << content;
}

void UiTest::writePicture(const std::string& name, const Bitmap& picture) {
    // A failed assertion leaves just this function; the caller goes on, with the test marked as
    // failed.
    ASSERT_TRUE(picture.savePng(scratchFileFor(name)));
}

std::string UiTest::writeLayout(const std::string& elements, const std::string& templates,
                                const std::string& screenAttributes) {
    // The running number gives every layout of a test its own file, Layout1.xml, Layout2.xml and
    // so on, so a second open() does not overwrite the first.
    const std::string name = fmt::format("Layout{}.xml", ++mLayouts);
    writeFile(name, fmt::format("<ui><library><templates>{}</templates></library>"
                                "<data width='100%' height='100%' {}>{}</data></ui>",
                                templates, screenAttributes, elements));
    return name;
}

Ref<RecordingScreen> UiTest::open(const std::string& elements, const std::string& templates,
                                  const std::string& screenAttributes) {
    const Ref<RecordingScreen> screen = make<RecordingScreen>();
    screen->loadXML(writeLayout(elements, templates, screenAttributes));
    // Screens opened earlier are not removed, so element paths should stay distinct when a test
    // opens several.
    root()->addChild(screen);
    runFrames(2);
    return screen;
}

std::shared_ptr<UiTest::Reports> UiTest::listen(const Ref<EventDispatcher>& target,
                                                const std::vector<const char*>& types) {
    // The listener shares ownership of the list, so an event that comes after the test has let go
    // of it still has somewhere to go.
    const auto heard = std::make_shared<Reports>();
    for (const char* type : types)
        target->addEventListener(type, Listener::unowned([heard](Event& event) { heard->push_back(event.type()); }));
    return heard;
}

void UiTest::press(Point point) {
    Stage::getInstance()->pressPointer(point);
    runFrames(1);
}

void UiTest::move(Point point) {
    Stage::getInstance()->movePointer(point);
    runFrames(1);
}

void UiTest::release(Point point) {
    Stage::getInstance()->releasePointer(point);
    runFrames(1);
}

void UiTest::tap(Point point) {
    press(point);
    release(point);
}

void UiTest::drag(Point from, Point to, int frames) {
    press(from);
    for (int frame = 1; frame <= frames; ++frame)
        move(from + (to - from) * frame / frames);
    release(to);
}

void UiTest::wheel(Point point, int notches) {
    // The pointer goes there first, so that the wheel turns over the intended widget; both happen
    // before the one frame.
    Stage::getInstance()->movePointer(point);
    Stage::getInstance()->turnWheel(notches * PointerEvent::WHEEL_NOTCH);
    runFrames(1);
}

void UiTest::pressBack() {
    Stage::getInstance()->pressKey(KeyCode::BACK);
    Stage::getInstance()->releaseKey(KeyCode::BACK);
    runFrames(1);
}

void UiTest::waitMs(int ms) {
    // The time moves with the frames, so the wait ends on the first frame at or past the end and
    // may last a little longer than asked. For 0 ms no frame runs.
    for (const int64_t end = nowMs() + ms; nowMs() < end;)
        runFrames(1);
}
