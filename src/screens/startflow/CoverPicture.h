#pragma once

#include "base/Geometry.h"

class Image;

/// Where a title picture lies so that it covers an area of that size, centred and undistorted.
Rect coverRect(double width, double height);

/// Lays a title picture over the whole window, above every layer.
void showOverEverything(Image& picture);
