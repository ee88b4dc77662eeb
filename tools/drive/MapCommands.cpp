/*
 * Script commands that find a place on the map by kind and number, bring it into view and press
 * it, or check the map's scale and position. While the tutorial's map is up it stands in for the
 * region map, and shownMap decides between the two anew at each call. A press goes through
 * showTarget, which moves the view and waits, and then through aimAtMap, which looks for a point
 * near the place that reaches the wanted target. What cannot be done is thrown, and runScript adds
 * the file, line and command to it.
 */
#include "drive/Commands.h"
#include "manager/core/Core.h"
#include "manager/profile/ProfileManager.h"
#include "region/Region2D.h"
#include "region/layer/EventsLayer.h"
#include "region/layer/FXRailBuyLayer.h"
#include "region/objects/City.h"
#include "region/objects/Factory.h"
#include "region/objects/ObjectManager.h"
#include "region/trains/FXRegion.h"
#include "system/UI/fxUI/FXUI.h"
#include "tutorial/manager/TutorialAccount.h"
#include "tutorial/manager/TutorialCore.h"
#include "tutorial/mapObjects/TutorialCity.h"
#include "tutorial/mapObjects/TutorialFactory.h"
#include "tutorial/region/RegionTutorial.h"

#include <fmt/core.h>

#include <algorithm>

namespace drive {
namespace {

/// A place on the map, and the marker that stands there if it is one.
struct MapTarget {
    // In the map's own coordinates, not the stage's; aimAtMap converts it with localToGlobal
    // before a tap.
    Point position;
    Ref<FXElement> marker = {};
};

/// The tutorial's map while the tutorial runs; null otherwise.
Ref<RegionTutorial> tutorialMap() {
    // A tutorial map that is disposed or not yet complete counts as none, so callers then turn to
    // the region map.
    const Ref<TutorialCore> tutorial = TutorialCore::existing();
    const Ref<RegionTutorial> map = tutorial && tutorial->isRunning() ? tutorial->regionTutorial() : nullptr;
    return map && !map->isDisposed() && map->isComplete() ? map : nullptr;
}

// Throws instead of returning null, so callers use the result unchecked.
Ref<AbstractRegion> shownMap() {
    if (const Ref<RegionTutorial> tutorial = tutorialMap())
        return tutorial;
    const Ref<Region2D> map = core()->region2D();
    if (!map || !map->isStarted())
        throw std::runtime_error("there is no map");
    return map;
}

// The origin from which showTarget numbers its targets, and the place that expect-home measures
// from.
Point homePosition() {
    if (const Ref<RegionTutorial> tutorial = tutorialMap())
        return tutorial->tutorialObject(TutorialCore::existing()->tutorialAccount()->hometownID())->position();
    return shownMap()->getMapObject(core()->profileManager()->getLocationID())->position();
}

/// The tutorial has one city, four factories and the markers of its one track to buy.
std::vector<MapTarget> tutorialTargets(const RegionTutorial& map, const std::string& kind) {
    std::vector<MapTarget> targets;
    if (kind == "track") {
        // The layer holds other children too, so the markers to buy are told apart by the start of
        // their name.
        for (const Ref<FXElement>& marker : map.getFX()->getTutorialLayer()->getChildren()) {
            if (marker->name().starts_with("tUITracks"))
                targets.push_back({{marker->x(), marker->y()}, marker});
        }
        return targets;
    }
    if (kind != "city" && kind != "factory")
        throw std::runtime_error("expected city, factory or track");
    // Only "city" and "factory" get this far, so whatever is not "city" means factory. The cast
    // gives null for an object of the other type, which drops it.
    for (const auto& [id, place] : map.tutorialObjects()) {
        if (kind == "city" ? bool(place.as<TutorialCity>()) : bool(place.as<TutorialFactory>()))
            targets.push_back({place->position()});
    }
    return targets;
}

std::vector<MapTarget> targetsOfKind(const std::string& kind) {
    if (const Ref<RegionTutorial> tutorial = tutorialMap())
        return tutorialTargets(*tutorial, kind);
    std::vector<MapTarget> targets;
    if (kind == "city") {
        for (const auto& [id, city] : core()->objectManager()->getCities())
            targets.push_back({city->position()});
    } else if (kind == "factory") {
        for (const auto& [id, factory] : core()->objectManager()->getFactories())
            targets.push_back({factory->position()});
    } else if (kind == "track") {
        // The marker is kept with the position, because a press on a track has to hit that element
        // and not the bare map.
        for (const Ref<FXElement>& marker : core()->region2D()->getFX()->getRailButtonLayer()->getChildren())
            targets.push_back({{marker->x(), marker->y()}, marker});
    } else if (kind == "present") {
        // A present gets no marker here, so aimAtMap treats it like a city: the press must pass
        // the interface and reach the map.
        const Ref<DisplayContainer> layer = core()->region2D()->getEventsLayer()->hidingPlaces();
        for (int i = 0; i < layer->numChildren(); ++i) {
            if (const auto present = layer->getChildAt(i).as<MinigameSearchMapSprite>())
                targets.push_back({{present->x(), present->y()}});
        }
    } else {
        throw std::runtime_error("expected city, factory, track or present");
    }
    return targets;
}

/// Null where a press reaches the map.
Ref<FXElement> elementAt(Point point) {
    // The search starts at the root. When the root itself is the answer, no element of the
    // interface lies at the point.
    const Ref<FXUI> ui = FXUI::getInstance();
    const Ref<FXElement> hit = ui->searchClickElement(*ui, point.x, point.y);
    return hit == ui ? nullptr : hit;
}

/// Reads "KIND N" and brings that target to the middle of the view.
MapTarget showTarget(Driver& driver, Arguments& arguments) {
    const Point home = homePosition();
    std::vector<MapTarget> targets = targetsOfKind(arguments.word());
    const int number = arguments.integer();
    // Numbers count from 1. With three targets, 0 and 4 both fail with "there are 3".
    if (number < 1 || number > std::ssize(targets))
        throw std::runtime_error(fmt::format("there are {}", targets.size()));
    // Number 1 is the nearest to home, whatever order the containers gave. Targets equally far
    // away keep the order in which they were listed.
    std::ranges::stable_sort(targets, {}, [&](const MapTarget& target) { return distance(target.position, home); });
    const MapTarget& target = targets[size_t(number - 1)];
    // The camera's target is cleared before the position is set, so that the view stays there and
    // does not go on following something.
    shownMap()->setCamTarget(nullptr);
    shownMap()->setPos(target.position, true);
    // Long enough that a tap does not count as the second of a double tap.
    driver.wait(AbstractRegion::DOUBLE_TAP_DELAY);
    // Returned by value, since the reference points into the local list.
    return target;
}

// When no point is free, aimAtMap throws before the tap, so nothing gets pressed.
void tapMapCommand(Driver& driver, Arguments& arguments) {
    driver.tapAt(aimAtMap(driver, arguments));
}

void doubleTapCommand(Driver& driver, Arguments&) {
    const Ref<FXUI> ui = FXUI::getInstance();
    const Point stage{ui->getAbsoluteWidth(), ui->getAbsoluteHeight()};
    // Walks down the stage's diagonal. On a stage of 1000 by 600 the first point is (200, 120) and
    // the next (230, 138).
    for (double share = 0.2; share < 0.8; share += 0.03) {
        const Point point = stage * share;
        // Both tests are needed: the first finds elements of the interface, the second objects of
        // the map, which elementAt does not report.
        if (elementAt(point) || shownMap()->getObjectAt(point.x, point.y))
            continue;
        driver.tapAt(point);
        return driver.tapAt(point);
    }
    throw std::runtime_error("there is no free ground");
}

// Reads the lower bound first, then the upper; both count as within. With the two swapped, as in
// "1 0.5", no value passes.
void expectWithin(Arguments& arguments, double value) {
    const double lowest = arguments.number();
    const double highest = arguments.number();
    if (value < lowest || value > highest)
        throw std::runtime_error(fmt::format("it is {}", value));
}

} // namespace

Point aimAtMap(Driver& driver, Arguments& arguments) {
    const MapTarget target = showTarget(driver, arguments);
    // Converted only after showTarget has moved the view, since the same place falls on another
    // point of the stage before that.
    const Point middle = shownMap()->localToGlobal(target.position);
    // Flags and other markers may stand on the spot itself.
    const double reach = 24 * shownMap()->scaleX();
    // At a scale of 0.5 the reach is 12, so the offsets tried are (0, 0), (0, -12), (0, 12), (-24,
    // 0) and (24, 0), and the first that fits wins.
    for (const Point offset : {Point{}, Point{0, -reach}, Point{0, reach}, Point{-2 * reach, 0}, Point{2 * reach, 0}}) {
        const Point point = middle + offset;
        const Ref<FXElement> hit = elementAt(point);
        // With a marker, the element hit has to belong to it. Without one, there must be no hit at
        // all, so that the press reaches the map.
        if (target.marker ? hit && target.marker->isDescendant(hit) : !hit)
            return point;
    }
    throw std::runtime_error("it is hidden or covered");
}

void addMapCommands(CommandTable& commands) {
    commands["tap-map"] = tapMapCommand;
    commands["double-tap-map"] = doubleTapCommand;
    // The target that showTarget returns is not needed here; the moved view is all that this
    // command is for.
    commands["show-map"] = showTarget;
    commands["expect-scale"] = [](Driver&, Arguments& arguments) { expectWithin(arguments, shownMap()->scaleX()); };
    commands["expect-home"] = [](Driver&, Arguments& arguments) {
        expectWithin(arguments, distance(shownMap()->getPos(), homePosition()));
    };
}

} // namespace drive
