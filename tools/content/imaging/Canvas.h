#pragma once

#include "content/imaging/Image.h"

#include <cairo.h>

namespace content {

/// A transparent surface to draw on with cairo.
class Canvas {
public:
    Canvas(int width, int height);
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    ~Canvas();

    cairo_t* context() const { return mContext; }
    /// Text is drawn unhinted and in grey levels, so that it looks the same on every machine.
    void setFont(const char* family, double size, bool bold = false);
    Image toImage() const;

private:
    cairo_surface_t* mSurface;
    cairo_t* mContext;
};

} // namespace content
