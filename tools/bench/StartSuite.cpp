#include "bench/Measure.h"
#include "bench/Openings.h"
#include "bench/RealWindow.h"
#include "bench/Suites.h"
#include "bench/Targets.h"
#include "drive/Driver.h"
#include "drive/InterfacePlayer.h"
#include "platform/gpu/GpuContext.h"
#include "platform/window/Window.h"

namespace bench {
namespace {

const int LAUNCHES = repetitions(5, 3);
constexpr double LAUNCH_LIMIT_MS = 5000;

void drawUntilShown(drive::Driver& driver, Window& window, std::string_view element) {
    if (!driver.waitUntil([&] { return bool(drive::findShown(element)); }, LAUNCH_LIMIT_MS))
        throw std::runtime_error(std::string(element) + " does not show");
    driver.settle();
    driver.runFrame(Stage::Drawing::ALWAYS);
    window.gpu().finish();
}

/// A later launch inside the running process and window, once the language is chosen. The time includes the end of
/// the run before it.
double menuMs(Window& window) {
    drive::Driver driver(window, {});
    drive::InterfacePlayer player([&] { driver.runFrame(); });
    player.waitFor("mBtOk");
    player.tapAt(player.reach("mBtOk"));
    return medianMs(LAUNCHES, [&] {
        driver.relaunch();
        drawUntilShown(driver, window, "mBtSignIn");
    });
}

} // namespace

void measureStart(Window& window) {
    report("menu_ms", menuMs(window));
    const WindowFigures inWindow = measureInWindow(LAUNCHES);
    report("launch_ms", inWindow.launchMs);
    report("enter_world_ms", inWindow.enterWorldMs);
    report("tutorial_start_ms", tutorialStartMs(window));
}

} // namespace bench
