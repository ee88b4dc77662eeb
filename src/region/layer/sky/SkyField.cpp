/*
 * Works out how large the wrapping window of the sky is, and folds a coordinate into such a
 * window.
 */
#include "region/layer/sky/SkyField.h"

#include "platform/window/Stage.h"
#include "region/ZoomRules.h"

#include <cmath>

Point skyHalfExtent() {
    constexpr Point MARGIN = {500, 400};
    const Ref<Stage> stage = Stage::getInstance();
    return Point{double(stage->stageWidth()), double(stage->stageHeight())} * (zoom::ZOOM_LEVEL_1 / 2) + MARGIN;
}

double wrapInto(double value, double lowest, double period) {
    // Rounding down also serves values below the range: with a lowest of -100 and a period of 200,
    // both 250 and -150 become 50.
    return value - period * std::floor((value - lowest) / period);
}
