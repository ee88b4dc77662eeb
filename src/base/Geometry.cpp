/*
 * Does the arithmetic of points and rectangles. Overlap is decided by building the common
 * rectangle and asking isEmpty, which also holds for negative and NaN sizes.
 */
#include "base/Geometry.h"

#include <algorithm>
#include <cmath>

double Point::length() const {
    return std::sqrt(x * x + y * y);
}

double distance(Point from, Point to) {
    return (to - from).length();
}

bool Rect::contains(Point point) const {
    return point.x >= x && point.x < right() && point.y >= y && point.y < bottom();
}

bool Rect::contains(const Rect& other) const {
    // Edges may coincide here, so a rectangle contains itself, although it does not contain its
    // own bottom right corner as a point.
    return other.x >= x && other.y >= y && other.right() <= right() && other.bottom() <= bottom();
}

bool Rect::intersects(const Rect& other) const {
    return !intersection(other).isEmpty();
}

Rect Rect::intersection(const Rect& other) const {
    const double left = std::max(x, other.x);
    const double top = std::max(y, other.y);
    // Rectangles that miss each other give a negative size: spans 0 to 10 and 15 to 20 give 10 -
    // 15 = -5, which counts as empty.
    const Rect common{left, top, std::min(right(), other.right()) - left, std::min(bottom(), other.bottom()) - top};
    return common.isEmpty() ? Rect{} : common;
}

Rect Rect::united(const Rect& other) const {
    if (isEmpty())
        return other;
    if (other.isEmpty())
        return *this;
    const double left = std::min(x, other.x);
    const double top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

Rect Rect::inflated(double dx, double dy) const {
    // Negative amounts shrink it about its centre.
    return {x - dx, y - dy, width + 2 * dx, height + 2 * dy};
}
