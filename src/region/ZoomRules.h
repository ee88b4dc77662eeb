#pragma once

#include <optional>

/// The scales of a map view, and what each of them shows.
namespace zoom {

/// From one step of the zoom buttons to the next.
inline constexpr double STEP = 1.5;

inline constexpr double ZOOM_LEVEL_1 = STEP * STEP;
inline constexpr double ZOOM_LEVEL_2 = 1;
inline constexpr double ZOOM_LEVEL_3 = 0.4;
inline constexpr double ZOOM_LEVEL_4 = 1 / (STEP * STEP * STEP * STEP * STEP);

/// Below this scale the overview begins to show.
inline constexpr double OVERVIEW_SCALE = 0.5;

double clampScale(double scale);
double stepIn(double scale);
/// The buttons stop one step short of the smallest scale; from below that, this stays where it is.
double stepOut(double scale);
/// The next level out, or nothing at the last.
std::optional<double> afterDoubleTap(double scale);

/// How much shows of tiles, props and names: 1 from scale 0.5 up, 0 from 0.4 down.
double detailFactor(double scale);
/// How much shows of tracks, trains and buildings: 1 from scale 0.3 up, 0 from 0.2 down.
double trackFactor(double scale);

} // namespace zoom
