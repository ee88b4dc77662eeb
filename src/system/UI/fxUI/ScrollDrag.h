#pragma once

#include "base/Geometry.h"

class Event;
struct FXPointer;

/// Follows the pointer while it drags something that scrolls, and holds one of the root's mouse locks meanwhile.
class ScrollDrag {
public:
    bool isActive() const { return mActive; }

    /// Notes where the press is. True when this begins a drag.
    bool press(const FXPointer& pointer);
    /// How far the pointer has come since the last call, in stage pixels, given the root's move event.
    Point move(const Event& event);
    /// Gives the lock back. True when there was a drag.
    bool release();

private:
    Point mPointer;
    bool mActive = false;
};

/// A fling's velocity, in stage pixels a frame, after it has slowed for that many seconds.
double slowedFling(double velocity, double seconds);
