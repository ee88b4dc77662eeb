/*
 * Maps rectangles and inverts transforms straight from the six coefficients, so a rectangle's
 * bounding box needs one mapped corner and two edge vectors.
 */
#include "platform/display/Transform2D.h"

#include <cmath>

Rect Transform2D::apply(const Rect& rect) const {
    const Point origin = apply(Point{rect.x, rect.y});
    const double acrossX = a * rect.width;
    const double acrossY = b * rect.width;
    const double downX = c * rect.height;
    const double downY = d * rect.height;
    // A negative edge vector pulls the corner back: with a = -1, x 10 and width 5 give -10 - 5 =
    // -15.
    return {origin.x + (acrossX < 0 ? acrossX : 0) + (downX < 0 ? downX : 0),
            origin.y + (acrossY < 0 ? acrossY : 0) + (downY < 0 ? downY : 0), std::abs(acrossX) + std::abs(downX),
            std::abs(acrossY) + std::abs(downY)};
}

Transform2D Transform2D::inverted() const {
    if (!isInvertible())
        return {};
    const double det = a * d - b * c;
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}
