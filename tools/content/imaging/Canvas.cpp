/*
 * Owns a cairo surface with its context and turns what was drawn into an Image. Cairo keeps
 * colours multiplied by their alpha, packed in 32-bit words, and toImage() undoes both. Errors in
 * drawing stay recorded in the context, so callers need no checks of their own until toImage()
 * throws.
 */
#include "content/imaging/Canvas.h"

#include <cstring>
#include <stdexcept>

namespace content {

Canvas::Canvas(int width, int height)
    : mSurface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)), mContext(cairo_create(mSurface)) {}

Canvas::~Canvas() {
    // The context holds its own reference to the surface, so both have to be released.
    cairo_destroy(mContext);
    cairo_surface_destroy(mSurface);
}

void Canvas::setFont(const char* family, double size, bool bold) {
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_set_font_options(mContext, options);
    // The context has taken a copy of the options.
    cairo_font_options_destroy(options);
    cairo_select_font_face(mContext, family, CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(mContext, size);
}

Image Canvas::toImage() const {
    if (const cairo_status_t status = cairo_status(mContext); status != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(std::string("cannot draw: ") + cairo_status_to_string(status));
    }
    // Pending drawing must reach memory before the pixels are read directly.
    cairo_surface_flush(mSurface);
    Image image(cairo_image_surface_get_width(mSurface), cairo_image_surface_get_height(mSurface));
    const unsigned char* row = cairo_image_surface_get_data(mSurface);
    for (int y = 0; y < image.height(); ++y, row += cairo_image_surface_get_stride(mSurface)) {
        for (int x = 0; x < image.width(); ++x) {
            std::uint32_t argb = 0;
            std::memcpy(&argb, row + x * sizeof argb, sizeof argb);
            // Fully transparent pixels are skipped, which also avoids dividing by zero.
            if (const std::uint32_t alpha = argb >> 24) {
                const auto channel = [&](int shift) {
                    // Divides the alpha out again, rounding to nearest: a stored 64 at alpha 128
                    // gives (16320 + 64) / 128 = 128.
                    return static_cast<std::uint8_t>((((argb >> shift) & 0xFF) * 255 + alpha / 2) / alpha);
                };
                image.at(x, y) = {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
            }
        }
    }
    return image;
}

} // namespace content
