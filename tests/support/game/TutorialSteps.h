#pragma once

#include "base/Geometry.h"

#include <string_view>

class TutorialHint;

/// The id of the tutorial's step whose row in the step table carries that name. Throws when no row does, so that a
/// test which names a step that was renamed or taken out fails at once rather than walking to the wrong one.
int tutorialStep(std::string_view name);

/// Whether a piece of the hint's dim lies over that point of the screen, so that what is there shows dimmed.
bool tutorialDimCovers(const TutorialHint& hint, Point point);
