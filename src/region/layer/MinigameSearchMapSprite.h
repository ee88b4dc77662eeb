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

/// The present that stands for such an object: small and tucked into a shrub on the land, so that it is there to be
/// found rather than shown like the map's markers.
class MinigameSearchMapSprite final : public DisplayContainer {
public:
    /// The picture's width in map pixels, smaller than a marker.
    static constexpr double PRESENT_SIZE = 44;

    /// Unsmoothed, the present keeps the crisp edges of the map's reduced pictures.
    MinigameSearchMapSprite(const MapPresent& present, bool smooth);

    bool smoothing() const;
    void reportFind() const { mOnFound(); }
    /// The picture as a whole takes the tap.
    Ref<DisplayObject> hitTest(Point point) override;

private:
    Ref<Image> mPresent;
    Callback<> mOnFound;
};
