/*
 * Measures the interface toolkit without a game, on a list whose row template is written here as
 * XML. Each round clears the old list away, builds a new one and draws it once, with the build and
 * the first frame timed apart. The list of the last round stays in the tree for the idle updates.
 */
#include "app/Application.h"
#include "base/Xml.h"
#include "bench/Measure.h"
#include "bench/Suites.h"
#include "bench/Targets.h"
#include "platform/gpu/GpuContext.h"
#include "platform/loop/EventLoop.h"
#include "platform/window/Window.h"
#include "system/UI/fxUI/FXLibrary.h"
#include "system/UI/fxUI/FXListBox.h"
#include "system/UI/fxUI/FXUI.h"
#include "system/UI/fxUI/Layer2DUI.h"
#include "system/UI/fxUI/TextureCache.h"
#include "system/graphics3D/Graphics3DManager.h"

#include <fmt/core.h>

namespace bench {
namespace {

constexpr int UI_ROWS = 50;
/// Each is an element with an icon and a text; with the row and its ground that makes 35.
constexpr int CELLS_PER_ROW = 11;
// Odd counts, so that the median has a single middle sample.
const int UI_ROUNDS = repetitions(31, 11);

std::string rowLibrary() {
    std::string cells;
    // Cells are 170 wide and start 180 apart, at 24, 204 and so on to 1824, which leaves gaps of
    // 10.
    for (int cell = 0; cell < CELLS_PER_ROW; ++cell)
        cells += fmt::format("<element x='{}' width='170' height='100%'>"
                             "<image image='Icons/IcoMoney-64' width='32' height='32' valign='center'/>"
                             "<text name='mValue' template='tUIText' x='40' width='130' valign='center'/></element>",
                             24 + cell * 180);
    return fmt::format("<library><imports><lib>shared/Library.xml</lib></imports><templates>"
                       "<element name='tRow' width='100%' height='88'><image template='tUICard'/>{}</element>"
                       "</templates></library>",
                       cells);
}

Ref<FXLibrary> startInterface() {
    Graphics3DManager::getInstance()->init({});
    EventLoop::instance()->settle();
    Graphics3DManager::getInstance()->addLayer2D([] { return make<Layer2DUI>(); }, false);
    FXUI::getInstance()->setWorkingDirectory("/UI/");
    TextureCache::setAssetDirectory("/UI/");
    const Ref<FXLibrary> library = FXUI::getInstance()->getLocalLibrary();
    library->readXML(XmlDocument::parse(rowLibrary()).value().root());
    EventLoop::instance()->settle();
    return library;
}

/// Every text is a new one, so that no cache of shaped texts helps.
void buildList(const FXLibrary& library, int& figure) {
    const Ref<FXListBox> list = library.getTemplate("tUIList")->createInstance().as<FXListBox>();
    FXUI::getInstance()->addChild(list);
    const Ref<FXElement> rowTemplate = library.getTemplate("tRow");
    for (int index = 0; index < UI_ROWS; ++index) {
        const Ref<FXElement> row = rowTemplate->createInstance();
        // The row's card is among its children too, so only a child that holds an mValue gets a
        // number.
        for (const Ref<FXElement>& cell : row->getChildren())
            if (const Ref<FXElement> value = cell->getChildByName("mValue"))
                value->setText(std::to_string(++figure));
        list->addRow(row);
    }
    FXUI::getInstance()->update();
}

} // namespace

void measureUi(Window& window) {
    Application application(window, {});
    const Ref<FXLibrary> library = startInterface();
    const Ref<FXUI> root = FXUI::getInstance();
    std::vector<double> builds;
    std::vector<double> buildAllocations;
    std::vector<double> firstFrames;
    // The counter outlives the rounds: 50 rows of 11 cells take 550 numbers, so the second round
    // starts at 551 and repeats no text of the first.
    for (int round = 0, figure = 0; round < UI_ROUNDS; ++round) {
        // Clearing away comes before the allocation count is read and the clock starts, which
        // keeps its cost out of the build's figures.
        RootObject::kill(root->getChildAt(0));
        Object::collect();
        const uint64_t allocated = allocations();
        builds.push_back(timeMs([&] { buildList(*library, figure); }));
        buildAllocations.push_back(double(allocations() - allocated));
        // The wait for the GPU is inside the timing, so that the figure covers the drawing itself
        // and not just the issuing of commands.
        firstFrames.push_back(timeMs([&] {
            application.runFrame(Stage::Drawing::ALWAYS);
            window.gpu().finish();
        }));
    }
    report("ui_build_ms", percentile(builds, 0.5));
    report("ui_build_allocs", percentile(buildAllocations, 0.5));
    // The median is in milliseconds, the figure in microseconds. No text or row has changed since
    // the last frame, so this is the cost of an update with nothing new to show.
    report("ui_idle_us", 1000 * medianMs(UI_ROUNDS, [&] { root->update(); }));
    report("ui_draw_calls", window.gpu().drawCalls());
    // A text is shaped when it is first drawn or measured, so that cost shows here.
    report("ui_first_frame_ms", percentile(firstFrames, 0.5));
}

} // namespace bench
