#pragma once

#include "base/Geometry.h"

/// An affine map of the plane: (x, y) goes to (a x + c y + tx, b x + d y + ty).
struct Transform2D {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    static Transform2D translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Transform2D scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }

    /// `inner` first, then this.
    Transform2D operator*(const Transform2D& inner) const {
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }
    Point apply(Point point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }
    /// The bounding box of the mapped rectangle.
    Rect apply(const Rect& rect) const;
    bool isInvertible() const { return a * d != b * c; }
    /// The identity when there is no inverse.
    Transform2D inverted() const;
};
