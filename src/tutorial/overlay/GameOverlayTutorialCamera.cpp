#include "tutorial/overlay/GameOverlayTutorial.h"

#include "base/Clock.h"
#include "region/tracks/TrackConstruction.h"
#include "region/trains/FXRegion.h"
#include "system/UI/fxUI/FXUI.h"
#include "tutorial/TutorialCtrl.h"
#include "tutorial/manager/TutorialCore.h"
#include "tutorial/manager/TutorialTrackList.h"
#include "tutorial/manager/TutorialTrackManager.h"
#include "tutorial/mapObjects/TutorialTrain.h"
#include "tutorial/overlay/TutorialHint.h"
#include "tutorial/region/RegionTutorial.h"
#include "tutorial/region/TutorialMapIconLayer.h"
#include "tutorial/steps/TutorialStep.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace {

/// The marker that stands over a track being built, with its clock.
constexpr const char* CONSTRUCTION_MARKER = "tUITracksUnderContruction";
/// The screen type of a step that speaks over the map alone; a step of a page of its own, such as the factory's whose
/// opening brought its factory into view, leaves the map where that page put it.
constexpr std::string_view MAP_HINT = "SCREEN_TYPE_TUT_HINT";
/// In stage pixels: the map moves on only for a point this far from where it is to stand.
constexpr double CONSTRUCTION_VIEW_SLACK = 1;
/// What a marker that the conductor's words speak of keeps free around it, in design pixels.
constexpr double SPOKEN_MARKER_MARGIN = 16;
/// The share of the room's width and height on each side that a followed train keeps clear of, so that it stays well
/// inside what the player sees while the map moves as little as it can.
constexpr double FOLLOW_INSET = 0.2;

/// Where the construction of a track stands now, its clock over it, in map pixels; none while no track is being built.
std::optional<Point> constructionPoint(const TutorialTrackManager& tracks) {
    for (const auto& [key, connection] : tracks.connections()) {
        const Ref<TrackConstruction>& build = connection ? connection->countdown() : nullptr;
        if (!build || build->duration() <= 0)
            continue;
        const double done = double(nowMs() - build->start()) / build->duration();
        return connection->getPosOnTrack(std::clamp(done, 0.0, 1.0));
    }
    return std::nullopt;
}

/// Where an area of the map, in map pixels, stands on the stage once the camera rests.
Rect atRest(const RegionTutorial& map, const Rect& area) {
    const Point corner = map.stagePointAtRest({area.x, area.y});
    return {corner.x, corner.y, area.width * map.scaleX(), area.height * map.scaleX()};
}

/// How far the map is to move on the stage for an area that stands there at rest to come to the middle of the room, or
/// its top to the room's top where it is taller.
Point shiftToMiddle(const Rect& shown, const Rect& room) {
    return {room.center().x - shown.center().x,
            shown.height > room.height ? room.y - shown.y : room.center().y - shown.center().y};
}

/// The least that the map is to move on the stage for an area that stands there at rest to lie within the room; where
/// it is wider or taller, its middle comes to the room's.
Point shiftInto(const Rect& shown, const Rect& room) {
    const auto along = [](double low, double high, double roomLow, double roomHigh) {
        if (high - low > roomHigh - roomLow)
            return (roomLow + roomHigh - low - high) / 2;
        return low < roomLow ? roomLow - low : high > roomHigh ? roomHigh - high : 0.0;
    };
    return {along(shown.x, shown.right(), room.x, room.right()), along(shown.y, shown.bottom(), room.y, room.bottom())};
}

/// How far the map is to move on the stage for the place that the words speak of to stand whole in the room with
/// something else beside it: the two together in the middle where they fit, else the place at the room's edge
/// farthest from the other, which stands as near as it can.
Point shiftToShowBoth(const Rect& place, const Rect& other, const Rect& room) {
    const auto along = [](double low, double high, double otherLow, double otherHigh, double roomLow, double roomHigh) {
        const double bothLow = std::min(low, otherLow);
        const double bothHigh = std::max(high, otherHigh);
        if (bothHigh - bothLow <= roomHigh - roomLow)
            return (roomLow + roomHigh - bothLow - bothHigh) / 2;
        return otherLow < low ? roomHigh - high : roomLow - low;
    };
    return {along(place.x, place.right(), other.x, other.right(), room.x, room.right()),
            along(place.y, place.bottom(), other.y, other.bottom(), room.y, room.bottom())};
}

void glideBy(RegionTutorial& map, Point shift) {
    const double scale = map.scaleX() > 0 ? map.scaleX() : 1;
    map.setCamTarget(nullptr);
    map.setPos(map.getPos() - shift / scale);
}

} // namespace

Rect GameOverlayTutorial::spokenRoom() const {
    const auto [left, top] = mapFreeTopLeft();
    Rect room{left, top, FXUI::getInstance()->getAbsoluteWidth() - left,
              FXUI::getInstance()->getAbsoluteHeight() - top};
    if (!mTutorialHint)
        return room;
    for (const char* figure : {"mBtTutorial", "mGroupStandard.mBtTutorialBubble",
                               "mGroupFullscreenTablet.mBtTutorialBubble", "mGroupFullscreen.mBtTutorialBubble"}) {
        if (const Ref<FXElement> element = mTutorialHint->getElementByName(figure);
            element && element->getAbsoluteVisibility())
            room.height = std::min(room.height, element->getAbsoluteBounds().y - room.y);
    }
    return room;
}

bool GameOverlayTutorial::fitTogether(const Rect& one, const Rect& other) const {
    const double margin = SPOKEN_MARKER_MARGIN * FXUI::getInstance()->getAbsoluteScaleX();
    const Rect room = spokenRoom().inflated(-margin, -margin);
    const Rect both = one.united(other);
    return both.width <= room.width && both.height <= room.height;
}

std::optional<Point> GameOverlayTutorial::followedConstruction() const {
    const Ref<TutorialCtrl> machine = TutorialCore::getInstance()->tutorialCtrl();
    const TutorialStep* step = machine ? machine->currentStep().get() : nullptr;
    const Ref<RegionTutorial> map = TutorialCore::getInstance()->regionTutorial();
    if (!step || !step->fullscreenHint() || !step->screenID().starts_with(MAP_HINT) || mStation || mTechScreen ||
        !map || !map->visible() || !map->trackManager())
        return std::nullopt;
    return constructionPoint(*map->trackManager());
}

void GameOverlayTutorial::keepSpokenInView() {
    followSpokenTrain();
    keepConstructionInView();
}

/// The train that the step's words speak of stays well inside what he and his words leave of the map while it runs,
/// the map moving only as it leaves that; a player who moves the map takes it over, as from the game's follow.
void GameOverlayTutorial::followSpokenTrain() {
    const Ref<MapObject> train = mFollowedTrain.lock();
    const Ref<RegionTutorial> map = TutorialCore::getInstance()->regionTutorial();
    if (!train || !map || !map->visible())
        return;
    if (mFollowedAt && map->getPos() != *mFollowedAt) {
        mFollowedTrain = nullptr;
        return;
    }
    const Rect room = spokenRoom();
    const std::optional<Rect> area = map->spokenArea(*train);
    if (room.isEmpty() || !area) {
        mFollowedAt = map->getPos();
        return;
    }
    const Rect shown = atRest(*map, *area);
    const Rect inset = room.inflated(-room.width * FOLLOW_INSET, -room.height * FOLLOW_INSET);
    Point shift = shiftInto(shown, inset);
    // Where the words name a place beside it, such as the town it runs to, the two stay whole in view together; where
    // they do not fit, the place stays whole with the train as near as it comes.
    const Ref<TutorialCtrl> machine = TutorialCore::getInstance()->tutorialCtrl();
    const TutorialStep* step = machine ? machine->currentStep().get() : nullptr;
    const Ref<MapObject> beside =
        step && !step->markerPlace().empty() ? map->tutorialObject(step->markerPlace()) : nullptr;
    if (const std::optional<Rect> place = beside ? map->spokenArea(*beside) : std::nullopt) {
        const double margin = SPOKEN_MARKER_MARGIN * FXUI::getInstance()->getAbsoluteScaleX();
        const Rect whole = room.inflated(-margin, -margin);
        const Rect placeShown = atRest(*map, *place);
        shift = fitTogether(shown, placeShown) ? shiftInto(shown.united(placeShown), whole)
                                               : shiftToShowBoth(placeShown, shown, whole);
    }
    if (shift.x != 0 || shift.y != 0)
        glideBy(*map, shift);
    mFollowedAt = map->getPos();
}

/// While a step that fills the screen speaks over the map and a track is being built, the map glides along with the
/// construction, so that the track that his words speak of and its clock stand in the middle of what the panel on the
/// left, the bar above and he and his words below leave of the map. Where his words speak of the place that the track
/// is to join, the two stand there together, or where both do not fit, the place whole with the track as near as it
/// comes.
void GameOverlayTutorial::keepConstructionInView() {
    const std::optional<Point> building = followedConstruction();
    if (!building)
        return;
    const Ref<RegionTutorial> map = TutorialCore::getInstance()->regionTutorial();
    const Rect room = spokenRoom();
    if (room.isEmpty())
        return;
    // The marker with its clock stands over the construction's point.
    Point markerSize;
    if (const Ref<FXElement> layer = map->getFX() ? map->getFX()->getTutorialLayer() : nullptr)
        if (const Ref<FXElement> marker = layer->searchElementByName(CONSTRUCTION_MARKER))
            markerSize = {marker->getAbsoluteWidth(), marker->getAbsoluteHeight()};
    const Point point = map->stagePointAtRest(*building);
    Rect shown{point.x - markerSize.x / 2, point.y - markerSize.y, markerSize.x, markerSize.y};
    Point shift = shiftToMiddle(shown, room);
    const Ref<TutorialCtrl> machine = TutorialCore::getInstance()->tutorialCtrl();
    if (const Ref<MapObject> place = map->tutorialObject(machine->currentStep()->marker())) {
        if (const std::optional<Rect> area = map->spokenArea(*place)) {
            const double margin = SPOKEN_MARKER_MARGIN * FXUI::getInstance()->getAbsoluteScaleX();
            shift = shiftToShowBoth(atRest(*map, *area), shown, room.inflated(-margin, -margin));
        }
    }
    if (std::hypot(shift.x, shift.y) > CONSTRUCTION_VIEW_SLACK)
        glideBy(*map, shift);
}

/// Once in a step, as soon as what the step's words speak of shows, the map glides to where it stands whole above the
/// conductor and his words; a train it follows while it runs, until the player moves the map or the lesson moves on.
void GameOverlayTutorial::keepSpokenMarkerClear() {
    const Ref<TutorialCtrl> machine = tutorial()->tutorialCtrl();
    const Ref<TutorialStep> step = machine ? machine->currentStep() : nullptr;
    const Ref<RegionTutorial> map = tutorial()->regionTutorial();
    if (!map)
        return;
    const Ref<MapObject> spoken = step && !step->marker().empty() ? map->spokenObject(step->marker()) : nullptr;
    if (mFollowedTrain.lock() != spoken)
        mFollowedTrain = nullptr;
    const Ref<TutorialMapIconLayer> icons = map->visible() ? map->iconLayer() : nullptr;
    if (!step || step->marker().empty() || step->number() == mSpokenMarkerStep || !icons || !mTutorialHint ||
        !mTutorialHint->conductorShows() || followedConstruction())
        return;
    if (const Ref<TutorialTrain> train = spoken.as<TutorialTrain>()) {
        if (!train->isShown())
            return;
        mSpokenMarkerStep = step->number();
        mFollowedTrain = train;
        mFollowedAt.reset();
        return;
    }
    // Where it stands on the stage once the camera rests.
    Rect shown;
    if (spoken) {
        const std::optional<Rect> area = map->spokenArea(*spoken);
        if (!area)
            return;
        shown = atRest(*map, *area);
    } else {
        const Ref<FXElement> marker = icons->searchElementByName(step->marker());
        if (!marker || !marker->getAbsoluteVisibility())
            return;
        marker->calc();
        // The layer's origin is the map's.
        const Point origin = map->stagePointAtRest({0, 0});
        shown = marker->getAbsoluteBounds();
        shown.x += origin.x - icons->getAbsoluteX();
        shown.y += origin.y - icons->getAbsoluteY();
    }
    mSpokenMarkerStep = step->number();
    const double margin = SPOKEN_MARKER_MARGIN * FXUI::getInstance()->getAbsoluteScaleX();
    const Rect room = spokenRoom().inflated(-margin, -margin);
    if (room.isEmpty() || room.contains(shown))
        return;
    glideBy(*map, shiftToMiddle(shown, room));
}
