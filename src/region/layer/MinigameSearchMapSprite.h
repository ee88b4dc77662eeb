#pragma once

#include "platform/display/DisplayContainer.h"

class Image;

/// A hidden object of a search game, as the map shows it.
struct MapPresent {
    Point position;
    bool special = false;
    /// Reports the find.
    Callback<> onFound;
};

/// The present that stands for such an object: its picture, small, on the light round badge of the map's markers,
/// so that it reads as something to tap and covers no more than a marker does.
class MinigameSearchMapSprite final : public DisplayContainer {
public:
    /// The badge's width in map pixels; the present takes most of its inside.
    static constexpr double BADGE_SIZE = 76;
    static constexpr double PRESENT_SIZE = 52;

    /// Unsmoothed, the present keeps the crisp edges of the map's reduced pictures.
    MinigameSearchMapSprite(const MapPresent& present, bool smooth);

    bool smoothing() const;
    void reportFind() const { mOnFound(); }
    /// The badge as a whole takes the tap.
    Ref<DisplayObject> hitTest(Point point) override;

private:
    Ref<Image> mPresent;
    Callback<> mOnFound;
};
