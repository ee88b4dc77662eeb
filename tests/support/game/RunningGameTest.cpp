/*
 * Gives tests a complete game on a local world, with helpers that prepare a server answer, make
 * the game ask for it and let the answer arrive. That order holds throughout: an answer set after
 * the call would come too late, and a result read before the game has run on would be missing.
 */
#include "support/game/RunningGameTest.h"

#include "base/Json.h"
#include "drive/Script.h"
#include "localworld/Steering.h"
#include "manager/core/Core.h"
#include "manager/event/EventManager.h"
#include "manager/game/GameManager.h"
#include "manager/game/SitterData.h"
#include "platform/gpu/GpuContext.h"
#include "platform/window/Window.h"
#include "screens/base/Popup.h"
#include "support/TestPaths.h"
#include "support/platform/GpuTest.h"
#include "system/network/DataObject.h"

#include <sstream>

namespace {

Window& gameWindow(bool portrait) {
    // The test window is shared, so its size is set anew for each game, before the driver is built
    // on it.
    testWindow().gpu().resize(portrait ? 640 : 1280, 960);
    return testWindow();
}

} // namespace

RunningGameTest::RunningGameTest(drive::Start start, bool portrait, int maxTextureSize)
    : driver(gameWindow(portrait), {.start = start, .portrait = portrait, .maxTextureSize = maxTextureSize}) {}

void RunningGameTest::play(const std::string& lines) {
    std::istringstream script(lines);
    drive::runScript(driver, script, "script");
}

void RunningGameTest::pollEvents(std::string_view events) {
    driver.world().steering().answer("Event.getAllEvents", *parseJson(events));
    core()->eventManager()->update();
    driver.wait(500);
}

std::string RunningGameTest::popupText() {
    // A popup that was only just asked for gets a few frames to appear before it is read.
    player.waitFrames(3);
    return Popup::current() ? drive::shownText(*Popup::current()) : "";
}

void RunningGameTest::answerWithInfos(const Value& infos) {
    // The raw answer replaces the whole envelope, not just the body, because the infos stand
    // beside the body. The empty list is a body that the sitter call can digest.
    driver.world().steering().answerRaw(
        "Sitter.getSitter", toJson(Value::record({{"Errorcode", 0}, {"Body", Value::list()}, {"Infos", infos}})));
    core()->gameManager()->getSitters();
    driver.settle();
}

int RunningGameTest::callCount(const std::string& name) {
    // Settling first brings in calls that are still on their way, so the count is complete.
    driver.settle();
    return std::ranges::count(driver.world().steering().calls(), name, &localworld::Steering::SeenCall::name);
}

ValueList RunningGameTest::callsOf(const std::string& name) {
    driver.settle();
    ValueList found;
    for (const auto& call : driver.world().steering().calls())
        if (call.name == name)
            found.push_back(call.parameters);
    return found;
}

void RunningGameTest::saveShot(const std::string& name) {
    std::filesystem::create_directories(buildFolder() + "/shots");
    EXPECT_TRUE(driver.screenshot().savePng(buildFolder() + "/shots/" + name + ".png"));
}

std::string RunningGameTest::findRival() {
    std::string rival;
    const auto caller = make<RootObject>();
    // The result goes to a local by reference, so settle() has to deliver the answer before the
    // method returns. The search must find at least one player.
    caller->serverCall("Account", "getByName", {"a"},
                       {caller, [&](const DataObject& found) { rival = found.value[0]["ID"].toString(); }});
    driver.settle();
    return rival;
}

Ref<SitterData> RunningGameTest::sitForTheOwner(int rightsTakenAway) {
    Ref<SitterData> sitting;
    const auto onRelations = [&](const DataObject& answer) {
        Value relation = answer.value[0];
        // Clears the given bits: rights of 7 with 2 taken away leave 5. The default of ~0 clears
        // them all, and 0 leaves them as granted.
        relation.set("rights", relation["rights"].toInt() & ~rightsTakenAway);
        sitting = make<SitterData>(relation);
    };
    core()->serverCall("Sitter", "getSitter", {}, ServerCallback::unowned(onRelations));
    driver.settle();
    // The server has to have changed accounts before the game does, since the game then loads
    // again as the owner.
    core()->serverCall("Sitter", "loginAsUser", {sitting->userID()});
    driver.settle();
    core()->startSitterMode(sitting);
    driver.wait(5000);
    return sitting;
}
