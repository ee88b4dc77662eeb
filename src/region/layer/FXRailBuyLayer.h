#pragma once

#include "system/UI/fxUI/FXScreen.h"

#include <optional>

/// The layer of the map's overlay that holds the buy markers and the construction markers. A tap on one opens the
/// purchase of that route.
class FXRailBuyLayer final : public FXScreen {
public:
    /// Makes a buy marker at a map position. The data is a record of "origin" and "destination".
    Ref<FXElement> addRailButton(double x, double y, const Value& data);
    /// Takes a marker off the layer, without disposing it.
    void removeItem(const Ref<FXElement>& item);
    /// Keeps the markers at the size of the interface, whatever the scale of the overlay.
    void setScale(double scale = 1);
    /// Shows just the buy markers in that part of the map.
    void check(const Rect& area);

    void onButtonClick(FXButton& button) override;
    void dispose() override;

private:
    static inline int sMarkerCount = 0;

    std::vector<Ref<FXElement>> mRailButtons;
    /// The overlay's scale when the markers were last counter-scaled.
    std::optional<Point> mCounteredScale;
};
