// How the tutorial's HUD points at the control that a step waits for: the target's search, and the arrow that
// follows it.

#include "tutorial/overlay/GameOverlayTutorial.h"

#include "base/Text.h"
#include "platform/display/Image.h"
#include "platform/display/Texture.h"
#include "platform/window/Stage.h"
#include "region/objects/MapObject.h"
#include "region/trains/FXRegion.h"
#include "screens/overlay/SMSWidget.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXImage.h"
#include "system/UI/fxUI/FXScreen.h"
#include "system/UI/fxUI/FXText.h"
#include "system/UI/fxUI/FXUI.h"
#include "system/UI/fxUI/LibraryManager.h"
#include "tutorial/InterfaceAnimationController.h"
#include "tutorial/TutorialCtrl.h"
#include "tutorial/TutorialProperties.h"
#include "tutorial/manager/TutorialCore.h"
#include "tutorial/manager/TutorialTrackManager.h"
#include "tutorial/mapObjects/TutorialTrain.h"
#include "tutorial/mapObjects/TutorialTrainIndicator.h"
#include "tutorial/overlay/ArrowPlacement.h"
#include "tutorial/overlay/TutorialHint.h"
#include "tutorial/region/RegionTutorial.h"
#include "tutorial/region/TutorialMapCtrl.h"
#include "tutorial/region/TutorialMapIconLayer.h"
#include "tutorial/screens/TutorialDialogs.h"
#include "tutorial/screens/dialogs/TutorialCampaigns.h"
#include "tutorial/screens/research/TutorialTechTree.h"
#include "tutorial/screens/train/TutorialTabTrainScheduleDialog.h"
#include "tutorial/screens/train/TutorialTabTrainUpgrades.h"
#include "tutorial/screens/train/TutorialTrainDetails.h"
#include "tutorial/screens/vehicles/TutorialTrainListContainer.h"
#include "tutorial/steps/TutorialStep.h"
#include "tutorial/steps/TutorialStepIds.h"
#include "utils/Utils.h"

#include <algorithm>
#include <cmath>

using namespace TutorialProperties;

namespace {

constexpr const char* ARROW_TEMPLATE = "tSpriteTutorialArrow";
/// The arrow's picture pointing down, and lying on its side pointing left, as it stands beside its target.
constexpr const char* ARROW_PICTURE = "SpriteTutorialArrow";
constexpr const char* ARROW_PICTURE_BESIDE = "SpriteTutorialArrowLeft";
/// How far the arrow bobs, in design pixels, and how long one sweep takes.
constexpr double ARROW_BOB = 50;
constexpr double ARROW_SWEEP_SECONDS = 0.5;
/// Over a place on the map, the arrow's top stands this many of its heights above the place.
constexpr double ARROW_RISE = 2;
/// An element's layout settles before the arrow is placed on it.
constexpr int ARROW_DELAY_MS = 5;
/// In design pixels: a picture larger than this is a ground or an illustration, not a figure's icon.
constexpr double LARGEST_ICON = 96;
/// The share of the stage that a card beside the target may take at most; a larger panel is what it lies on.
constexpr double LARGEST_CARD = 1.0 / 8;
/// And a picture beside it; a larger one is a ground.
constexpr double LARGEST_PICTURE = 1.0 / 3;
/// Of the largest icon: a thinner picture is a rule or a panel's shadow along its edge, not one the words speak of.
constexpr double THINNEST_PICTURE = 1.0 / 4;
/// Of the width of its screen: a picture as wide is a band across it, such as a title bar or the ground behind an
/// engine, not a picture beside the target.
constexpr double BAND_WIDTH = 0.9;
constexpr const char* NOTICE = "mNotificationDefault";
/// How much larger or smaller than the target an element beside it may be and still be taken for its like.
constexpr double NEIGHBOUR_SIZE_RATIO = 2;
/// How often the arrow at rest looks again whether its place still leaves the words beside it free.
constexpr int ARROW_RECHECK_FRAMES = 30;
/// The research tree's page has laid out its items by then; a page still loading is asked again as often.
constexpr int RESEARCH_TARGET_DELAY_MS = 50;
/// How often a step that waits for a control looks for it again while it has no arrow, as a screen that holds the
/// control loads after the step began, or closes and opens again.
constexpr int ARROW_SEARCH_FRAMES = 10;
constexpr const char* BUBBLE_BUTTON = "mBtTutorialBubble";
constexpr const char* SELECTOR = "tGroupStationUnselected";
constexpr const char* CONFIRM = "mBtConfirm";
/// The share of the stage's width and height at its edges, and the HUD's bar at the top, in which a place on the map
/// counts as out of view.
constexpr double VIEW_MARGIN = 0.1;
/// The share of the font size that a line leaves free above and below its letters.
constexpr double LINE_PADDING = 0.2;
/// In design pixels: the arrow keeps this far from the first and last letter of a line.
constexpr double WORD_GAP = 8;
/// A picture at least this opaque hides what lies wholly under it; a dim lets it show through.
constexpr double OPAQUE = 0.99;
/// Of its full size: the arrow that the conductor's words leave room for, where they can.
constexpr double ROOM_SCALE = 0.5;

Rect clippedByWindows(const FXElement& element, const Rect& area) {
    return GameOverlayTutorial::clippedByWindows(element, area);
}

bool isBand(const FXElement& picture, const Rect& shown) {
    const Ref<FXScreen> screen = picture.ancestor<FXScreen>();
    return screen && std::abs(shown.width) >= screen->getAbsoluteBounds().width * BAND_WIDTH;
}

/// An obstacle as the tree draws it, and the picture that may hide it: what an opaque picture drawn later holds
/// wholly, such as the map's markers under a page, is not seen and need not be left free.
struct Seen {
    Rect area;
    std::vector<Rect>* into = nullptr;
    std::size_t order = 0;
    /// The last drawn of what it holds, such as a button's own face, which hides nothing of it.
    std::size_t end = 0;
};

struct Obstacles {
    std::vector<Seen> seen;
    std::vector<Seen> opaque;
    std::size_t drawn = 0;

    void add(const Rect& area, std::vector<Rect>& into) { seen.push_back({area, &into, drawn, drawn}); }
    /// Each obstacle that shows on the stage goes where it was to go. Only what is on the stage counts for a picture
    /// that hides it, so that a station's building reaching past the screen's edge is hidden by the page over it.
    void hand(const Rect& stage) const {
        for (const Seen& obstacle : seen) {
            // A flipped picture's box has a negative side, which cuts to nothing.
            const Rect onStage = obstacle.area.intersection(stage);
            const Rect shown = onStage.isEmpty() ? obstacle.area : onStage;
            const bool hidden = std::ranges::any_of(opaque, [&obstacle, &shown](const Seen& picture) {
                return picture.order > obstacle.end && picture.area.inflated(1, 1).contains(shown);
            });
            if (!hidden)
                obstacle.into->push_back(obstacle.area);
        }
    }
};

/// What the arrow should leave free: the letters of every text that the interface shows, the icons that go with
/// them, and the controls other than the target and those that hold it or that it holds, in stage pixels. A control
/// as large as half the stage is a ground to tap on, not a place. What is still fading in counts: the hint's bubble
/// starts clear. The target's own words and icons make up its content.
void collectObstacles(const FXElement& parent, const Ref<FXElement>& target, const Ref<FXElement>& arrow,
                      ArrowPlacement::Request& request, double largestIcon, Obstacles& obstacles) {
    for (const Ref<FXElement>& child : parent.getChildren()) {
        if (child == arrow || !child->visible() || !child->getAbsoluteVisibility())
            continue;
        ++obstacles.drawn;
        const std::size_t firstSeen = obstacles.seen.size();
        const bool ofTarget = target->isDescendant(child);
        // Any picture hides what was drawn before it, a panel that holds the target too.
        if (child.as<FXImage>() && child->getTexture() && child->getAbsoluteAlpha() >= OPAQUE) {
            if (const Rect shown = clippedByWindows(*child, child->getAbsoluteBounds()); !shown.isEmpty())
                obstacles.opaque.push_back({shown, nullptr, obstacles.drawn});
        }
        // What a screen marks to be read with its pictures, such as a ticket with its prize.
        if (const Value* keepsClear = child->findProperty(GameOverlayTutorial::ARROW_KEEPS_CLEAR);
            keepsClear && keepsClear->toBool() && !ofTarget && !child->isDescendant(target)) {
            if (const Rect shown = clippedByWindows(*child, child->getAbsoluteBounds()); !shown.isEmpty())
                obstacles.add(shown, request.keepClear);
        }
        if (const Ref<FXText> text = child.as<FXText>(); text && !trim(text->displayText()).empty()) {
            Rect letters =
                text->getTextBounds().inflated(0, -LINE_PADDING * text->textSize() * text->getAbsoluteScaleY());
            letters.x += text->getAbsoluteX();
            letters.y += text->getAbsoluteY();
            if (const Rect shown = clippedByWindows(*text, letters); !shown.isEmpty()) {
                obstacles.add(shown, request.words);
                if (ofTarget)
                    request.content = request.content.united(shown);
            }
        } else if (child.as<FXImage>() && child->getTexture() && !child->isDescendant(target)) {
            const Rect shown = clippedByWindows(*child, child->getAbsoluteBounds());
            if (!shown.isEmpty() && std::abs(shown.width) <= largestIcon && std::abs(shown.height) <= largestIcon) {
                obstacles.add(shown, request.icons);
                if (ofTarget)
                    request.content = request.content.united(shown);
            } else if (!shown.isEmpty() && !ofTarget && child.as<FXImage>()->nssRect() &&
                       shown.width * shown.height < request.stage.width * request.stage.height * LARGEST_CARD &&
                       !shown.intersects(request.target) && !child->ancestor<TutorialHint>() &&
                       !child->ancestor<SMSWidget>()) {
                // A card that holds words beside the target's, such as the status bar's figures, is left free as
                // its icons are: an arrow on it seems to point at it. One under the target is what it lies on, and
                // the bubble and the notice count by themselves.
                obstacles.add(shown, request.icons);
            } else if (!shown.isEmpty() && !ofTarget && !child.as<FXImage>()->nssRect() &&
                       std::min(std::abs(shown.width), std::abs(shown.height)) >= largestIcon * THINNEST_PICTURE &&
                       !isBand(*child, shown) &&
                       shown.width * shown.height < request.stage.width * request.stage.height * LARGEST_PICTURE &&
                       !shown.intersects(request.target) && !child->ancestor<TutorialHint>() &&
                       !child->ancestor<SMSWidget>()) {
                // A picture beside the target, such as the engine over its service button.
                obstacles.add(shown, request.pictures);
            }
        } else if (child.as<FXButton>() && child->getAbsoluteClickable() && !child->isDescendant(target) && !ofTarget) {
            const Rect shown = clippedByWindows(*child, child->getAbsoluteBounds());
            // The conductor and his large bubble are as much to be read as words; the small one, with his words, is
            // left free by every arrow but one beside a side panel, where it steps along with him.
            const bool isHint = child->name() == "mBtTutorial" || child->name() == "mBtTutorialBubble";
            const bool isSmallBubble = isHint && parent.name() == "mGroupStandard";
            if (!shown.isEmpty() && shown.width * shown.height < request.stage.width * request.stage.height / 2)
                obstacles.add(shown, isSmallBubble ? request.bubble : isHint ? request.givesWay : request.controls);
        }
        const std::size_t ownSeen = obstacles.seen.size();
        collectObstacles(*child, target, arrow, request, largestIcon, obstacles);
        for (std::size_t index = firstSeen; index < ownSeen; ++index)
            obstacles.seen[index].end = obstacles.drawn;
    }
}
/// The map writes its places' names beneath all of the interface: they are words to leave free too, but where a
/// picture of the interface hides them.
void collectMapNames(ArrowPlacement::Request& request, Obstacles& obstacles) {
    const Ref<RegionTutorial> map = TutorialCore::getInstance()->regionTutorial();
    if (!map || map->isDisposed() || !map->visible())
        return;
    for (const auto& [id, place] : map->tutorialObjects()) {
        if (const std::optional<Rect> name = map->nameOnStage(*place))
            obstacles.seen.push_back({*name, &request.words});
    }
}

/// The target's siblings of about its size, such as the other rows of its list or the other cards of its page.
void collectNeighbours(const Ref<FXElement>& target, ArrowPlacement::Request& request) {
    const Ref<FXElement> parent = target->parent();
    if (!parent)
        return;
    const auto alike = [](double size, double targetSize) {
        return size >= targetSize / NEIGHBOUR_SIZE_RATIO && size <= targetSize * NEIGHBOUR_SIZE_RATIO;
    };
    for (const Ref<FXElement>& sibling : parent->getChildren()) {
        if (sibling == target || !sibling->visible() || !sibling->getAbsoluteVisibility())
            continue;
        const Rect bounds = sibling->getAbsoluteBounds();
        const Rect shown = clippedByWindows(*sibling, bounds);
        if (!shown.isEmpty() && alike(bounds.width, request.target.width) &&
            alike(bounds.height, request.target.height))
            request.neighbours.push_back(shown);
    }
}

/// The last drawn of the shown elements of that name in the tree, the arrow aside.
void collectShownNamed(const FXElement& parent, std::string_view name, const Ref<FXElement>& arrow,
                       Ref<FXElement>& found) {
    for (const Ref<FXElement>& child : parent.getChildren()) {
        if (child == arrow || !child->visible() || child->isDisposed())
            continue;
        if (child->name() == name)
            found = child;
        collectShownNamed(*child, name, arrow, found);
    }
}

Ref<FXElement> lastShownNamed(const Ref<FXElement>& root, std::string_view name, const Ref<FXElement>& arrow) {
    Ref<FXElement> found;
    if (root)
        collectShownNamed(*root, name, arrow, found);
    return found && found->getAbsoluteVisibility() ? found : nullptr;
}

void collectTrainRow(const FXElement& parent, std::string_view trainID, const Ref<FXElement>& arrow,
                     Ref<FXElement>& found) {
    for (const Ref<FXElement>& child : parent.getChildren()) {
        if (child == arrow || !child->visible() || child->isDisposed())
            continue;
        if (const Ref<TutorialTrainListContainer> row = child.as<TutorialTrainListContainer>();
            row && row->getTrain() && row->getTrain()->getID() == trainID)
            found = child;
        collectTrainRow(*child, trainID, arrow, found);
    }
}

/// The fleet's row of that train, where the fleet shows.
Ref<FXElement> shownTrainRow(std::string_view trainID, const Ref<FXElement>& arrow) {
    Ref<FXElement> found;
    collectTrainRow(*FXUI::getInstance(), trainID, arrow, found);
    return found && found->getAbsoluteVisibility() ? found : nullptr;
}

bool isTutorialDialog(const FXElement& screen) {
    return dynamic_cast<const TutorialCampaigns*>(&screen) || dynamic_cast<const TutorialChallengeIntro*>(&screen) ||
           dynamic_cast<const TutorialSteps*>(&screen) || dynamic_cast<const TutorialResult*>(&screen) ||
           dynamic_cast<const TutorialChallengeFail*>(&screen);
}

/// Each element's place in the drawing order of the tree: later is drawn over earlier.
void numberInDrawingOrder(const FXElement& parent, std::vector<const FXElement*>& order) {
    for (const Ref<FXElement>& child : parent.getChildren()) {
        if (!child->visible())
            continue;
        order.push_back(child.get());
        numberInDrawingOrder(*child, order);
    }
}

/// Where the notice shows and where it comes to rest, and so all the way that it slides between; empty while none
/// shows.
Rect noticePath() {
    const Ref<SMSWidget> notice = TutorialCore::getInstance()->tutorialSMSWidget();
    const Ref<FXElement> toast = notice && notice->parent() ? notice->searchElementByName(NOTICE) : nullptr;
    if (!toast || !toast->visible() || !toast->getAbsoluteVisibility())
        return {};
    const std::optional<Rect> resting = notice->restingBounds();
    return toast->getAbsoluteBounds().united(resting ? *resting : Rect{});
}

/// The card or dialog's panel that the target lies on: the nearest stretched picture that holds it, or that lies
/// beneath all of it as the ground of what holds it, smaller than half the stage; empty for none.
Rect panelHolding(const FXElement& target, const Rect& stage) {
    const Rect bounds = target.getAbsoluteBounds();
    const auto isPanel = [&](const Ref<FXElement>& element) {
        const Ref<FXImage> card = element.as<FXImage>();
        const Rect shown = card ? card->getAbsoluteBounds() : Rect{};
        return card && card->visible() && card->getTexture() && card->nssRect() &&
               shown.width * shown.height < stage.width * stage.height / 2 && shown.inflated(1, 1).contains(bounds);
    };
    for (Ref<FXElement> holder = target.parent(); holder; holder = holder->parent()) {
        if (isPanel(holder))
            return clippedByWindows(*holder, holder->getAbsoluteBounds());
        for (const Ref<FXElement>& ground : holder->getChildren()) {
            if (ground.get() != &target && !ground->isDescendant(Ref<FXElement>(const_cast<FXElement*>(&target))) &&
                isPanel(ground))
                return clippedByWindows(*ground, ground->getAbsoluteBounds());
        }
    }
    return {};
}

/// How large the interface stands on the display.
double interfaceScale() {
    const Ref<FXUI> root = FXUI::existing();
    return root && root->getAbsoluteScaleX() > 0 ? root->getAbsoluteScaleX() : 1;
}

/// The conductor's small bubble where it shows; empty while it does not.
Rect smallBubble(const Ref<TutorialHint>& hint) {
    const Ref<FXElement> bubble = hint ? hint->getElementByName("mGroupStandard.mBtTutorialBubble") : nullptr;
    return bubble && bubble->visible() && bubble->getAbsoluteVisibility() ? bubble->getAbsoluteBounds() : Rect{};
}

/// The marker that the schedule editor stands on the place, where one shows.
Ref<FXElement> markerAt(std::string_view placeID) {
    const Ref<RegionTutorial> map = TutorialCore::getInstance()->regionTutorial();
    const Ref<TutorialMapIconLayer> icons = map ? map->iconLayer() : nullptr;
    if (!icons)
        return nullptr;
    for (const Ref<FXElement>& selector : icons->selectors()) {
        const Ref<MapObject> place = selector->data()["mo"].as<MapObject>();
        if (place && place->getID() == placeID && !selector->isDisposed() && selector->visible())
            return selector;
    }
    return nullptr;
}

Ref<Image> findPicture(const DisplayContainer& container, const Ref<Texture>& texture) {
    for (const Ref<DisplayObject>& child : container.children()) {
        if (const Ref<Image> image = child.as<Image>(); image && image->texture() == texture)
            return image;
        if (const Ref<DisplayContainer> inner = child.as<DisplayContainer>()) {
            if (Ref<Image> found = findPicture(*inner, texture))
                return found;
        }
    }
    return nullptr;
}

/// What shows of the place's picture on the stage, its transparent margin aside; empty while it has none.
Rect pictureOnStage(const MapObject& place) {
    const Ref<Texture>& texture = place.getTexture();
    const Ref<Image> picture = texture && place.getImage() ? findPicture(*place.getImage(), texture) : nullptr;
    if (!picture || texture->width() <= 0 || texture->height() <= 0)
        return {};
    const Rect local = picture->localBounds();
    const Rect content = texture->content();
    const double across = local.width / texture->width();
    const double down = local.height / texture->height();
    return picture->globalTransform().apply(
        Rect{local.x + content.x * across, local.y + content.y * down, content.width * across, content.height * down});
}

/// The top of what shows of the place's picture, in the map's own units.
std::optional<double> pictureTop(const MapObject& place, const DisplayObject& map) {
    const Rect shown = pictureOnStage(place);
    if (shown.isEmpty())
        return std::nullopt;
    return map.globalToLocal({shown.center().x, shown.y}).y;
}

} // namespace

// The target

void GameOverlayTutorial::disableHighlight() {
    if (mHighlightLayer)
        mHighlightLayer->setVisible(false);
    if (const Ref<RegionTutorial> map = TutorialCore::getInstance()->regionTutorial())
        map->disableHightlight();
    removeArrow();
}

/// The element that the step waits for. Some live where a search of the HUD does not find them, or stand for a
/// place on the map.
Ref<FXElement> GameOverlayTutorial::highlightTarget(const std::string& name, const TutorialStep& step) const {
    if (name == "mBtResearch") {
        const Ref<FXElement> bar = isPortrait() ? getTabBar() : searchElementByName("mToolbar");
        return bar ? bar->searchElementByName(name) : nullptr;
    }
    if (name == TutorialTrainIndicator::SKIN) {
        const Ref<RegionTutorial> map = TutorialCore::getInstance()->regionTutorial();
        const Ref<TutorialMapIconLayer> icons = map ? map->iconLayer() : nullptr;
        return icons ? Ref<FXElement>(icons->trainIndicator()) : nullptr;
    }
    if (const std::optional<Ref<FXElement>> inTrainScreens = trainScreenTarget(name, step.number()))
        return *inTrainScreens;
    if (step.resolveButtonType() == STATION_OBJECT_TYPE && name == step.resolveButtonName())
        return stationTarget(step);
    if (name == SELECTOR)
        return nullptr;
    // The one that shows: a screen's control may also be found in a screen beneath it, and a dialog over the map, the
    // map's icons among them, is no part of the HUD.
    return lastShownNamed(FXUI::getInstance(), name, mHighlightArrow);
}

void GameOverlayTutorial::stopPointing() {
    mStopsPointing = true;
    disableHighlight();
}

void GameOverlayTutorial::pointAtAwaited(const TutorialStep& step) {
    if (mStopsPointing)
        return;
    const Aim aim = awaitedAim(step);
    if (!step.scheduleStop().empty()) {
        const Ref<RegionTutorial> map = TutorialCore::getInstance()->regionTutorial();
        if (const Ref<TutorialMapIconLayer> icons = map ? map->iconLayer() : nullptr)
            icons->keepOnlySelectorsAt(step.scheduleStop());
    }
    if (aim.isEmpty() || !mTutorialHint)
        return;
    if (mHighlightArrow && mArrowTarget) {
        // Over a place, a marker that comes or goes there takes the arrow's tip with it.
        const bool pointsThere = aim.element ? mArrowTarget->target.lock() == aim.element
                                             : mArrowTarget->onMap && mArrowTarget->place == aim.place &&
                                                   mArrowTarget->onMarker == (markerAt(aim.place) != nullptr);
        if (pointsThere)
            return;
    }
    if (aim.element) {
        // The target of a pending placement is not in the record yet.
        if (mHighlightArrow && !mArrowTarget)
            return;
        setHighlightArrow(aim.element, aim.headsUp);
    } else {
        setHighlightArrowOnMap(aim.place);
    }
    mArrowDetour = aim.isDetour;
}

GameOverlayTutorial::ArrowGoal GameOverlayTutorial::arrowGoal(const TutorialStep& step) {
    const std::string& awaited = step.resolveButtonName();
    if (step.resolveButtonType() == CHALLENGE_TYPE)
        return {};
    if (step.highlightButton() && step.highlightOther().empty())
        return step.resolveButtonType() == MAPOBJECT_TYPE ? ArrowGoal{.place = awaited} : ArrowGoal{};
    if (!step.highlightButton() && awaited == BUBBLE_BUTTON)
        return {};
    if (!step.highlightButton() && awaited == SELECTOR)
        return {.place = step.scheduleStop()};
    return {.control = step.highlightButton() ? step.highlightOther() : awaited};
}

/// The control, or the place on the map, that the step waits for; where it cannot be tapped yet, what comes first.
GameOverlayTutorial::Aim GameOverlayTutorial::awaitedAim(const TutorialStep& step) const {
    const ArrowGoal goal = arrowGoal(step);
    if (goal.control.empty())
        return {.place = goal.place};
    const Ref<FXElement> target = highlightTarget(goal.control, step);
    if (goal.control != CONFIRM) {
        if (const Ref<FXElement> question = questionOver(target))
            return {.element = question, .headsUp = true, .isDetour = true};
    }
    if (!target)
        return {};
    if (!target->getAbsoluteEnabled()) {
        if (std::string stop = pendingStop(); !stop.empty())
            return {.place = std::move(stop), .isDetour = true};
    }
    return {.element = target};
}

/// A question such as a purchase's stands over the screen that asked it, until the player answers; a screen that
/// opened over the control, such as a showroom over its list's tabs, is closed first.
Ref<FXElement> GameOverlayTutorial::questionOver(const Ref<FXElement>& target) const {
    const Ref<FXUI> root = FXUI::getInstance();
    const Ref<FXElement> confirm = lastShownNamed(root, CONFIRM, mHighlightArrow);
    if (confirm && confirm->getAbsoluteEnabled() && !target)
        return confirm;
    if (!target)
        return nullptr;
    std::vector<const FXElement*> order;
    numberInDrawingOrder(*root, order);
    const auto targetAt = std::ranges::find(order, target.get());
    if (targetAt == order.end())
        return nullptr;
    if (confirm && confirm->getAbsoluteEnabled() && std::ranges::find(order, confirm.get()) > targetAt &&
        !target->isDescendant(confirm))
        return confirm;
    const Point middle = target->getAbsoluteBounds().center();
    for (auto above = targetAt + 1; above != order.end(); ++above) {
        const FXElement* screen = *above;
        // The tutorial's own dialogs end by their own buttons; closing one ends the tutorial.
        if (!dynamic_cast<const FXScreen*>(screen) || isTutorialDialog(*screen) || screen == mTutorialHint.get() ||
            screen->isDescendant(target) || !screen->getAbsoluteBounds().contains(middle))
            continue;
        if (const Ref<FXElement> close =
                lastShownNamed(Ref<FXElement>(const_cast<FXElement*>(screen)), "mBtClose", mHighlightArrow);
            close && close->getAbsoluteEnabled())
            return close;
    }
    return nullptr;
}

/// The editor's confirmation waits while its last stop loads: the arrow goes on a place that takes the good.
std::string GameOverlayTutorial::pendingStop() const {
    const Ref<RegionTutorial> map = TutorialCore::getInstance()->regionTutorial();
    const Ref<TutorialMapIconLayer> icons = map ? map->iconLayer() : nullptr;
    if (!trainScheduleDialog() || !icons)
        return {};
    for (const Ref<FXElement>& selector : icons->selectors()) {
        if (const Ref<MapObject> place = selector->data()["mo"].as<MapObject>();
            place && selector->clickable() && selector->data()["amount"].toInt() < 0)
            return place->getID();
    }
    return {};
}

void GameOverlayTutorial::pointAtResearchTarget(int generation) {
    delayCall(RESEARCH_TARGET_DELAY_MS, {this, [this, generation] {
                                             if (generation != mArrowGeneration || !mTechScreen)
                                                 return;
                                             if (const Ref<FXElement> target = mTechScreen->targetBtn())
                                                 setHighlightArrow(target);
                                             else if (mTechScreen->activeTechScreen())
                                                 pointAtResearchTarget(generation);
                                         }});
}

/// The controls that only the open train details and schedule editor hold. Nothing while the screen that holds one is
/// not open, and no answer for a control that is looked for in the HUD.
std::optional<Ref<FXElement>> GameOverlayTutorial::trainScreenTarget(const std::string& name, int step) const {
    const Ref<TutorialTrainDetails> details = trainDetails();
    const Ref<TutorialTabTrainScheduleDialog> dialog = trainScheduleDialog();
    // A lesson about one train moves on only when that one is opened, so the arrow goes on its row.
    if (const char* asked = TutorialTrainDetails::lessonTrain(step);
        asked && name == TutorialTrainListContainer::ROW_NAME)
        return shownTrainRow(asked, mHighlightArrow);
    if (name == "mBtNext" && step == TutorialStepIds::NEXT_TRAIN)
        return details ? details->searchElementByName(name) : nullptr;
    if (name == "mBtUpgradeContainer")
        return details && details->tabUpgrade() ? details->tabUpgrade()->highlightContainer() : nullptr;
    if (name == "mBtDeleteStation") {
        const Ref<FXElement> last = dialog ? dialog->lastStation() : nullptr;
        return last ? last->searchElementByName(name) : nullptr;
    }
    // The editor's own: while it is open, the train details beneath it hold another.
    if (name == "mBtOK" && dialog)
        return dialog->searchElementByName(name);
    // The editor's clear button, which the lessons point at before and when they ask for it.
    if (name == "mBtClear" && dialog)
        return dialog->searchElementByName(name);
    return std::nullopt;
}

// The arrow

Ref<FXElement> GameOverlayTutorial::makeArrow() {
    removeArrow();
    if (mStopsPointing)
        return nullptr;
    const Ref<FXElement> shape = LibraryManager::getInstance()->getTemplate(ARROW_TEMPLATE);
    if (!shape)
        return nullptr;
    mHighlightArrow = shape->createInstance();
    mArrowBeside = false;
    mHighlightArrow->setVisible(false);
    mHighlightArrow->setClickable(false);
    return mHighlightArrow;
}

void GameOverlayTutorial::removeArrow() {
    ++mArrowGeneration;
    mArrowAnimCtrl = kill(mArrowAnimCtrl);
    mArrowTarget.reset();
    if (const Ref<FXElement> arrow = std::exchange(mHighlightArrow, nullptr)) {
        arrow->removeFromParent();
        arrow->dispose();
    }
}

void GameOverlayTutorial::setHighlightArrow(const Ref<FXElement>& target, bool headsUp) {
    if (!target || !mTutorialHint || !makeArrow())
        return;
    mTutorialHint->addChild(mHighlightArrow);
    // Every element that carries an arrow is watched for as long as the HUD lives.
    registerEventListener(target, DISPOSE_EVENT, {this, &GameOverlayTutorial::onHighlightedDisposed});
    const double uiScale = FXUI::getInstance()->getAbsoluteScaleX();
    const int generation = mArrowGeneration;
    delayCall(ARROW_DELAY_MS, {this, [this, target = Weak<FXElement>(target), headsUp, uiScale, generation] {
                                   const Ref<FXElement> element = target.lock();
                                   if (generation != mArrowGeneration || !element || !mHighlightArrow)
                                       return;
                                   // Once: later the arrow follows where the player scrolls it.
                                   if (mTutorialHint)
                                       mTutorialHint->bringIntoView(*element);
                                   placeArrow(element, headsUp, uiScale);
                               }});
}

/// The arrow stands over the place in the map's overlay, so that it moves with the map, and keeps its size at any
/// zoom.
void GameOverlayTutorial::setHighlightArrowOnMap(const std::string& placeID) {
    const Ref<RegionTutorial> map = TutorialCore::getInstance()->regionTutorial();
    const Ref<MapObject> place = map ? map->tutorialObject(placeID) : nullptr;
    if (!place || !place->getImage() || !makeArrow())
        return;
    const Ref<FXElement> layer = map->getFX()->getTutorialLayer();
    (layer ? layer : Ref<FXElement>(map->getFX()))->addChild(mHighlightArrow);
    mHighlightArrow->calc();
    // At the interface's size, as the markers over the places are, so that its tip meets theirs on any display.
    const double uiScale = interfaceScale();
    const double scale = (map->lastScale() > 0 ? 1 / map->lastScale() : 1) * uiScale;
    const bool onMarker = markerAt(placeID) != nullptr;
    const std::optional<double> top = onMarker ? std::nullopt : pictureTop(*place, *map);
    // Over a marker it stands as the markers' arrows do; over a place's picture, its middle over the place.
    const double x = std::trunc(place->getPosition().x - mHighlightArrow->width() * 0.5 * (top ? scale : uiScale));
    const double y = std::trunc(mapArrowTop(*place, top));
    mHighlightArrow->setX(x);
    mHighlightArrow->setY(y);
    mHighlightArrow->setScaleX(scale);
    mHighlightArrow->setScaleY(scale);
    const double bob = ARROW_BOB * uiScale;
    mArrowTarget = ArrowTarget{.place = placeID, .onMap = true, .onMarker = onMarker, .restY = y, .mapBob = bob};
    mArrowAnimCtrl = make<InterfaceAnimationController>(mHighlightArrow, y, y + bob, ARROW_SWEEP_SECONDS, "y", true);
    mArrowAnimCtrl->start();
    mHighlightArrow->setVisible(true);
    bringPlaceIntoView(*place);
}

/// Where the arrow's top rests over the place, in the map's overlay: over the marker that stands on it, or where it
/// bobs down with its tip onto the top of the place's picture.
double GameOverlayTutorial::mapArrowTop(const MapObject& place, std::optional<double> pictureTop) const {
    const double uiScale = interfaceScale();
    const double height = mHighlightArrow ? mHighlightArrow->height() : 0;
    if (!pictureTop)
        return place.getPosition().y - ARROW_RISE * height * uiScale;
    const Ref<RegionTutorial> map = TutorialCore::getInstance()->regionTutorial();
    const double scale = (map && map->lastScale() > 0 ? 1 / map->lastScale() : 1) * uiScale;
    const double tip = ArrowPlacement::tipOf({0, 0, 1, height * scale}, false).y;
    return *pictureTop - ARROW_BOB * uiScale - tip;
}

/// Beside the panel of a screen on the left, and below the HUD's bar; a player cannot know where else to look.
void GameOverlayTutorial::bringPlaceIntoView(const MapObject& place) {
    const Ref<RegionTutorial> map = TutorialCore::getInstance()->regionTutorial();
    if (!map)
        return;
    const double width = Utils::stage()->stageWidth();
    const double height = Utils::stage()->stageHeight();
    const auto [left, top] = mapFreeTopLeft();
    const Point shown = map->stagePointAtRest(place.position());
    double lowest = height * (1 - VIEW_MARGIN);
    double highest = top + height * VIEW_MARGIN;
    double middle = height / 2;
    if (isPortrait()) {
        // Upright, the schedule editor's bar and the conductor over it take the foot of the screen, and the place's
        // marker with the arrow over it stands above the place: the place comes low into what is left.
        double bottom = height;
        if (const Ref<TutorialTabTrainScheduleDialog> editor = trainScheduleDialog()) {
            if (const Ref<FXElement> bar = editor->searchElementByName("mActionBar");
                bar && bar->getAbsoluteVisibility())
                bottom = std::min(bottom, bar->getAbsoluteBounds().y);
        }
        if (const std::optional<double> head = mTutorialHint ? mTutorialHint->roomTop() : std::nullopt)
            bottom = std::min(bottom, *head);
        // The arrow hangs over the place in the map's own units, as the map shows it at rest.
        double rise = 0;
        if (mHighlightArrow) {
            const std::optional<double> top = markerAt(place.getID()) ? std::nullopt : pictureTop(place, *map);
            const Point arrowTop = {place.position().x, mapArrowTop(place, top)};
            rise = std::max(0.0, shown.y - map->stagePointAtRest(arrowTop).y);
        }
        // Its name below it, which he and his words would hide, comes up above them too.
        double nameDepth = 0;
        if (const std::optional<Rect> name = place.nameBounds())
            nameDepth = std::max(0.0, map->stagePointAtRest({name->x, name->bottom()}).y - shown.y);
        // The room left above the arrow gives way, as far as it must, to the name above him and his words.
        highest = std::clamp(bottom - nameDepth, top + rise, top + rise + height * VIEW_MARGIN / 2);
        lowest = std::max(highest, bottom - std::max(height * VIEW_MARGIN / 4, nameDepth));
        middle = std::clamp((top + bottom) / 2, highest, lowest);
    }
    const bool inView = shown.x >= left + width * VIEW_MARGIN && shown.x <= width * (1 - VIEW_MARGIN) &&
                        shown.y >= highest && shown.y <= lowest;
    if (inView)
        return;
    map->setCamTarget(nullptr);
    // The middle of what the panel leaves of the view.
    const double scale = map->scaleX() > 0 ? map->scaleX() : 1;
    const double offsetX = (left / 2) / scale;
    const double offsetY = (middle - height / 2) / scale;
    map->setPos({place.position().x - offsetX, place.position().y - offsetY});
}

/// The arrow stands over the buy icon in the icon layer, at the icon's size, and the map holds still while it does:
/// it glides to the icon first, which the player could not otherwise bring into view.
void GameOverlayTutorial::setHighlightArrowOnTrackIcon() {
    const Ref<RegionTutorial> map = TutorialCore::getInstance()->regionTutorial();
    if (!map || !map->trackManager())
        return;
    // The step may come before the map has been shown again, which puts the icons up.
    map->trackManager()->updateBuyMarkers();
    const Ref<TutorialMapIconLayer> icons = map->iconLayer();
    const Ref<FXElement> icon = icons ? icons->trackBuyIcon() : nullptr;
    if (!icon || !makeArrow())
        return;
    map->setCamTarget(nullptr);
    map->setPos({icon->x(), icon->y()});
    if (TutorialCore::getInstance()->mapCtrl())
        TutorialCore::getInstance()->mapCtrl()->lockScroll();
    icons->addChild(mHighlightArrow);
    mHighlightArrow->calc();
    mHighlightArrow->setScaleX(icon->scaleX());
    mHighlightArrow->setScaleY(icon->scaleY());
    const double iconRadius = icon->width() * 0.5;
    const double x = std::trunc(icon->x() - mHighlightArrow->width() * 0.5 * icon->scaleX());
    const double y = std::trunc(icon->y() - (iconRadius + mHighlightArrow->height()) * icon->scaleY());
    mHighlightArrow->setX(x);
    mHighlightArrow->setY(y);
    // The marker is drawn round its point, where its button stands, not over the group's own box.
    const Ref<FXElement> button = icon->searchElementByName(std::string(TutorialMapIconLayer::TRACK_BUTTON));
    mArrowTarget = ArrowTarget{.target = button ? button : icon, .onMap = true};
    kill(mArrowAnimCtrl);
    mArrowAnimCtrl = make<InterfaceAnimationController>(mHighlightArrow, y, y - ARROW_BOB * icon->scaleY(),
                                                        ARROW_SWEEP_SECONDS, "y", true);
    mArrowAnimCtrl->start();
    mHighlightArrow->setVisible(true);
}

/// Below a target in the upper quarter of the stage, pointing up, else above it; it bobs away from the target. Where
/// it would hide words there, it takes the other side, a place farther along the target, or a shorter arrow.
ArrowPlacement::Placement GameOverlayTutorial::arrowPlacement(const Ref<FXElement>& target, bool headsUp,
                                                              double uiScale) {
    target->calc();
    const Rect bounds = target->getAbsoluteBounds();
    mHighlightArrow->calc();
    // At full size and pointing down, whatever size and way it shows at now.
    const double across = std::abs(mHighlightArrow->getAbsoluteWidth() / mHighlightArrow->scaleX());
    const double along = std::abs(mHighlightArrow->getAbsoluteHeight() / mHighlightArrow->scaleY());
    ArrowPlacement::Request request{
        .target = bounds,
        .arrowWidth = mArrowBeside ? along : across,
        .arrowHeight = mArrowBeside ? across : along,
        .prefersBelow = headsUp || bounds.y < Utils::stage()->stageHeight() / 4.0,
        .bob = ARROW_BOB * (uiScale > 0 ? uiScale : 1),
        .stage = {0, 0, double(Utils::stage()->stageWidth()), double(Utils::stage()->stageHeight())},
        .wordGap = WORD_GAP * (uiScale > 0 ? uiScale : 1),
    };
    if (const Ref<FXUI> root = FXUI::existing()) {
        Obstacles obstacles;
        collectObstacles(*root, target, mHighlightArrow, request, LARGEST_ICON * request.bob / ARROW_BOB, obstacles);
        collectMapNames(request, obstacles);
        obstacles.hand(request.stage);
    }
    // A notice stands in front of the arrow while it shows, and the arrow keeps clear of it all the way it slides.
    request.notice = noticePath();
    collectNeighbours(target, request);
    request.panel = panelHolding(*target, request.stage);
    // Beside a control on a side panel's right edge, over the map, where he stands and can step along.
    if (const Ref<FXElement> panel = isPortrait() ? nullptr : sidePanel())
        request.mayStandBeside = panel->isDescendant(target);
    return ArrowPlacement::choose(request);
}

void GameOverlayTutorial::placeArrow(const Ref<FXElement>& target, bool headsUp, double uiScale) {
    const ArrowPlacement::Placement placed = arrowPlacement(target, headsUp, uiScale);
    const Rect bounds = target->getAbsoluteBounds();
    const double scale = uiScale > 0 ? uiScale : 1;
    if (placed.beside != mArrowBeside) {
        mArrowBeside = placed.beside;
        mHighlightArrow->setImage(mArrowBeside ? ARROW_PICTURE_BESIDE : ARROW_PICTURE);
        const double width = mHighlightArrow->width();
        mHighlightArrow->setWidth(mHighlightArrow->height());
        mHighlightArrow->setHeight(width);
    }
    // A flipped arrow hangs from its top edge.
    const double x = std::trunc(placed.box.x / scale);
    const double y = std::trunc((placed.below ? placed.box.bottom() : placed.box.y) / scale);
    mHighlightArrow->setX(x);
    mHighlightArrow->setY(y);
    mHighlightArrow->setScaleX(placed.scale);
    mHighlightArrow->setScaleY(placed.below ? -placed.scale : placed.scale);
    // Beside its target it bobs to the right, else up or down.
    const double bob = (placed.below || placed.beside ? ARROW_BOB : -ARROW_BOB) * placed.scale;
    mArrowTarget = ArrowTarget{.target = target,
                               .left = bounds.x,
                               .top = bounds.y,
                               .headsUp = headsUp,
                               .placed = placed,
                               .bob = std::abs(bob) * scale,
                               .notice = noticePath(),
                               .bubble = smallBubble(mTutorialHint)};
    mArrowFrames = 0;
    kill(mArrowAnimCtrl);
    mArrowAnimCtrl =
        placed.beside ? make<InterfaceAnimationController>(mHighlightArrow, x, x + bob, ARROW_SWEEP_SECONDS, "x", true)
                      : make<InterfaceAnimationController>(mHighlightArrow, y, y + bob, ARROW_SWEEP_SECONDS, "y", true);
    mArrowAnimCtrl->start();
    mHighlightArrow->setVisible(true);
    // Under a notice it waits unseen for the notice to go.
    mHighlightArrow->setAlpha(placed.waitsForNotice ? 0 : 1);
}

Rect GameOverlayTutorial::clippedByWindows(const FXElement& element, const Rect& area) {
    const Ref<FXElement> parent = element.parent();
    if (!parent)
        return area;
    const std::optional<Rect>& clip = element.getClipRect();
    return clippedByWindows(
        *parent,
        clip ? area.intersection({element.getAbsoluteX(), element.getAbsoluteY(), clip->width, clip->height}) : area);
}

std::optional<Point> GameOverlayTutorial::arrowAim() const {
    if (!mHighlightArrow || !mHighlightArrow->visible() || !mHighlightArrow->getAbsoluteVisibility() || !mArrowTarget)
        return std::nullopt;
    if (const Ref<FXElement> target = arrowTargetElement(); target && !target->isDisposed()) {
        const Rect shown = clippedByWindows(*target, target->getAbsoluteBounds());
        return shown.isEmpty() ? std::nullopt : std::optional(shown.center());
    }
    const Ref<RegionTutorial> map = TutorialCore::getInstance()->regionTutorial();
    const Ref<MapObject> place =
        map && !mArrowTarget->place.empty() ? map->tutorialObject(mArrowTarget->place) : nullptr;
    return place ? std::optional(map->localToGlobal(place->position())) : std::nullopt;
}

std::optional<GameOverlayTutorial::ArrowOverPlace> GameOverlayTutorial::arrowOverPlace() const {
    if (!mHighlightArrow || !mHighlightArrow->visible() || !mHighlightArrow->getAbsoluteVisibility() || !mArrowTarget ||
        !mArrowTarget->onMap || mArrowTarget->place.empty())
        return std::nullopt;
    const Ref<RegionTutorial> map = TutorialCore::getInstance()->regionTutorial();
    const Ref<MapObject> place = map ? map->tutorialObject(mArrowTarget->place) : nullptr;
    if (!place)
        return std::nullopt;
    double aim = 0;
    if (const Ref<FXElement> marker = markerAt(mArrowTarget->place)) {
        aim = marker->getAbsoluteBounds().y;
    } else if (const Rect picture = pictureOnStage(*place); !picture.isEmpty()) {
        aim = picture.y;
    } else {
        return std::nullopt;
    }
    // As drawn now, and as much lower as its bob still takes it.
    const Rect drawn = mHighlightArrow->getAbsoluteBounds();
    const double perUnit =
        mHighlightArrow->scaleY() != 0 ? std::abs(mHighlightArrow->getAbsoluteScaleY() / mHighlightArrow->scaleY()) : 1;
    Point tip = ArrowPlacement::tipOf(drawn, false);
    tip.y += (mArrowTarget->restY + mArrowTarget->mapBob - mHighlightArrow->y()) * perUnit;
    return ArrowOverPlace{tip, aim};
}

/// On the map, the schedule editor's marker at the place, where there is one that takes a tap.
Ref<FXElement> GameOverlayTutorial::arrowTargetElement() const {
    if (!mArrowTarget)
        return nullptr;
    if (const Ref<FXElement> target = mArrowTarget->target.lock())
        return target;
    const Ref<RegionTutorial> map = TutorialCore::getInstance()->regionTutorial();
    const Ref<TutorialMapIconLayer> icons = map && !mArrowTarget->place.empty() ? map->iconLayer() : nullptr;
    if (!icons)
        return nullptr;
    for (const Ref<FXElement>& selector : icons->selectors()) {
        const Ref<MapObject> place = selector->data()["mo"].as<MapObject>();
        if (place && place->getID() == mArrowTarget->place && selector->clickable() && !selector->isDisposed())
            return selector;
    }
    return nullptr;
}

std::vector<Rect> GameOverlayTutorial::arrowCover() const {
    if (!mHighlightArrow || !mHighlightArrow->visible() || !mArrowTarget || mArrowTarget->onMap ||
        mArrowTarget->placed.box.isEmpty())
        return {};
    return ArrowPlacement::drawnParts(mArrowTarget->placed.box, mArrowTarget->placed.below, mArrowTarget->bob,
                                      mArrowTarget->placed.beside);
}

void GameOverlayTutorial::lookAgainAtArrowsPlace() {
    mArrowFrames = 0;
    const Ref<FXElement> target = mArrowTarget && !mArrowTarget->onMap ? mArrowTarget->target.lock() : nullptr;
    if (!mHighlightArrow || !mHighlightArrow->visible() || !target || target->isDisposed() ||
        !target->getAbsoluteVisibility())
        return;
    const double uiScale = FXUI::getInstance()->getAbsoluteScaleX();
    if (arrowPlacement(target, mArrowTarget->headsUp, uiScale) != mArrowTarget->placed)
        placeArrow(target, mArrowTarget->headsUp, uiScale);
}

std::optional<Rect> GameOverlayTutorial::arrowBesideBox() const {
    if (!mHighlightArrow || !mHighlightArrow->visible() || !mArrowTarget || !mArrowTarget->placed.beside)
        return std::nullopt;
    const Rect& box = mArrowTarget->placed.box;
    // One within its target, beside the target's words, takes no one's place.
    if (const Ref<FXElement> target = mArrowTarget->target.lock();
        target && box.x < target->getAbsoluteBounds().right() - 1)
        return std::nullopt;
    return Rect{box.x, box.y, box.width + mArrowTarget->bob, box.height};
}

std::optional<Rect> GameOverlayTutorial::arrowRoom() const {
    if (!mHighlightArrow || !mHighlightArrow->visible() || !mArrowTarget || mArrowTarget->onMap ||
        mArrowTarget->placed.beside || mArrowTarget->placed.scale <= 0)
        return std::nullopt;
    const Ref<FXElement> target = mArrowTarget->target.lock();
    if (!target || target->isDisposed())
        return std::nullopt;
    const Rect bounds = target->getAbsoluteBounds();
    const ArrowPlacement::Placement& placed = mArrowTarget->placed;
    const double toHalf = ROOM_SCALE / placed.scale;
    const double width = placed.box.width * toHalf;
    const double height = (placed.box.height + mArrowTarget->bob) * toHalf;
    const bool below = mArrowTarget->headsUp || bounds.y < Utils::stage()->stageHeight() / 4.0;
    return Rect{bounds.x + bounds.width / 2 - width / 2, below ? bounds.bottom() : bounds.y - height, width, height};
}

/// Only the current arrow's target counts: one that an earlier arrow carried may go without taking this one along.
void GameOverlayTutorial::onHighlightedDisposed(Event& event) {
    if (mArrowTarget && event.target() == mArrowTarget->target.lock().get())
        mArrowTarget.reset();
}

void GameOverlayTutorial::update(double delta) {
    if (mArrowAnimCtrl)
        mArrowAnimCtrl->update(delta);
    if (++mSearchFrames >= ARROW_SEARCH_FRAMES) {
        mSearchFrames = 0;
        const Ref<TutorialCtrl> machine = TutorialCore::getInstance()->tutorialCtrl();
        // An arrow that stands on its control stays; one that went elsewhere first looks again.
        const Ref<FXElement> target = arrowTargetElement();
        const bool markerCameOrWent = mArrowTarget && mArrowTarget->onMap && !mArrowTarget->place.empty() &&
                                      mArrowTarget->onMarker != (markerAt(mArrowTarget->place) != nullptr);
        const bool lookAgain =
            !mHighlightArrow || mArrowDetour || markerCameOrWent ||
            (target && (!target->getAbsoluteEnabled() || !target->getAbsoluteVisibility() ||
                        (target->name() != CONFIRM && lastShownNamed(FXUI::getInstance(), CONFIRM, mHighlightArrow))));
        if (machine && machine->currentStep() && lookAgain)
            pointAtAwaited(*machine->currentStep());
        keepSpokenMarkerClear();
    }
    if (mHighlightArrow && (mArrowTarget || mHighlightArrow->visible()) && !(mArrowTarget && mArrowTarget->onMap)) {
        const Ref<FXElement> target = mArrowTarget ? mArrowTarget->target.lock() : nullptr;
        if (!target || target->isDisposed()) {
            removeArrow();
        } else if (!target->getAbsoluteVisibility()) {
            // A button that a screen's opening hid, such as the tab bar's upright, waits under the screen unmarked.
            mHighlightArrow->setVisible(false);
        } else if (!mHighlightArrow->visible() || target->getAbsoluteX() != mArrowTarget->left ||
                   target->getAbsoluteY() != mArrowTarget->top) {
            // It slides in with its screen, or scrolls with its page.
            placeArrow(target, mArrowTarget->headsUp, FXUI::getInstance()->getAbsoluteScaleX());
        } else if (const Rect notice = noticePath(), bubble = smallBubble(mTutorialHint);
                   notice != mArrowTarget->notice || bubble != mArrowTarget->bubble) {
            // A notice that slides in and the bubble that moves lie neither over it nor under it: it makes way at
            // once.
            const std::vector<Rect> cover = arrowCover();
            if (mArrowTarget->placed.waitsForNotice || std::ranges::any_of(cover, [&](const Rect& part) {
                    return part.intersects(notice) || part.intersects(bubble);
                }))
                lookAgainAtArrowsPlace();
            if (mArrowTarget) {
                mArrowTarget->notice = notice;
                mArrowTarget->bubble = bubble;
            }
        } else if (++mArrowFrames >= ARROW_RECHECK_FRAMES) {
            // The words beside it may come later than the target, as a list fills its rows.
            lookAgainAtArrowsPlace();
        }
    }
    AbstractGameOverlay::update(delta);
}
