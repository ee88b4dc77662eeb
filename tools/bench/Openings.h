#pragma once

#include "bench/FrameCount.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class Window;

namespace bench {

/// A screen's opening: the medians of its openings' real time, main-thread time and allocations.
struct ScreenFigures {
    std::string name;
    double ms = 0;
    double threadMs = 0;
    double allocations = 0;
    /// The screen's first opening in the process, which draws what the renderer has not drawn before.
    double firstMs = 0;
    double firstThreadMs = 0;
};

/// Whether the screen of that figure name is to be measured.
using ScreenChoice = std::function<bool(std::string_view name)>;

ScreenFigures medianOf(std::string name, const std::vector<FrameSample>& samples);
/// Prints `open_NAME_ms`, `open_NAME_thread_ms`, `open_NAME_allocs`, `open_NAME_first_ms` and
/// `open_NAME_first_thread_ms`.
void reportOpening(const ScreenFigures& figures);

/// Plays the tutorial through from a first launch, by its journey, and counts each of its screens that the player opens
/// by input, as the chosen ones are reached; then plays it again for the figures. Nothing is played when none of the
/// tutorial's screens is chosen.
std::vector<ScreenFigures> openTutorialScreens(Window& window, const ScreenChoice& isChosen);

/// The real time from the tap on the tutorial's first chapter to the first picture of its first hint at rest, ready to
/// be tapped: the median of several first launches.
double tutorialStartMs(Window& window);

} // namespace bench
