#pragma once

#include "base/Geometry.h"

#include <optional>
#include <span>
#include <vector>

class FXElement;

/// How far the map must move so that markers show clear of what lies over it. Everything is in stage pixels, and
/// a move is that of the markers on the stage, the opposite of the camera's.
namespace framing {

/// The part of the stage in which the map shows, and the controls that lie over it there.
struct MapWindow {
    Rect stage;
    Rect free;
    std::vector<Rect> controls;
};

/// Something to keep in sight: a marker with the room that it takes.
struct Box {
    Rect rect;
    /// Whether it must lie wholly in the free part. Otherwise it need only not lie under a control, as the edges of
    /// the map cut what lies beyond them like any map.
    bool inside = true;
};

/// What a control over the map covers: its own bounds and those of all that it shows, as the strip of the HUD's timers
/// is a thin line from which its counters hang.
Rect shownBounds(const FXElement& control);

/// Whether the box, moved so, lies clear.
bool isClear(const MapWindow& window, const Box& box, Point move = {});

/// The move nearest to `aim` that clears every box, or nothing where no move does.
std::optional<Point> clearingMove(const MapWindow& window, std::span<const Box> boxes, Point aim = {});

/// Takes the boxes in order and clears each that it can without covering those before it, with the move nearest to
/// `aim`. The first ones matter most: a box that cannot be cleared with them is left where it falls.
Point bestMove(const MapWindow& window, std::span<const Box> boxes, Point aim = {});

} // namespace framing
