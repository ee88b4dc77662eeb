#include "tutorial/overlay/GameOverlayTutorial.h"

#include "base/Clock.h"
#include "platform/window/Stage.h"
#include "region/tracks/TrackConstruction.h"
#include "region/trains/FXRegion.h"
#include "system/UI/fxUI/FXUI.h"
#include "tutorial/TutorialCtrl.h"
#include "tutorial/manager/TutorialCore.h"
#include "tutorial/manager/TutorialTrackList.h"
#include "tutorial/manager/TutorialTrackManager.h"
#include "tutorial/overlay/TutorialHint.h"
#include "tutorial/region/RegionTutorial.h"
#include "tutorial/steps/TutorialStep.h"
#include "utils/Utils.h"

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

} // namespace

/// While a step that fills the screen speaks over the map and a track is being built, the map glides along with the
/// construction, so that the track that his words speak of and its clock stand in the middle of what the panel on the
/// left, the bar above and he and his words below leave of the map.
void GameOverlayTutorial::keepConstructionInView() {
    const Ref<TutorialCtrl> machine = TutorialCore::getInstance()->tutorialCtrl();
    const TutorialStep* step = machine ? machine->currentStep().get() : nullptr;
    const Ref<RegionTutorial> map = TutorialCore::getInstance()->regionTutorial();
    if (!step || !step->fullscreenHint() || !step->screenID().starts_with(MAP_HINT) || mStation || mTechScreen ||
        !map || !map->visible() || !map->trackManager())
        return;
    const std::optional<Point> building = constructionPoint(*map->trackManager());
    if (!building)
        return;
    const double width = Utils::stage()->stageWidth();
    const double height = Utils::stage()->stageHeight();
    const auto [left, top] = mapFreeTopLeft();
    double bottom = height;
    if (mTutorialHint) {
        for (const char* name :
             {"mBtTutorial", "mGroupFullscreen.mBtTutorialBubble", "mGroupFullscreenTablet.mBtTutorialBubble"}) {
            if (const Ref<FXElement> figure = mTutorialHint->getElementByName(name);
                figure && figure->getAbsoluteVisibility())
                bottom = std::min(bottom, figure->getAbsoluteBounds().y);
        }
    }
    if (bottom <= top || width <= left)
        return;
    // The marker with its clock stands over the construction's point: it comes whole to the middle.
    double markerHeight = 0;
    if (const Ref<FXElement> layer = map->getFX() ? map->getFX()->getTutorialLayer() : nullptr)
        if (const Ref<FXElement> marker = layer->searchElementByName(CONSTRUCTION_MARKER))
            markerHeight = marker->getAbsoluteHeight();
    const Point wanted = {(left + width) / 2, (top + bottom + markerHeight) / 2};
    const Point shown = map->stagePointAtRest(*building);
    if (std::hypot(shown.x - wanted.x, shown.y - wanted.y) <= CONSTRUCTION_VIEW_SLACK)
        return;
    const double scale = map->scaleX() > 0 ? map->scaleX() : 1;
    map->setCamTarget(nullptr);
    map->setPos(map->getPos() + (shown - wanted) * (1 / scale));
}
