/*
 * Holds the markers at which rails can be bought, decides which of them show, and opens the
 * purchase on a click. A marker is both a child of the layer and an entry in mRailButtons, whose
 * order decides which one wins where two overlap. Adding, removing and rescaling markers raise
 * mMarkersRevision; check does its work only when that number, the area, the watching state or the
 * places to keep clear have changed.
 */
#include "region/layer/FXRailBuyLayer.h"

#include "base/Text.h"
#include "manager/core/Core.h"
#include "manager/interfaces/IGameHud.h"
#include "region/layer/CounterScale.h"
#include "system/UI/fxUI/FXButton.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double SIDEWAYS_SLACK = 1.02;
/// In map pixels. A camera at rest may still step back and forth in the last bits of its place.
constexpr double AREA_TOLERANCE = 1e-6;

// Two spans overlap when the span around both is shorter than their lengths together. For a view
// from 0 to 100, a marker from 90 to 110 gives 110 against 120 * 1.02 = 122.4 and is in view; one
// from 130 to 150 gives 150 and is not. The slack lets markers stay a little past the left and
// right edges.
bool isInView(const Rect& bounds, const Rect& view) {
    const double width = std::max(view.right(), bounds.right()) - std::min(view.x, bounds.x);
    const double height = std::max(view.bottom(), bounds.bottom()) - std::min(view.y, bounds.y);
    return width < (bounds.width + view.width) * SIDEWAYS_SLACK && height < bounds.height + view.height;
}

} // namespace

Ref<FXElement> FXRailBuyLayer::addRailButton(double x, double y, const Value& data) {
    const auto marker = createElement("tUITracksBuildGroup");
    marker->setName(marker->name() + std::to_string(++sMarkerCount));
    marker->setX(x);
    marker->setY(y);
    marker->setData(data);
    addChild(marker);
    counterScale(*marker, *this);
    mRailButtons.push_back(marker);
    ++mMarkersRevision;
    return marker;
}

void FXRailBuyLayer::removeItem(const Ref<FXElement>& item) {
    std::erase(mRailButtons, item);
    ++mMarkersRevision;
    // An item that is no longer a child is only dropped from the list.
    if (getChildIndex(item) >= 0)
        removeChild(item);
}

void FXRailBuyLayer::setScale(double) {
    // Called in every frame; each marker is counter-scaled when it is made, so only a new scale needs a pass.
    const auto overlay = parent();
    if (!overlay)
        return;
    const Point scale{overlay->scaleX(), overlay->scaleY()};
    if (mCounteredScale == scale)
        return;
    mCounteredScale = scale;
    // The new scale changes the room each marker takes on the map, so the next check must not rely
    // on its last result.
    ++mMarkersRevision;
    for (const auto& marker : getChildren())
        counterScale(*marker, *this);
}

void FXRailBuyLayer::check(const Rect& area, const std::vector<Rect>& keepClear) {
    const auto hud = core()->hud();
    const bool isWatching = hud && hud->isWoPMode();
    // A screen's slide and fade leave the map where it is for many frames.
    const auto near = [&area](const Rect& checked) {
        return std::abs(checked.x - area.x) <= AREA_TOLERANCE && std::abs(checked.y - area.y) <= AREA_TOLERANCE &&
               std::abs(checked.width - area.width) <= AREA_TOLERANCE &&
               std::abs(checked.height - area.height) <= AREA_TOLERANCE;
    };
    if (mChecked && near(mChecked->area) && mChecked->isWatching == isWatching &&
        mChecked->markersRevision == mMarkersRevision && mChecked->keepClear == keepClear)
        return;
    mChecked = {.area = area, .keepClear = keepClear, .isWatching = isWatching, .markersRevision = mMarkersRevision};
    std::vector<Rect> taken = keepClear;
    for (const auto& marker : mRailButtons) {
        // The marker's button is centred on its place.
        const double radius = marker->width() * marker->scaleX() / 2;
        // A width of 60 at a scale of 0.5 gives a radius of 15, so the bounds are a square of 30
        // around the place.
        const Rect bounds = Rect{marker->x(), marker->y()}.inflated(radius, radius);
        // The list of taken places grows with each marker shown, so an earlier marker keeps its
        // place and a later one that overlaps it is hidden. With nothing to keep clear this test
        // is off, and markers may overlap.
        const bool covers = !keepClear.empty() && std::ranges::any_of(taken, [&bounds](const Rect& place) {
            return !bounds.intersection(place).isEmpty();
        });
        const bool shown = !isWatching && !covers && isInView(bounds, area);
        if (shown && !keepClear.empty())
            taken.push_back(bounds);
        if (marker->visible() != shown)
            marker->setVisible(shown);
    }
}

void FXRailBuyLayer::onButtonClick(FXButton& button) {
    // addRailButton puts the route on the group around the button, so the parent is asked first
    // and the button's own data serves when the parent has none.
    const Value route = button.parent()->data() ? button.parent()->data() : button.data();
    if (!route)
        return;
    core()->requireHud().openRailPurchase(route["origin"].toString(), route["destination"].toString(),
                                          contains(button.name(), "tUITracksUnderContruction"));
}

void FXRailBuyLayer::dispose() {
    mRailButtons.clear();
    FXScreen::dispose();
}
