#include "bench/Measure.h"
#include "bench/Openings.h"
#include "bench/Suites.h"
#include "drive/Driver.h"
#include "drive/InterfacePlayer.h"
#include "manager/core/Core.h"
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

/// A later launch, once the language is chosen. The time includes the end of the run before it.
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

/// From the tap on the veteran's world to the first picture of the map. Fades run on the virtual clock.
double enterWorldMs(Window& window) {
    drive::Driver driver(window, {.start = drive::Start::VETERAN});
    drive::InterfacePlayer player([&] { driver.runFrame(); });
    std::vector<double> samples;
    for (int launch = 0; launch < LAUNCHES; ++launch) {
        core()->restartGame(true);
        for (const char* button : {"mBtSignIn", "mBtnSignUp"}) {
            player.waitFor(button);
            player.tapAt(player.reach(button));
        }
        player.waitFor("mLbResume");
        const Point world = player.reach("mLbResume");
        samples.push_back(timeMs([&] {
            player.tapAt(world);
            driver.waitUntil([] { return core()->region2D() && !drive::findShown("GameLoadingScreen"); },
                             LAUNCH_LIMIT_MS);
            drawUntilShown(driver, window, "mBtMoney");
        }));
    }
    return percentile(samples, 0.5);
}

} // namespace

void measureStart(Window& window) {
    report("menu_ms", menuMs(window));
    report("enter_world_ms", enterWorldMs(window));
    report("tutorial_start_ms", tutorialStartMs(window));
}

} // namespace bench
