#include "region/trains/FXScheduleLayer.h"

#include "manager/core/Core.h"
#include "manager/icons/ResourceUtil.h"
#include "manager/interfaces/IGameHud.h"
#include "region/layer/CounterScale.h"
#include "region/objects/Factory.h"
#include "system/UI/fxUI/FXButton.h"

#include <algorithm>

namespace {

/// The amount's box holds this many characters; for more it gets `CHAR_COEF` pixels each.
constexpr std::size_t SHORT_AMOUNT_LENGTH = 2;
constexpr double CHAR_COEF = 25;
/// Stop markers stand right of the offer over the object, in pairs, one above and one below its middle, in
/// interface pixels: the offer reaches this far right, and a marker with its gap takes a step.
constexpr double OFFER_RIGHT = 60;
constexpr Point STOP_MARKER_STEP = {72, 44};

void fillMarker(FXElement& marker, int resource, int amount, bool showsLoad, bool showsUnload) {
    marker.require("mAmount")->setText(std::to_string(amount));
    ResourceUtil::setIcon(marker.require("mIcon"), resource);
    marker.require("IcoLoad")->setVisible(showsLoad);
    marker.require("IcoUnload")->setVisible(showsUnload);
}

} // namespace

void FXScheduleLayer::fillSelector(FXElement& item, int resource, int amount) {
    fillMarker(item, resource, amount, amount<0, amount> 0);
    if (const std::size_t length = std::to_string(amount).size(); length > SHORT_AMOUNT_LENGTH)
        item.require("ImgDisplayAmount")->setWidth(double(length) * CHAR_COEF);
}

Ref<FXElement> FXScheduleLayer::addSelector(const Ref<FXElement>& item, const Ref<MapObject>& mo, int resource,
                                            int amount) {
    if (!mo)
        return nullptr;
    item->setData(Value::box(ScheduleSelection{mo, resource, amount}));
    fillSelector(*item, resource, amount);
    addMarker(item, mo->getPosition());
    mSelectors.push_back(item);
    layOutStops();
    return item;
}

Ref<FXElement> FXScheduleLayer::addStationItem(const Ref<FXElement>& item, const Ref<MapObject>& mo, int resource,
                                               int amount) {
    std::vector<StopMarker>& stops = mStationItems[mo->getID()];
    // A place shows a good going one way once, however many stops take it there.
    const auto same = [&](const StopMarker& stop) {
        return stop.resource == resource && (stop.amount > 0) == (amount > 0);
    };
    if (const auto shown = std::ranges::find_if(stops, same); shown != stops.end()) {
        kill(item);
        return shown->item;
    }
    const Ref<Factory> factory = mo.as<Factory>();
    const bool isProduced = factory && factory->isProducedResource(resource);
    fillMarker(*item, resource, std::abs(amount), !isProduced, isProduced);
    addMarker(item, mo->getPosition());
    stops.push_back({item, mo->getPosition(), resource, amount});
    layOutStops();
    return item;
}

bool FXScheduleLayer::isOffered(const std::string& placeID, const StopMarker& stop) const {
    return std::ranges::any_of(mSelectors, [&](const Ref<FXElement>& offer) {
        const auto* selection = offer->data().unbox<ScheduleSelection>();
        return selection && selection->mo && selection->mo->getID() == placeID &&
               selection->resource == stop.resource && (selection->amount > 0) == (stop.amount > 0);
    });
}

void FXScheduleLayer::layOutStops() {
    // Offsets are the interface's pixels, which the markers keep at every scale of the map.
    const Ref<FXElement> overlay = parent();
    const double toLayer = overlay && overlay->scaleX() > 0 ? 1 / overlay->scaleX() : 1;
    for (const auto& [id, stops] : mStationItems) {
        int slot = 0;
        for (const StopMarker& stop : stops) {
            // Where the place offers the same good the same way, the offer stands for the stop.
            const bool shown = !isOffered(id, stop);
            stop.item->setVisible(shown);
            if (!shown)
                continue;
            const Point offset = {OFFER_RIGHT + (slot / 2) * STOP_MARKER_STEP.x,
                                  (slot % 2 == 0 ? -1 : 1) * STOP_MARKER_STEP.y};
            stop.item->setX(stop.place.x + offset.x * toLayer);
            stop.item->setY(stop.place.y + offset.y * toLayer);
            ++slot;
        }
    }
}

void FXScheduleLayer::addMarker(const Ref<FXElement>& item, Point position) {
    item->setX(position.x);
    item->setY(position.y);
    addChild(item);
    counterScale(*item, *this);
}

void FXScheduleLayer::clearSelector(const Ref<FXElement>& item) {
    if (std::erase(mSelectors, item) > 0)
        item->removeFromParent();
    layOutStops();
}

void FXScheduleLayer::clear() {
    mSelectors.clear();
    mStationItems.clear();
    removeChildren();
}

void FXScheduleLayer::clearStations() {
    core()->requireHud().hideStationScreen(true);
    for (auto& [id, stops] : std::exchange(mStationItems, {})) {
        for (StopMarker& stop : stops)
            kill(stop.item);
    }
}

void FXScheduleLayer::clearSelectors() {
    killArray(mSelectors);
    layOutStops();
}

void FXScheduleLayer::setScale(double) {
    for (const Ref<FXElement>& marker : getChildren())
        counterScale(*marker, *this);
    layOutStops();
}

void FXScheduleLayer::onButtonClick(FXButton& button) {
    dispatchEvent(OBJECT_SELECTED, button.data());
}

void FXScheduleLayer::dispose() {
    mSelectors.clear();
    mStationItems.clear();
    FXScreen::dispose();
}
