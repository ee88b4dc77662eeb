#include "support/game/RunningGameTest.h"

#include "localworld/Steering.h"
#include "platform/gpu/GpuContext.h"
#include "platform/window/Window.h"
#include "screens/base/Popup.h"
#include "support/TestPaths.h"
#include "support/platform/GpuTest.h"

namespace {

Window& gameWindow(bool portrait) {
    testWindow().gpu().resize(portrait ? 640 : 1280, 960);
    return testWindow();
}

} // namespace

RunningGameTest::RunningGameTest(drive::Start start, bool portrait)
    : driver(gameWindow(portrait), {.start = start, .portrait = portrait}) {}

std::string RunningGameTest::popupText() {
    player.waitFrames(3);
    return Popup::current() ? drive::shownText(*Popup::current()) : "";
}

int RunningGameTest::callCount(const std::string& name) {
    driver.settle();
    return std::ranges::count(driver.world().steering().calls(), name, &localworld::Steering::SeenCall::name);
}

void RunningGameTest::saveShot(const std::string& name) {
    std::filesystem::create_directories(buildFolder() + "/shots");
    EXPECT_TRUE(driver.screenshot().savePng(buildFolder() + "/shots/" + name + ".png"));
}
