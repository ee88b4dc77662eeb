/*
 * Renders SVG text into an Image with librsvg: it parses the document, finds its natural size,
 * scales that to whole pixels and draws on a Canvas of that size. Failures from the library are
 * turned into exceptions.
 */
#include "content/imaging/Svg.h"

#include "content/imaging/Canvas.h"

#include <librsvg/rsvg.h>

#include <cmath>
#include <memory>
#include <stdexcept>

namespace content {

namespace {

[[noreturn]] void throwSvgError(GError* error) {
    // The text is copied before the error that owns it is freed. The error may be null, and then a
    // general message is used.
    const std::string message = error ? error->message : "it cannot be drawn";
    g_clear_error(&error);
    throw std::runtime_error("bad SVG: " + message);
}

RsvgRectangle ownSize(RsvgHandle* svg) {
    RsvgRectangle size{};
    // This fails when width and height cannot be expressed in pixels, such as percentages; the
    // view box then supplies the size.
    if (!rsvg_handle_get_intrinsic_size_in_pixels(svg, &size.width, &size.height)) {
        gboolean hasViewBox = FALSE;
        rsvg_handle_get_intrinsic_dimensions(svg, nullptr, nullptr, nullptr, nullptr, &hasViewBox, &size);
        if (!hasViewBox) {
            throw std::runtime_error("bad SVG: it has no size");
        }
    }
    return size;
}

} // namespace

Image renderSvg(std::string_view document, double scale) {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, void (*)(gpointer)> svg(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error),
        g_object_unref);
    if (!svg) {
        throwSvgError(error);
    }
    const RsvgRectangle size = ownSize(svg.get());
    // Viewport and canvas share the rounded size, so the drawing fills the canvas to its edge:
    // 33.3 at scale 2 becomes 67 pixels.
    const RsvgRectangle viewport{0, 0, std::round(size.width * scale), std::round(size.height * scale)};
    const Canvas canvas(static_cast<int>(viewport.width), static_cast<int>(viewport.height));
    if (!rsvg_handle_render_document(svg.get(), canvas.context(), &viewport, &error)) {
        throwSvgError(error);
    }
    return canvas.toImage();
}

} // namespace content
