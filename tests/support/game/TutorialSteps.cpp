#include "support/game/TutorialSteps.h"

#include "tutorial/steps/TutorialStepsManager.h"

#include <fmt/format.h>

#include <stdexcept>

int tutorialStep(std::string_view name) {
    const int id = TutorialStepsManager::stepNamed(name);
    if (id < 0)
        throw std::invalid_argument(fmt::format("no tutorial step is named {}", name));
    return id;
}
