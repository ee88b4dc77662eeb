/*
 * Holds the city buttons of the zoomed-out map and passes each change of state on to them. A
 * button stands at its map position divided by the interface's scale, and the layer is scaled by
 * that same factor times the map's scale, so the two cancel. Taps and reported areas are converted
 * between map pixels and the layer's coordinates in the same way. Scale, connections, lift and
 * hidden names reach the buttons present at the call, so those calls belong after the buttons are
 * added.
 */
#include "region/layer/CityIconsLayer.h"

#include "manager/core/Core.h"
#include "manager/core/MainZarventhal.h"
#include "region/Region2D.h"
#include "region/layer/CityButton.h"
#include "region/layer/IconLook.h"
#include "region/objects/City.h"
#include "region/objects/ObjectManager.h"
#include "region/tracks/TrackManager.h"
#include "system/UI/fxUI/FXUI.h"

void CityIconsLayer::addCityButton(double x, double y, const std::string& cityID) {
    const auto city = core()->objectManager()->getCity(cityID);
    if (!city)
        return;
    mCityButtons.push_back(make<CityButton>(city, Point{x, y}, uiScale(), mVisibleIcons));
    addChild(mCityButtons.back());
}

double CityIconsLayer::uiScale() {
    // Fixed at first use, because existing buttons were placed with this value; a different one
    // later would shift them against the map.
    if (!mUIScale)
        mUIScale = FXUI::getInstance()->scaleX();
    return *mUIScale;
}

void CityIconsLayer::updateButtons() {
    for (const auto& button : mCityButtons)
        button->updateMarks();
}

std::vector<Rect> CityIconsLayer::shownAreas(const Rect& area) {
    std::vector<Rect> shown;
    if (!parent() || !visible() || alpha() <= 0)
        return shown;
    // The buttons stand at map positions divided by the interface's scale.
    const double scale = uiScale();
    for (const auto& button : mCityButtons) {
        const Rect bounds = button->shownBounds();
        const Rect onMap{bounds.x * scale, bounds.y * scale, bounds.width * scale, bounds.height * scale};
        if (!onMap.isEmpty() && onMap.intersects(area))
            shown.push_back(onMap);
    }
    return shown;
}

void CityIconsLayer::updateConnections() {
    const auto tracks = core()->trackManager();
    for (const auto& button : mCityButtons)
        button->setAlpha(IconLook::alpha(tracks->isConnected(button->name())));
}

void CityIconsLayer::setScale(double scale) {
    // The qualified call reaches the base class; a plain one would recurse. At an interface scale
    // of 2 and a map scale of 0.5, a city at map x 1000 has its button at 500 and the layer's
    // scale is 1, so it shows at 500, which is 1000 * 0.5.
    DisplayContainer::setScale(uiScale() * scale);
    for (const auto& button : mCityButtons)
        button->setScale(IconLook::scale(scale));
}

void CityIconsLayer::setGoodsButtonsVisible(bool visible) {
    mVisibleIcons = visible;
    for (const auto& button : mCityButtons)
        button->setGoodsVisible(visible);
}

void CityIconsLayer::setTitleVisible(bool visible) {
    for (const auto& button : mCityButtons)
        button->setTitleVisible(visible);
}

void CityIconsLayer::scheduleMode(bool isSchedule) {
    for (const auto& button : mCityButtons)
        button->setLifted(isSchedule);
    setTitleVisible(!isSchedule);
}

void CityIconsLayer::touch(double x, double y) {
    const Ref<DisplayObject> hit = hitTest(Point{x, y} / uiScale());
    const auto map = core()->region2D();
    for (const auto& button : mCityButtons) {
        // While the minimap is forced, a tap on an icon does nothing: it falls through to the
        // title check, which an icon cannot pass.
        if (const int good = button->goodOf(hit); good && !map->minimapIsForced())
            return map->setMinimapFilterResource(good);
        if (button->isTitle(hit) && !MainZarventhal::getInstance()->getLockMouse())
            return button->city()->selectOnMap();
    }
}

void CityIconsLayer::removeItem(const Ref<CityButton>& button) {
    button->dispose();
    // The copy matters, as `button` may refer to an element of this very list, which `std::erase`
    // overwrites while it still compares.
    std::erase(mCityButtons, Ref(button));
}

void CityIconsLayer::removeAllButtons() {
    RootObject::killArray(mCityButtons);
}

void CityIconsLayer::dispose() {
    removeAllButtons();
    DisplayContainer::dispose();
}
