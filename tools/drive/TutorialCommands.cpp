#include "drive/Commands.h"
#include "tutorial/TutorialCtrl.h"
#include "tutorial/manager/TutorialCore.h"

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

} // namespace

void addTutorialCommands(CommandTable& commands) {
    commands["until-step"] = [](Driver& driver, Arguments& arguments) {
        const int step = arguments.integer();
        if (!driver.waitUntil([step] { return currentTutorialStep() == step; }, STEP_WAIT_LIMIT_MS))
            throw std::runtime_error(
                fmt::format("the tutorial did not reach step {}; it stands at {}", step, currentTutorialStep()));
    };
}

} // namespace drive
