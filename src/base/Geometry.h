#pragma once

/// A position or offset in a plane whose y axis points down.
struct Point {
    double x = 0;
    double y = 0;

    double length() const;

    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator*(double factor) const { return {x * factor, y * factor}; }
    Point operator/(double divisor) const { return {x / divisor, y / divisor}; }
    bool operator==(const Point&) const = default;
};

double distance(Point from, Point to);

/// An axis-aligned rectangle. It includes its left and top edges, but not the other two.
struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point center() const { return {x + width / 2, y + height / 2}; }
    bool isEmpty() const { return !(width > 0 && height > 0); }

    bool contains(Point point) const;
    bool contains(const Rect& other) const;
    bool intersects(const Rect& other) const;
    /// All zero when the two do not overlap.
    Rect intersection(const Rect& other) const;
    /// The smallest rectangle round both; an empty one does not count.
    Rect united(const Rect& other) const;
    Rect inflated(double dx, double dy) const;

    bool operator==(const Rect&) const = default;
};
