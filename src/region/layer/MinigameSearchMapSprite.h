#pragma once

#include "platform/display/Image.h"

/// A hidden object of a search game, as the map shows it.
struct MapPresent {
    Point position;
    bool special = false;
    /// Reports the find.
    Callback<> onFound;
};

/// The present that stands for such an object.
class MinigameSearchMapSprite final : public Image {
public:
    /// Unsmoothed, the present keeps the crisp edges of the map's reduced pictures.
    MinigameSearchMapSprite(const MapPresent& present, bool smooth);

    void reportFind() const { mOnFound(); }

private:
    Callback<> mOnFound;
};
