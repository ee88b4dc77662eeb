// How the schedule editor frames the map: the route and the offers of the next stop clear of the editor and the
// HUD's controls, and the view from before the editor given back when it closes.

#include "screens/train/schedule/TrainScheduleDialog.h"

#include "manager/core/Core.h"
#include "manager/train/TrainScheduleEntry.h"
#include "platform/window/Stage.h"
#include "region/Region2D.h"
#include "region/ZoomRules.h"
#include "region/objects/Factory.h"
#include "region/trains/FXScheduleLayer.h"
#include "screens/events/EventList.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "screens/train/schedule/TrainScheduleListContainer.h"
#include "system/UI/fxUI/FXUI.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace {

/// The room round the place of a stop, in design pixels: for an offer above it, and for its name below.
constexpr Rect PLACE_ROOM{-56, -150, 112, 190};
/// The offers that the view tries to keep clear of the controls, nearest first.
constexpr std::size_t OFFERS_KEPT_CLEAR = 8;

/// How far a marker keeps from the controls, in design pixels.
constexpr double MARKER_GAP = 8;
/// In stage pixels, what the camera's whole map pixels may shift a name by.
constexpr double ROUNDING = 1;

/// Scales closer than this are one.
constexpr double SAME_SCALE = 1e-9;

/// Where a marker lies round the point that it marks, with its gap, in design pixels.
Rect markerExtent(const FXElement& marker) {
    return Rect{-marker.pivotX(), -marker.pivotY(), marker.width(), marker.height()}.inflated(MARKER_GAP, MARKER_GAP);
}

framing::Box boxAt(Point at, const Rect& extent, double uiScale, bool inside = true) {
    return {{at.x + extent.x * uiScale, at.y + extent.y * uiScale, extent.width * uiScale, extent.height * uiScale},
            inside};
}

void sortByDistance(std::vector<framing::Box>& boxes, Point from) {
    std::ranges::stable_sort(boxes, {}, [from](const framing::Box& box) { return distance(box.rect.center(), from); });
}

} // namespace

framing::MapWindow TrainScheduleDialog::mapWindow(bool withQuestBubble) const {
    const Ref<Stage> stage = Stage::getInstance();
    framing::MapWindow window;
    window.stage = {0, 0, double(stage->stageWidth()), double(stage->stageHeight())};
    if (isPortrait()) {
        const double top = require("mNavigationBar")->getAbsoluteBounds().bottom();
        const double bottom = require("mActionBar")->getAbsoluteBounds().y;
        window.free = {0, top, window.stage.width, bottom - top};
    } else {
        const Rect panel = getAbsoluteBounds();
        window.free = {panel.right(), panel.y, window.stage.width - panel.right(), window.stage.height - panel.y};
    }
    const Ref<AbstractGameOverlay> hud = core()->gameOverlay();
    if (const Ref<FXElement>& buttons = hud->mapButtons()) {
        for (const Ref<FXElement>& button : buttons->getChildren()) {
            if (button->getAbsoluteVisibility())
                window.controls.push_back(button->getAbsoluteBounds());
        }
    }
    if (const Ref<FXElement> timers = hud->getEventList().as<FXElement>(); timers && timers->getAbsoluteVisibility())
        window.controls.push_back(framing::shownBounds(*timers));
    // The quest button and its open bubble, and the bar with which a sitter leaves the account.
    for (const char* name : {"mBtTutorial", "mBtTutorialBubble", "mEndSitterMode"}) {
        if (!withQuestBubble && std::string_view(name) == "mBtTutorialBubble")
            continue;
        if (const Ref<FXElement> control = hud->searchElementByName(name); control && control->getAbsoluteVisibility())
            window.controls.push_back(control->getAbsoluteBounds());
    }
    return window;
}

Point TrainScheduleDialog::stagePointAtRest(Point mapPoint, double scale) const {
    const Ref<Region2D> map = core()->region2D();
    return map->stagePointAtRest(map->getPos()) + (mapPoint - map->getPos()) * scale;
}

std::vector<framing::Box> TrainScheduleDialog::stopBoxes(double scale) const {
    const double ui = FXUI::getInstance()->getAbsoluteScaleX();
    std::vector<framing::Box> boxes;
    std::set<std::string> places;
    for (const Ref<TrainScheduleListContainer>& row : stopRows()) {
        const Ref<MapObject>& place = row->entry()->getMapObject();
        if (!place || !places.insert(place->getID()).second)
            continue;
        framing::Box room = boxAt(stagePointAtRest(place->getPosition(), scale), PLACE_ROOM, ui);
        // A long name reaches beyond the room under the place, and so may the emblem above a factory. Each keeps the
        // markers' gap, so that it does not touch the edge of the editor.
        const auto include = [&](const Rect& onMap) {
            const Point corner = stagePointAtRest({onMap.x, onMap.y}, scale);
            const Rect shown{corner.x, corner.y, onMap.width * scale, onMap.height * scale};
            const double gap = MARKER_GAP * ui + ROUNDING;
            room.rect = room.rect.united(shown.inflated(gap, gap));
        };
        if (const std::optional<Rect> name = place->nameBounds())
            include(*name);
        if (const Ref<Factory> factory = place.as<Factory>()) {
            if (const std::optional<Rect> emblem = factory->emblemBounds())
                include(*emblem);
        }
        boxes.push_back(room);
    }
    for (const Ref<FXElement>& marker : scheduleLayer()->getChildren()) {
        if (marker->visible() && !marker->data().unbox<ScheduleSelection>())
            boxes.push_back(boxAt(stagePointAtRest({marker->x(), marker->y()}, scale), markerExtent(*marker), ui));
    }
    return boxes;
}

std::vector<framing::Box> TrainScheduleDialog::offerBoxes(double scale) const {
    const double ui = FXUI::getInstance()->getAbsoluteScaleX();
    std::vector<framing::Box> boxes;
    for (const Ref<FXElement>& marker : scheduleLayer()->getChildren()) {
        if (marker->data().unbox<ScheduleSelection>())
            boxes.push_back(boxAt(stagePointAtRest({marker->x(), marker->y()}, scale), markerExtent(*marker), ui));
    }
    return boxes;
}

/// While the schedule needs another stop, the advice points to the offers, so the one nearest to the middle of the
/// view must show.
std::optional<framing::Box> TrainScheduleDialog::offerToShow(const framing::MapWindow& window, double scale) const {
    if (require("mBtOK")->enabled())
        return std::nullopt;
    std::vector<framing::Box> offers = offerBoxes(scale);
    sortByDistance(offers, window.free.center());
    return offers.empty() ? std::nullopt : std::optional(offers.front());
}

/// The stops, nearest to the middle of the view first, after the offer to show.
std::vector<framing::Box> TrainScheduleDialog::mustShow(const framing::MapWindow& window, double scale) const {
    std::vector<framing::Box> boxes = stopBoxes(scale);
    sortByDistance(boxes, window.free.center());
    if (const std::optional<framing::Box> offer = offerToShow(window, scale))
        boxes.insert(boxes.begin(), *offer);
    return boxes;
}

/// Zooms to the scale and moves the view so that what must show lies clear of the editor, the map's buttons and the
/// HUD's timers, and that the offers nearby do not lie under those controls, as far as each is possible. The view
/// moves no further than that from the train, or from where the offer to show lies in the middle.
void TrainScheduleDialog::moveView(const framing::MapWindow& window, double scale) {
    const ViewPlan plan = planView(window, scale);
    const Ref<Region2D> map = core()->region2D();
    if (scale != map->scaleAimedAt())
        map->setZoom(scale);
    if (plan.move != Point{})
        map->setPos(map->getPos() - plan.move / scale);
    mViewLeft = {map->getPos(), scale};
}

TrainScheduleDialog::ViewPlan TrainScheduleDialog::planView(const framing::MapWindow& window, double scale) const {
    std::vector<framing::Box> boxes = mustShow(window, scale);
    const std::size_t mustShowCount = boxes.size();
    const std::optional<framing::Box> offer = offerToShow(window, scale);
    const Point aim = offer ? window.free.center() - offer->rect.center() : Point{};

    const std::vector<framing::Box> offers = offerBoxes(scale);
    std::vector<std::size_t> nearby;
    for (std::size_t index = 0; index < offers.size(); ++index) {
        if (offers[index].rect.intersects(window.stage))
            nearby.push_back(index);
    }
    std::ranges::stable_sort(
        nearby, {}, [&](std::size_t index) { return distance(offers[index].rect.center(), window.free.center()); });
    if (nearby.size() > OFFERS_KEPT_CLEAR)
        nearby.resize(OFFERS_KEPT_CLEAR);
    for (const std::size_t index : nearby)
        boxes.push_back({offers[index].rect, false});

    ViewPlan plan{framing::bestMove(window, boxes, aim)};
    const auto isClear = [&](const framing::Box& box) { return framing::isClear(window, box, plan.move); };
    plan.showsRoute = std::all_of(boxes.begin(), boxes.begin() + std::ptrdiff_t(mustShowCount), isClear);
    for (std::size_t kept = 0; kept < nearby.size(); ++kept) {
        if (!isClear(boxes[mustShowCount + kept]))
            plan.coveredOffers.push_back(nearby[kept]);
    }
    return plan;
}

/// The next scale out, or the farthest at which the map keeps the details on which the offers lie, where that is
/// nearer: a step that would lose them is cut short.
std::optional<double> TrainScheduleDialog::widerScale(double scale) {
    const double wider = std::max(zoom::stepOut(scale), zoom::OVERVIEW_SCALE);
    return wider < scale && zoom::detailFactor(wider) >= 1 ? std::optional(wider) : std::nullopt;
}

/// A route that does not fit is shown zoomed out by as many steps as it needs, as long as the map keeps the details on
/// which the offers lie. One that does not fit even so keeps the scale, as the stop markers round one place would
/// only crowd each other.
void TrainScheduleDialog::frameRoute() {
    framing::MapWindow window = mapWindow();
    const double current = core()->region2D()->scaleAimedAt();
    const auto fittingScale = [&] {
        for (std::optional<double> scale = current; scale; scale = widerScale(*scale)) {
            if (framing::clearingMove(window, mustShow(window, *scale)))
                return scale;
        }
        return std::optional<double>();
    };
    std::optional<double> fitting = fittingScale();
    // A quest bubble left open across the portrait map may leave a tall route no room: the route comes first, and the
    // bubble closes with a tap.
    if (!fitting) {
        window = mapWindow(false);
        fitting = fittingScale();
    }
    double scale = fitting.value_or(current);
    // An offer nearby that the route leaves under a control is worth one step out, where that clears it and the route
    // and covers no offer that was in view. Offers that only come into view so may lie under a control like any.
    if (const ViewPlan plan = planView(window, scale); !plan.coveredOffers.empty()) {
        if (const std::optional<double> wider = widerScale(scale)) {
            const ViewPlan widerPlan = planView(window, *wider);
            const std::vector<framing::Box> offers = offerBoxes(*wider);
            const auto isCleared = [&](std::size_t index) {
                return framing::isClear(window, {offers[index].rect, false}, widerPlan.move);
            };
            const std::vector<framing::Box> offersBefore = offerBoxes(scale);
            const auto wasInView = [&](std::size_t index) {
                const Rect& rect = offersBefore[index].rect;
                return Rect{rect.x + plan.move.x, rect.y + plan.move.y, rect.width, rect.height}.intersects(
                    window.free);
            };
            if (widerPlan.showsRoute && std::ranges::all_of(plan.coveredOffers, isCleared) &&
                std::ranges::none_of(widerPlan.coveredOffers, wasInView))
                scale = *wider;
        }
    }
    moveView(window, scale);
}

/// The player did not ask for the zoom and the place at which the editor showed the route, so closing gives back the
/// view from before the editor opened, unless they have zoomed or moved it since the editor last did. The place and the
/// zoom go together: the place from before at the zoom chosen in the editor would show neither view.
void TrainScheduleDialog::restoreView() {
    const Ref<Region2D> map = core()->region2D();
    const bool isLeftAsItWas =
        map->getPos() == mViewLeft.place && std::abs(map->scaleAimedAt() - mViewLeft.scale) < SAME_SCALE;
    if (mViewBefore && isLeftAsItWas) {
        // In portrait the parent screen covers the map at once, which would hold an animation until the map shows
        // again.
        const bool isCovered = isPortrait();
        if (std::abs(map->scaleAimedAt() - mViewBefore->scale) >= SAME_SCALE) {
            if (isCovered) {
                map->setZoom(AbstractRegion::NO_ZOOM);
                map->setScale(mViewBefore->scale);
            } else {
                map->setZoom(mViewBefore->scale);
            }
        }
        map->setPos(mViewBefore->place, isCovered);
        if (const Ref<MapObject> followed = mViewBefore->followed.lock(); followed && !followed->isDisposed())
            map->setCamTarget(followed);
    }
    mViewBefore.reset();
}

/// After the stops have changed, a route that can go shows whole, as the player may have followed the offers away
/// from its first stops; while the schedule needs another stop, an offer must show.
void TrainScheduleDialog::showChangedRoute() {
    if (require("mBtOK")->enabled())
        return frameRoute();
    const framing::MapWindow window = mapWindow();
    // A tap may come while the view still zooms out to fit the route.
    const double scale = core()->region2D()->scaleAimedAt();
    const std::vector<framing::Box> offers = offerBoxes(scale);
    const auto isClear = [&window](const framing::Box& offer) { return framing::isClear(window, offer); };
    if (!offers.empty() && std::ranges::none_of(offers, isClear))
        moveView(window, scale);
}
