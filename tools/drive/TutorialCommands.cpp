#include "drive/Commands.h"
#include "drive/ElementQuery.h"
#include "screens/station/Station.h"
#include "screens/station/StationManager.h"
#include "screens/station/StationScene.h"
#include "system/UI/fxUI/FXUI.h"
#include "tutorial/TutorialCtrl.h"
#include "tutorial/manager/TutorialCore.h"
#include "tutorial/overlay/GameOverlayTutorial.h"
#include "tutorial/screens/station/TutorialStation.h"

#include <fmt/format.h>

namespace drive {
namespace {

constexpr double STEP_WAIT_LIMIT_MS = 5 * 60 * 1000;

/// -1 while no tutorial runs.
int currentTutorialStep() {
    const Ref<TutorialCore> tutorial = TutorialCore::existing();
    const Ref<TutorialCtrl> machine = tutorial ? tutorial->tutorialCtrl() : nullptr;
    return machine ? machine->currentStepNumber() : -1;
}

/// The drawn station that is open: the tutorial's, or else the game's. Null when neither is.
Ref<StationScene> openStationScene() {
    const Ref<TutorialCore> tutorial = TutorialCore::existing();
    const Ref<GameOverlayTutorial> hud = tutorial ? tutorial->gameOverlay() : nullptr;
    if (const Ref<TutorialStation> station = hud ? hud->tutorialStation() : nullptr)
        return station->scene();
    const Ref<Station> station = findShown("Station").as<Station>();
    return station ? station->scene() : nullptr;
}

} // namespace

void addTutorialCommands(CommandTable& commands) {
    commands["until-step"] = [](Driver& driver, Arguments& arguments) {
        const int step = arguments.integer();
        if (!driver.waitUntil([step] { return currentTutorialStep() == step; }, STEP_WAIT_LIMIT_MS))
            throw std::runtime_error(
                fmt::format("the tutorial did not reach step {}; it stands at {}", step, currentTutorialStep()));
    };
    commands["tap-building"] = [](Driver& driver, Arguments& arguments) {
        const int type = arguments.integer();
        const Ref<StationScene> scene = openStationScene();
        if (!scene)
            throw std::runtime_error("no station is open");
        const std::optional<Point> point = scene->pointOn(StationManager::getResIDbyBEID(type));
        if (!point)
            throw std::runtime_error(fmt::format("building {} shows no picture", type));
        driver.tapAt(*point);
    };
}

} // namespace drive
