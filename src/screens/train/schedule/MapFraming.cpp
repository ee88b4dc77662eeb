/*
 * Finds the smallest shift that brings boxes out from under controls. For each pair of box and
 * control, clearingMove notes the range of moves that would make them overlap; the nearest free
 * move then lies at the aim or on edges of such ranges, so only those points are tried. bestMove
 * builds on it by adding boxes one at a time and giving up those that do not fit. The functions
 * share no state.
 */
#include "screens/train/schedule/MapFraming.h"

#include "system/UI/fxUI/FXElement.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace framing {
namespace {

/// Moves are worked out from edges, so a box moved onto an edge may overlap it by a rounding error.
constexpr double SLACK = 1e-6;
// Stands for "no limit yet"; candidates leaves such limits out, since they are no usable moves.
constexpr double UNBOUNDED = std::numeric_limits<double>::infinity();

Rect moved(const Rect& rect, Point move) {
    return {rect.x + move.x, rect.y + move.y, rect.width, rect.height};
}

bool overlaps(const Rect& a, const Rect& b) {
    // Both axes must overlap by more than the slack, so boxes that merely touch count as clear.
    return std::min(a.right(), b.right()) - std::max(a.x, b.x) > SLACK &&
           std::min(a.bottom(), b.bottom()) - std::max(a.y, b.y) > SLACK;
}

bool liesIn(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x - SLACK && inner.y >= outer.y - SLACK && inner.right() <= outer.right() + SLACK &&
           inner.bottom() <= outer.bottom() + SLACK;
}

/// The open range of moves that would put the box over a control.
struct Blocked {
    double left, top, right, bottom;

    bool holds(Point move) const {
        return move.x > left + SLACK && move.x < right - SLACK && move.y > top + SLACK && move.y < bottom - SLACK;
    }
};

/// Where the move nearest to the aim may lie: the aim, and the edges of the ranges, by how far they are from it.
std::vector<double> candidates(double aim, double low, double high, const std::vector<double>& edges) {
    // The clamp needs low <= high, which clearingMove checks beforehand. With aim 0, limits -50
    // and 30 and edges -80 and 20, the result is 0, 20, 30, -50: -80 is out of range, and the rest
    // are sorted by distance.
    std::vector<double> found{std::clamp(aim, low, high)};
    for (const double edge : {low, high})
        if (std::isfinite(edge))
            found.push_back(edge);
    for (const double edge : edges)
        if (edge >= low && edge <= high)
            found.push_back(edge);
    std::ranges::stable_sort(found, {}, [aim](double value) { return std::abs(value - aim); });
    const auto [first, last] = std::ranges::unique(found);
    found.erase(first, last);
    return found;
}

} // namespace

bool isClear(const MapWindow& window, const Box& box, Point move) {
    const Rect rect = moved(box.rect, move);
    if (box.inside && !liesIn(rect, window.free))
        return false;
    return std::ranges::none_of(window.controls, [&rect](const Rect& control) { return overlaps(rect, control); });
}

std::optional<Point> clearingMove(const MapWindow& window, std::span<const Box> boxes, Point aim) {
    Point low{-UNBOUNDED, -UNBOUNDED};
    Point high{UNBOUNDED, UNBOUNDED};
    std::vector<Blocked> blocked;
    std::vector<double> edgesX;
    std::vector<double> edgesY;
    for (const Box& box : boxes) {
        const Rect& rect = box.rect;
        if (box.inside) {
            // Each inside box narrows the moves allowed for all. In a free part from 0 to 300, a
            // box from 320 to 360 allows x moves from -320 to -60.
            low = {std::max(low.x, window.free.x - rect.x), std::max(low.y, window.free.y - rect.y)};
            high = {std::min(high.x, window.free.right() - rect.right()),
                    std::min(high.y, window.free.bottom() - rect.bottom())};
        }
        for (const Rect& control : window.controls) {
            // A control from 100 to 200 and a box from 180 to 220 give -120 to 20: any x move
            // strictly between makes them overlap on that axis.
            const Blocked range{control.x - rect.right(), control.y - rect.bottom(), control.right() - rect.x,
                                control.bottom() - rect.y};
            blocked.push_back(range);
            edgesX.insert(edgesX.end(), {range.left, range.right});
            edgesY.insert(edgesY.end(), {range.top, range.bottom});
        }
    }
    // The inside boxes cannot all fit at once, for example because one is wider than the free
    // part.
    if (low.x > high.x || low.y > high.y)
        return std::nullopt;

    const std::vector<double> xs = candidates(aim.x, low.x, high.x, edgesX);
    const std::vector<double> ys = candidates(aim.y, low.y, high.y, edgesY);
    std::optional<Point> best;
    double bestDistance = UNBOUNDED;
    for (const double x : xs) {
        const double dx = (x - aim.x) * (x - aim.x);
        // The candidates are sorted by distance, so once x alone is as far as the best move, no
        // later x can win. The same holds for y below, where the first free value is the best for
        // this x.
        if (dx >= bestDistance)
            break;
        for (const double y : ys) {
            const Point move{x, y};
            const double squared = dx + (y - aim.y) * (y - aim.y);
            if (squared >= bestDistance)
                break;
            if (std::ranges::none_of(blocked, [move](const Blocked& range) { return range.holds(move); })) {
                best = move;
                bestDistance = squared;
                break;
            }
        }
    }
    return best;
}

Point bestMove(const MapWindow& window, std::span<const Box> boxes, Point aim) {
    Point move = aim;
    std::vector<Box> kept;
    for (const Box& box : boxes) {
        kept.push_back(box);
        // A box that is clear already stays in `kept`, so later searches may not cover it again.
        if (isClear(window, box, move))
            continue;
        // Searches from the aim for all kept boxes together, not from the last move, so detours do
        // not add up.
        if (const std::optional<Point> found = clearingMove(window, kept, aim))
            move = *found;
        else
            kept.pop_back();
    }
    return move;
}

Rect shownBounds(const FXElement& control) {
    Rect bounds = control.getAbsoluteBounds();
    for (const Ref<FXElement>& child : control.getChildren()) {
        // A hidden child is left out with everything below it.
        if (child->visible())
            bounds = bounds.united(shownBounds(*child));
    }
    return bounds;
}

} // namespace framing
