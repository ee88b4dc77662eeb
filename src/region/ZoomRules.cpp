/*
 * Holds the arithmetic of zooming: button steps as whole powers of `STEP`, the double-tap levels,
 * and the linear fades.
 */
#include "region/ZoomRules.h"

#include "base/Numbers.h"

#include <algorithm>
#include <cmath>

namespace zoom {
namespace {

constexpr double NEAREST_STEP = 2;
constexpr double FARTHEST_STEP = -4;
constexpr double TRACKS_FADE_SCALE = 0.3;
constexpr double FADE_PER_SCALE = 10;

// Clamping first keeps zero and negative scales away from the logarithm.
double stepOf(double scale) {
    return roundHalfUp(std::log(clampScale(scale)) / std::log(STEP));
}

// Falls from 1 to 0 over a tenth of scale: with `fullScale` 0.5, a scale of 0.45 gives 0.5.
double fadeBelow(double fullScale, double scale) {
    // Rounding would leave a trace at the lower end, and with it a whole layer drawn for nothing.
    constexpr double TRACE = 1e-9;
    const double factor = 1 - (fullScale - scale) * FADE_PER_SCALE;
    return factor < TRACE ? 0 : std::min(factor, 1.0);
}

} // namespace

double clampScale(double scale) {
    return std::clamp(scale, ZOOM_LEVEL_4, ZOOM_LEVEL_1);
}

double stepIn(double scale) {
    return std::pow(STEP, std::min(stepOf(scale) + 1, NEAREST_STEP));
}

double stepOut(double scale) {
    // At 0.15 the step alone would give about 0.198 and zoom in; the outer minimum keeps 0.15.
    return std::min(scale, std::pow(STEP, std::max(stepOf(scale) - 1, FARTHEST_STEP)));
}

std::optional<double> afterDoubleTap(double scale) {
    for (const double level : {ZOOM_LEVEL_2, ZOOM_LEVEL_3, ZOOM_LEVEL_4}) {
        // Strictly greater, so a tap at exactly 1 goes on to 0.4.
        if (scale > level)
            return level;
    }
    return std::nullopt;
}

double detailFactor(double scale) {
    return fadeBelow(OVERVIEW_SCALE, scale);
}

double trackFactor(double scale) {
    return fadeBelow(TRACKS_FADE_SCALE, scale);
}

} // namespace zoom
