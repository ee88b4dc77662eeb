#pragma once

#include "content/imaging/Image.h"

#include <string_view>

namespace content {

/// Draws an SVG document at `scale` times its own size (its width and height, or else its view box). Throws when it
/// cannot be read.
Image renderSvg(std::string_view document, double scale = 1);

} // namespace content
