/*
 * Lets tests name tutorial steps instead of numbering them, and ask whether a point lies under the
 * hint's dim.
 */
#include "support/game/TutorialSteps.h"

#include "system/UI/fxUI/FXElement.h"
#include "tutorial/overlay/TutorialHint.h"
#include "tutorial/steps/TutorialStepsManager.h"

#include <fmt/format.h>

#include <stdexcept>

int tutorialStep(std::string_view name) {
    const int id = TutorialStepsManager::stepNamed(name);
    if (id < 0)
        throw std::invalid_argument(fmt::format("no tutorial step is named {}", name));
    return id;
}

bool tutorialDimCovers(const TutorialHint& hint, Point point) {
    for (const char* piece : {"mDim", "mDimAbove", "mDimBelow", "mDimLeft", "mDimRight"}) {
        const Ref<FXElement> dim = hint.require("mGroupFullscreenTablet")->require(piece);
        // A hidden piece does not count, even where its bounds contain the point; one visible
        // piece that does is enough.
        if (dim->getAbsoluteVisibility() && dim->getAbsoluteBounds().contains(point))
            return true;
    }
    return false;
}
