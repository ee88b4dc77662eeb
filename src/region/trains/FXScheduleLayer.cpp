#include "region/trains/FXScheduleLayer.h"

#include "manager/core/Core.h"
#include "manager/icons/ResourceUtil.h"
#include "manager/interfaces/IGameHud.h"
#include "region/layer/CounterScale.h"
#include "region/objects/Factory.h"
#include "system/UI/fxUI/FXButton.h"

namespace {

/// The amount's box holds this many characters; for more it gets `CHAR_COEF` pixels each.
constexpr std::size_t SHORT_AMOUNT_LENGTH = 2;
constexpr double CHAR_COEF = 25;
/// Stop markers step to the right in pairs, one above and one below the object.
constexpr Point STOP_MARKER_STEP = {80, 50};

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
    return item;
}

Ref<FXElement> FXScheduleLayer::addStationItem(const Ref<FXElement>& item, const Ref<MapObject>& mo, int resource,
                                               int amount) {
    const Ref<Factory> factory = mo.as<Factory>();
    const bool isProduced = factory && factory->isProducedResource(resource);
    fillMarker(*item, resource, std::abs(amount), !isProduced, isProduced);

    std::vector<Ref<FXElement>>& stops = mStationItems[mo->getID()];
    const int column = int(stops.size()) / 2 + 1;
    const int side = stops.size() % 2 == 0 ? -1 : 1;
    addMarker(item, mo->getPosition() + Point{column * STOP_MARKER_STEP.x, side * STOP_MARKER_STEP.y});
    stops.push_back(item);
    return item;
}

void FXScheduleLayer::addMarker(const Ref<FXElement>& item, Point position) {
    item->setX(position.x);
    item->setY(position.y);
    addChild(item);
    counterScale(*item, *this);
}

void FXScheduleLayer::removeLastStation(const Ref<MapObject>& mo) {
    std::vector<Ref<FXElement>>& stops = mStationItems[mo->getID()];
    if (stops.empty())
        return;
    kill(stops.back());
    stops.pop_back();
}

void FXScheduleLayer::clearSelector(const Ref<FXElement>& item) {
    if (std::erase(mSelectors, item) > 0)
        item->removeFromParent();
}

void FXScheduleLayer::removeStation(const Ref<FXElement>& item) {
    for (auto& [id, stops] : mStationItems) {
        if (std::erase(stops, item) > 0)
            item->removeFromParent();
    }
}

void FXScheduleLayer::clear() {
    mSelectors.clear();
    mStationItems.clear();
    removeChildren();
}

void FXScheduleLayer::clearStations() {
    core()->requireHud().hideStationScreen(true);
    for (auto& [id, stops] : std::exchange(mStationItems, {}))
        killArray(stops);
}

void FXScheduleLayer::clearSelectors() {
    killArray(mSelectors);
}

void FXScheduleLayer::setScale(double) {
    for (const Ref<FXElement>& marker : getChildren())
        counterScale(*marker, *this);
}

void FXScheduleLayer::onButtonClick(FXButton& button) {
    dispatchEvent(OBJECT_SELECTED, button.data());
}

void FXScheduleLayer::dispose() {
    mSelectors.clear();
    mStationItems.clear();
    FXScreen::dispose();
}
