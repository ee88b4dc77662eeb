#pragma once

#include "base/Geometry.h"

/// Half the size of the window in which clouds and flyers wrap round the camera, in map pixels. It grows with the
/// stage.
Point skyHalfExtent();

/// The value, moved by whole periods into the range from `lowest` up to one period above it.
double wrapInto(double value, double lowest, double period);
