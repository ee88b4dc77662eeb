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
    /// Shows just the buy markers in that part of the map. None covers the places in `keepClear` (the zoomed-out
    /// map's town names and goods, in map pixels) or a marker before it, as nothing could be read or tapped under the
    /// pile. Asked in every frame, it looks at the markers again only when one of these has changed since.
    void check(const Rect& area, const std::vector<Rect>& keepClear = {});

    void onButtonClick(FXButton& button) override;
    void dispose() override;

private:
    static inline int sMarkerCount = 0;

    /// What the markers were last shown or hidden for.
    struct Checked {
        Rect area;
        std::vector<Rect> keepClear;
        bool isWatching = false;
        int markersRevision = 0;
    };

    std::vector<Ref<FXElement>> mRailButtons;
    /// Counts up with each marker added or taken off, and each new counter-scale.
    int mMarkersRevision = 0;
    std::optional<Checked> mChecked;
    /// The overlay's scale when the markers were last counter-scaled.
    std::optional<Point> mCounteredScale;
};
