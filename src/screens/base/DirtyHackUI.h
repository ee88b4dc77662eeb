#pragma once

#include "base/Ref.h"

#include <vector>

class FXText;

/// Measures how tall texts will be once wrapped, before they are laid out. All in design pixels.
namespace DirtyHackUI {

/// The room for text in a speech bubble.
inline constexpr double BUBBLE_TEXT_WIDTH = 395;

/// The element's y and the height of its lines at that width.
double getTextHeight(const FXText& text, double width = BUBBLE_TEXT_WIDTH);
/// The height of a speech bubble that holds these texts.
int dirtyHackMessenger(const std::vector<Ref<FXText>>& texts);

} // namespace DirtyHackUI
