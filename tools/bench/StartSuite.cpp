#include "bench/Measure.h"
#include "bench/Suites.h"
#include "drive/Driver.h"
#include "drive/InterfacePlayer.h"
#include "platform/gpu/GpuContext.h"
#include "platform/window/Window.h"

namespace bench {
namespace {

constexpr int LAUNCHES = 5;
constexpr double LAUNCH_LIMIT_MS = 5000;

void drawUntilShown(drive::Driver& driver, Window& window, std::string_view element) {
    if (!driver.waitUntil([&] { return bool(drive::findShown(element)); }, LAUNCH_LIMIT_MS))
        throw std::runtime_error(std::string(element) + " does not show");
    driver.settle();
    driver.runFrame(Stage::Drawing::ALWAYS);
    window.gpu().finish();
}

} // namespace

/// A later launch, once the language is chosen. The time includes the end of the run before it.
void measureStart(Window& window) {
    drive::Driver driver(window, {});
    drive::InterfacePlayer player([&] { driver.runFrame(); });
    player.waitFor("mBtOk");
    player.tapAt(player.reach("mBtOk"));
    report("menu_ms", medianMs(LAUNCHES, [&] {
               driver.relaunch();
               drawUntilShown(driver, window, "mBtSignIn");
           }));
}

} // namespace bench
