#pragma once

namespace content {

class Plan;

/// Draws the bitmap fonts: white glyphs on one page, with their metrics in the XML form of BMFont.
void planBitmapFonts(Plan& plan);

} // namespace content
