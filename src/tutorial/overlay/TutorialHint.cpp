#include "tutorial/overlay/TutorialHint.h"

#include "base/Text.h"
#include "platform/window/Stage.h"
#include "screens/overlay/SMSWidget.h"
#include "screens/station/StationPictures.h"
#include "screens/station/StationScene.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXContainer.h"
#include "system/UI/fxUI/FXImage.h"
#include "system/UI/fxUI/FXListBox.h"
#include "system/UI/fxUI/FXScreen.h"
#include "system/UI/fxUI/FXText.h"
#include "system/UI/fxUI/FXUI.h"
#include "system/lang/Locale.h"
#include "tutorial/InterfaceAnimationController.h"
#include "tutorial/TutorialCtrl.h"
#include "tutorial/manager/TutorialCore.h"
#include "tutorial/overlay/BubbleWrap.h"
#include "tutorial/overlay/GameOverlayTutorial.h"
#include "tutorial/overlay/TutorialHintLayout.h"
#include "tutorial/screens/station/TutorialStation.h"
#include "tutorial/screens/train/TutorialTabTrainScheduleDialog.h"
#include "tutorial/screens/vehicles/TutorialTrainListContainer.h"
#include "tutorial/steps/TutorialStep.h"
#include "utils/Utils.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <utility>

namespace {

constexpr double BUBBLE_FADE_SECONDS = 0.25;
/// Above and below the text, inside a bubble; below it there is room for the large bubble's "tap to go on".
constexpr double BUBBLE_PADDING = 80;
/// In design pixels: what the large bubble keeps free before the map's buttons, and below a dialog over it.
constexpr double BUBBLE_CLEARANCE = 24;
/// Room between the large bubble and the station's building that it rises off, which it stays close to.
constexpr double OFF_BUILDING_CLEARANCE = 8;
/// In design pixels: a pointer that comes this far from where it pressed drags rather than taps.
constexpr double DRAG_DISTANCE = 16;
/// In design pixels: the lit element keeps this much light around it.
constexpr double SPOTLIGHT_MARGIN = 8;
/// In design pixels: a panel's picture holds its shadow round its face on every side.
constexpr double PANEL_SHADOW = 8;
constexpr std::string_view PANEL_PICTURE = "SpriteUIPanel";
/// In design pixels: the large bubble narrows to keep clear of the map's buttons, but no further.
constexpr double MIN_LARGE_BUBBLE_WIDTH = 560;
/// Upright, where it stands beside him over the map, up to the map's buttons on the right.
constexpr double MIN_LARGE_BUBBLE_WIDTH_UPRIGHT = 320;

/// In layout units: how narrow at most the small bubble becomes where its words fit nowhere at their width.
constexpr double MIN_SMALL_BUBBLE_WIDTH = 200;
/// Words that take one line at the small bubble's whole width take no more than this many.
constexpr std::size_t MOST_LINES_OF_A_SHORT_INSTRUCTION = 2;
/// How far at a time the small bubble with a step's words tries a place higher up, in layout units.
constexpr double BUBBLE_RISE_STEP = 8;
/// Frames between two looks at what the small bubble with a step's words would stand over.
constexpr int COVER_CHECK_FRAMES = 10;
using TutorialHintLayout::EDGE_SLACK;

bool overlaps(const Rect& a, const Rect& b) {
    return !a.intersection(b).inflated(-EDGE_SLACK, -EDGE_SLACK).isEmpty();
}

/// What the small bubble with a step's words must leave free.
struct KeptFree {
    const FXElement& hint;
    /// The notice stands clear of the bubble by itself.
    const FXElement* notice = nullptr;
    /// The station is a scene that the player drags, as the map is: the bubble stands over its pictures as over the
    /// map, though never over its words or the building that the arrow points at.
    const FXElement* scene = nullptr;
    const FXElement* awaited = nullptr;
    /// On the scene, the building whose label the arrow points at, and the arrow's head on it, where a finger taps.
    std::vector<Rect> building;
    /// A control as large as half the stage is a ground to tap on, not a place.
    double groundSize = 0;
};

std::vector<Rect> awaitedBuilding(const GameOverlayTutorial& hud, const FXElement& label) {
    std::vector<Rect> parts = hud.arrowCover();
    if (!parts.empty())
        parts.erase(parts.begin());
    const Ref<StationScene> scene = hud.tutorialStation() ? hud.tutorialStation()->scene() : nullptr;
    for (int slot = 0; scene && slot < StationPictures::NUM_SLOTS; ++slot) {
        if (const Ref<FXElement> named = scene->label(slot); named && named->name() == label.name())
            if (const std::optional<Rect> solid = scene->solidBounds(slot))
                parts.push_back(*solid);
    }
    return parts;
}

/// A picture that takes taps so that they go no further, such as a panel's ground, holds what is drawn on it or lies
/// beneath it.
bool isBackdrop(const FXElement& parent, const FXElement& picture) {
    if (std::ranges::any_of(picture.getChildren(), [](const Ref<FXElement>& child) { return child->visible(); }))
        return true;
    const Rect bounds = picture.getAbsoluteBounds();
    bool after = false;
    for (const Ref<FXElement>& sibling : parent.getChildren()) {
        if (sibling.get() == &picture)
            after = true;
        else if (after && sibling->visible() && bounds.contains(sibling->getAbsoluteBounds()))
            return true;
    }
    return false;
}

/// Whether the element's ground is a panel's picture, shadow and all, as a card over the map is.
bool standsOnPanel(const FXElement& element) {
    const std::vector<Ref<FXElement>>& children = element.getChildren();
    return !children.empty() && children.front()->visible() && children.front()->image() == PANEL_PICTURE &&
           children.front()->getAbsoluteBounds() == element.getAbsoluteBounds();
}

/// Where the small bubble tries to stand, in layout units above its place: there, a little lower, then higher up
/// until it stands over his head.
std::vector<double> bubbleRises(double bubbleHeight) {
    std::vector<double> rises = {0};
    for (double sink = BUBBLE_RISE_STEP; sink <= BUBBLE_CLEARANCE; sink += BUBBLE_RISE_STEP)
        rises.push_back(-sink);
    for (double rise = BUBBLE_RISE_STEP; rise <= bubbleHeight + BUBBLE_CLEARANCE; rise += BUBBLE_RISE_STEP)
        rises.push_back(rise);
    return rises;
}

/// Whether a dialog's dim lies over that point of the scene: what lies under it is not read while the dialog shows.
bool isDimmed(const KeptFree& free, Point point) {
    const Ref<FXUI> root = FXUI::getInstance();
    const Ref<FXElement> hit = root->searchClickElement(*root, point.x, point.y, &free.hint);
    return hit && free.scene && !free.scene->isDescendant(hit);
}

/// Whether the words or a control of the screens beneath the hint lie in that area of the stage, a picture that takes
/// a tap among them, but not one that only holds them.
bool coversWordsOrControls(const FXElement& parent, const KeptFree& free, const Rect& area, bool inScene = false) {
    for (const Ref<FXElement>& child : parent.getChildren()) {
        if (child.get() == &free.hint || child.get() == free.notice || !child->visible() || child->alpha() <= 0)
            continue;
        const bool childInScene = inScene || child.get() == free.scene;
        if (child.get() == free.awaited &&
            overlaps(GameOverlayTutorial::clippedByWindows(*child, child->getAbsoluteBounds()), area))
            return true;
        if (const Ref<FXText> text = child.as<FXText>(); text && !trim(text->displayText()).empty()) {
            Rect letters = text->getTextBounds();
            letters.x += text->getAbsoluteX();
            letters.y += text->getAbsoluteY();
            if (overlaps(GameOverlayTutorial::clippedByWindows(*text, letters), area) &&
                !(childInScene && isDimmed(free, letters.center()))) {
                return true;
            }
        } else if ((child.as<FXButton>() || (child.as<FXImage>() && !isBackdrop(parent, *child))) &&
                   child->getAbsoluteClickable() && !childInScene) {
            const Rect bounds = child->getAbsoluteBounds();
            if (bounds.width * bounds.height < free.groundSize &&
                overlaps(GameOverlayTutorial::clippedByWindows(*child, bounds), area)) {
                return true;
            }
        }
        if (coversWordsOrControls(*child, free, area, childInScene))
            return true;
    }
    return false;
}

} // namespace

TutorialHint::TutorialHint() {
    loadXML(tutorialLayout("GameOverlayTutorial"));
}

void TutorialHint::onLoadComplete() {
    const Ref<FXElement> phone = searchElementByName("mGroupFullscreen");
    const Ref<FXElement> tablet = searchElementByName("mGroupFullscreenTablet");
    mFullscreen = isPortrait() ? phone : tablet;
    mTooltip = searchElementByName("mGroupStandard");
    if (mFullscreen) {
        mBubbleFullscreen = mFullscreen->searchElementByName("mBtTutorialBubble");
        mBubbleText = mBubbleFullscreen ? mBubbleFullscreen->searchElementByName("mTextDialog") : nullptr;
        if (mBubbleFullscreen) {
            mBubbleFullscreenX = mBubbleFullscreen->x();
            mBubbleFullscreenWidth = mBubbleFullscreen->width();
        }
    }
    if (mTooltip) {
        mBubbleSmall = mTooltip->searchElementByName("mBtTutorialBubble");
        mBubbleSmallText = mBubbleSmall ? mBubbleSmall->searchElementByName("mTextDialog") : nullptr;
        mBubbleSmallWidth = mBubbleSmall ? mBubbleSmall->width() : 0;
    }
    if (mFullscreen) {
        mDim = mFullscreen->searchElementByName("mDim");
        for (int side = 0; const char* name : {"mDimAbove", "mDimBelow", "mDimLeft", "mDimRight"})
            mDimAround.at(side++) = mFullscreen->searchElementByName(name);
    }
    mHighlightLayer = searchElementByName("mBtContinue");
    if (mHighlightLayer)
        mHighlightLayer->setVisible(false);
    mConductor = searchElementByName("mBtTutorial");
    if (mConductor)
        mConductorX = mConductor->x();

    if (phone)
        phone->setVisible(isPortrait());
    if (tablet)
        tablet->setVisible(!isPortrait());
    hideFullscreen();
    hideBubble();
    if (mBubbleFullscreen)
        mAnimationCtrl =
            registerChild(make<InterfaceAnimationController>(mBubbleFullscreen, 0, 1, BUBBLE_FADE_SECONDS, "alpha"));
    TutorialScreen::onLoadComplete();
}

// The bubbles

void TutorialHint::fitToText(FXElement& bubble, FXElement& text) {
    text.calc();
    bubble.setHeight(text.height() + BUBBLE_PADDING);
}

void TutorialHint::updateBubble(const TutorialStep& step) {
    mAnswer.clear();
    setSpotlight(step.fullscreenHint() ? step.spotlight() : std::string());
    setBubbleRise(0);
    const std::string text = Locale::exists(step.bubbleText()) ? translate(step.bubbleText()) : step.bubbleText();
    if (!step.fullscreenHint()) {
        // What the player is to do stays beside the conductor for as long as the step waits for it; a dialog that
        // sends him off says it in its own words.
        mHoldsInstruction = !text.empty() && mBubbleSmall && mBubbleSmallText;
        if (mHoldsInstruction) {
            mBubbleSmallText->setText(text);
            mBubbleSmall->setWidth(mBubbleSmallWidth);
            fitToText(*mBubbleSmall, *mBubbleSmallText);
            mCoverCheckFrames = COVER_CHECK_FRAMES;
            mFreshWordsFrames = COVER_CHECK_FRAMES;
            followConductor();
        }
        return;
    }
    mHoldsInstruction = false;
    mLastExplanation = text;
    if (mBubbleFullscreen && mBubbleText) {
        mBubbleText->setText(text);
        mBubbleFullscreen->setVisible(true);
        fitToText(*mBubbleFullscreen, *mBubbleText);
        mAnimationCtrl->start();
    }
    if (mBubbleSmall && mBubbleSmallText) {
        mBubbleSmallText->setText(text);
        mBubbleSmall->setWidth(mBubbleSmallWidth);
        fitToText(*mBubbleSmall, *mBubbleSmallText);
    }
}

void TutorialHint::setSpotlight(std::string name) {
    mSpotlightName = std::move(name);
    mSpotlight = nullptr;
    placeSpotlight();
}

Ref<FXElement> TutorialHint::spotlight() const {
    const Ref<FXElement> lit = mSpotlight.lock();
    return lit && !lit->isDisposed() && mDim && !mDim->visible() ? lit : nullptr;
}

void TutorialHint::placeSpotlight() {
    if (!mFullscreen || !mDim || std::ranges::any_of(mDimAround, [](const Ref<FXElement>& piece) { return !piece; }))
        return;
    Ref<FXElement> lit = mSpotlight.lock();
    if ((!lit || lit->isDisposed()) && !mSpotlightName.empty() && mFullscreen->getAbsoluteVisibility()) {
        lit = FXUI::getInstance()->searchElementByName(mSpotlightName);
        // A train, by its id, is lit where the fleet shows its row: both trains of the lessons bear one name.
        if (!lit)
            lit = TutorialTrainListContainer::shownRowOf(mSpotlightName);
        // Not before its page has laid it out.
        if (lit && lit->getAbsoluteBounds().isEmpty())
            lit = nullptr;
        mSpotlight = lit;
        // Its window scrolls it into view, as the player cannot scroll while he talks.
        if (lit)
            bringIntoView(*lit);
    }
    const double scaleX = mFullscreen->getAbsoluteScaleX();
    const double scaleY = mFullscreen->getAbsoluteScaleY();
    const bool shows = lit && !lit->isDisposed() && lit->getAbsoluteVisibility() && scaleX > 0 && scaleY > 0;
    mDim->setVisible(!shows);
    for (const Ref<FXElement>& piece : mDimAround)
        piece->setVisible(shows);
    if (!shows)
        return;
    // With a little light round it, but none beyond the panel or window that shows it, as a row is cut by its list;
    // then in the dim's own pixels, cut to the screen.
    const Rect screen = mFullscreen->getAbsoluteBounds();
    // A card on a panel is lit to the edge of its face, as the shadow round it frames it already.
    const double margin = standsOnPanel(*lit) ? -PANEL_SHADOW : SPOTLIGHT_MARGIN;
    Rect bounds = lit->getAbsoluteBounds().inflated(margin * scaleX, margin * scaleY);
    const Ref<FXElement> root = FXUI::getInstance();
    for (Ref<FXElement> holder = lit->parent(); holder && holder != root; holder = holder->parent()) {
        const Rect shown = holder->getAbsoluteBounds();
        if (!shown.isEmpty() && !bounds.intersection(shown).isEmpty())
            bounds = bounds.intersection(shown);
    }
    const double width = screen.width / scaleX;
    const double height = screen.height / scaleY;
    const double left = std::clamp((bounds.x - screen.x) / scaleX, 0.0, width);
    const double right = std::clamp((bounds.right() - screen.x) / scaleX, left, width);
    const double top = std::clamp((bounds.y - screen.y) / scaleY, 0.0, height);
    const double bottom = std::clamp((bounds.bottom() - screen.y) / scaleY, top, height);
    const auto place = [](FXElement& piece, Rect area) {
        piece.setX(area.x);
        piece.setY(area.y);
        piece.setWidth(area.width);
        piece.setHeight(area.height);
    };
    place(*mDimAround[0], {0, 0, width, top});
    place(*mDimAround[1], {0, bottom, width, height - bottom});
    place(*mDimAround[2], {0, top, left, bottom - top});
    place(*mDimAround[3], {right, top, width - right, bottom - top});
}

void TutorialHint::setBubbleHint(const std::string& textId) {
    mAnswer = textId;
    // A step that fills the screen hides the small bubble, so its large one says it, and then the step's own words.
    if (mFullscreen && mFullscreen->visible() && mBubbleFullscreen && mBubbleText) {
        mBubbleText->setText(mLastExplanation.empty() ? translate(textId) : translate(textId) + " " + mLastExplanation);
        fitToText(*mBubbleFullscreen, *mBubbleText);
    }
    if (!mBubbleSmall || !mBubbleSmallText)
        return;
    mBubbleSmallText->setText(translate(textId));
    mBubbleSmall->setWidth(mBubbleSmallWidth);
    fitToText(*mBubbleSmall, *mBubbleSmallText);
    mHoldsInstruction = false;
    setBubbleRise(0);
    showBubble();
}

void TutorialHint::followConductor() {
    if (!mHoldsInstruction || !mBubbleSmall)
        return;
    if (mConductor && !mConductor->visible()) {
        mBubbleSmall->setVisible(false);
        return;
    }
    // New words look every frame at first, while the screen that the step brings is still laid out, so that they
    // never stand for a moment over one of its controls.
    if (mFreshWordsFrames > 0) {
        --mFreshWordsFrames;
        mCoverCheckFrames = COVER_CHECK_FRAMES;
    }
    if (++mCoverCheckFrames < COVER_CHECK_FRAMES)
        return;
    mCoverCheckFrames = 0;
    // Where it would hide what the player reads or taps, it rises over his head; where it would there too, he keeps
    // the words until he is tapped.
    const Ref<FXUI> root = FXUI::existing();
    if (!root) {
        mBubbleSmall->setVisible(true);
        return;
    }
    const Ref<GameOverlayTutorial> hud = TutorialCore::getInstance()->gameOverlay();
    const Ref<FXElement> awaited = hud ? hud->arrowTargetElement() : nullptr;
    const FXElement* scene = hud ? hud->tutorialStation().get() : nullptr;
    const Ref<SMSWidget> notice = TutorialCore::getInstance()->tutorialSMSWidget();
    // While the station glides to a building, its names pass beneath his words for a moment.
    const Ref<StationScene> stationScene = hud && hud->tutorialStation() ? hud->tutorialStation()->scene() : nullptr;
    const std::optional<double> sceneX =
        stationScene && stationScene->box() ? std::optional<double>(stationScene->box()->x()) : std::nullopt;
    const bool sceneGlides = sceneX && mSceneXAtLastLook && *sceneX != *mSceneXAtLastLook;
    mSceneXAtLastLook = sceneX;
    const double shownWidth = mBubbleSmall->width();
    const double shownRise = mBubbleRise;
    const bool wasShown = mBubbleSmall->visible();
    const KeptFree free{.hint = *this,
                        .notice = notice.get(),
                        .scene = scene,
                        .awaited = awaited.get(),
                        .building = scene && awaited && scene->isDescendant(awaited) ? awaitedBuilding(*hud, *awaited)
                                                                                     : std::vector<Rect>(),
                        .groundSize = root->getAbsoluteWidth() * root->getAbsoluteHeight() / 2};
    // While a question stands over the editor, what it dims beneath it is neither read nor tapped.
    const Ref<FXElement> question = isPortrait() ? questionOverEditor() : nullptr;
    const FXElement& beneath = question ? *question : *root;
    // Save the editor's control that the step waits for once the question is answered, such as Depart: the words
    // speak of it, and it is the next tap.
    std::vector<Rect> keptFree = free.building;
    if (const Ref<FXElement> next = question ? controlBeneathQuestion() : nullptr) {
        const double gap = BUBBLE_RISE_STEP * next->getAbsoluteScaleY();
        keptFree.push_back(next->getAbsoluteBounds().inflated(gap, gap));
    }
    // Its words lie under the arrow nowhere, as it bobs.
    const std::vector<Rect> arrow = hud ? hud->arrowCover() : std::vector<Rect>();
    const Ref<FXText> text = mBubbleSmallText.as<FXText>();
    // It is as narrow as its words, as short ones leave room beside them, and where that does not fit, narrower, its
    // words wrapping onto a line more each time, the lines of even length.
    const auto fitTo = [this](double width) { fitSmallBubbleTo(width); };
    const std::vector<double> widths = smallBubbleWidths();
    // The first place that only the arrow takes: (width, rise).
    std::optional<std::pair<double, double>> freeButForArrow;
    // They leave the arrow room to show at half its size where they can, rather than squeeze it to a speck, as over
    // an upright tab below them.
    const std::optional<Rect> arrowRoom = hud ? hud->arrowRoom() : std::nullopt;
    for (const bool leaveRoom : {arrowRoom.has_value(), false}) {
        for (const double width : widths) {
            fitTo(width);
            Rect beside = mBubbleSmall->getAbsoluteBounds();
            const double scale = mBubbleSmall->height() > 0 ? beside.height / mBubbleSmall->height() : 1;
            beside.y += mBubbleRise * scale;
            Rect words = beside;
            if (text) {
                text->calc();
                words = text->getTextBounds();
                words.x += text->getAbsoluteX();
                words.y += text->getAbsoluteY() + mBubbleRise * scale;
            }
            for (const double rise : bubbleRises(mBubbleSmall->height())) {
                Rect area = beside;
                area.y -= rise * scale;
                Rect letters = words;
                letters.y -= rise * scale;
                if (area.y < 0 || (leaveRoom && overlaps(*arrowRoom, area)) ||
                    coversWordsOrControls(beneath, free, area) ||
                    std::ranges::any_of(keptFree, [&area](const Rect& part) { return overlaps(part, area); }))
                    continue;
                if (std::ranges::any_of(arrow, [&letters](const Rect& part) { return overlaps(part, letters); })) {
                    if (!freeButForArrow)
                        freeButForArrow = {width, rise};
                    continue;
                }
                setBubbleRise(rise);
                mBubbleSmall->setVisible(true);
                return;
            }
        }
    }
    // Where only the arrow takes their place, they stand there all the same, and it moves off them at once, so that
    // it never lies over them for a moment.
    if (freeButForArrow) {
        fitTo(freeButForArrow->first);
        setBubbleRise(freeButForArrow->second);
        mBubbleSmall->setVisible(true);
        hud->lookAgainAtArrowsPlace();
        return;
    }
    // There they stay until it comes to rest, rather than go and come back.
    if (wasShown && sceneGlides) {
        fitTo(shownWidth);
        setBubbleRise(shownRise);
        return;
    }
    fitTo(mBubbleSmallWidth);
    mBubbleSmall->setVisible(false);
}

void TutorialHint::fitSmallBubbleTo(double width) {
    mBubbleSmall->setWidth(width);
    // The words wrap at the width that the bubble's layout gives them, before their height is read.
    mBubbleSmall->calc();
    if (mBubbleSmallText)
        fitToText(*mBubbleSmall, *mBubbleSmallText);
    mBubbleSmall->calc();
}

/// In layout units, the widths that the small bubble tries for its words, widest first: each takes a line more than
/// the one before, at the narrowest width that keeps its lines, so that no word stands alone on the last.
std::vector<double> TutorialHint::smallBubbleWidths() {
    const Ref<FXText> text = mBubbleSmallText.as<FXText>();
    const std::string words = text ? text->displayText() : std::string();
    if (words == mWrappedWords && mWrappedAt == mBubbleSmallWidth && !mWrapWidths.empty())
        return mWrapWidths;
    // Only what shows is laid out: the words are measured in the bubble as it shows.
    for (Ref<FXElement> holder = mBubbleSmall->parent(); holder; holder = holder->parent()) {
        if (!holder->visible())
            return {mBubbleSmallWidth};
    }
    const bool shown = mBubbleSmall->visible();
    mBubbleSmall->setVisible(true);
    const auto heightAt = [this](double width) {
        fitSmallBubbleTo(width);
        return mBubbleSmall->height();
    };
    // A short instruction, which takes one line at the bubble's whole width, takes two at most.
    const double wholeWidth = heightAt(mBubbleSmallWidth);
    const bool isShort = heightAt(mBubbleSmallWidth * 4) >= wholeWidth;
    mWrapWidths = BubbleWrap::balancedWidths(
        mBubbleSmallWidth, std::min(MIN_SMALL_BUBBLE_WIDTH, mBubbleSmallWidth), heightAt,
        isShort ? MOST_LINES_OF_A_SHORT_INSTRUCTION : std::numeric_limits<std::size_t>::max());
    if (mWrapWidths.empty())
        mWrapWidths.push_back(mBubbleSmallWidth);
    mBubbleSmall->setVisible(shown);
    mWrappedWords = words;
    mWrappedAt = mBubbleSmallWidth;
    return mWrapWidths;
}

void TutorialHint::setBubbleRise(double rise) {
    if (!mBubbleSmall || rise == mBubbleRise)
        return;
    mBubbleSmall->setY(mBubbleSmall->y() + mBubbleRise - rise);
    mBubbleRise = rise;
}

void TutorialHint::showFullscreen() {
    if (mFullscreen) {
        mFullscreen->setVisible(true);
        mFullscreen->calc();
    }
    if (mTooltip)
        mTooltip->setVisible(false);
    // New words take their width, lines and place at once: laid out for a frame at the last words' width, they would
    // stand a line taller and push the station's names under them away for good.
    keepClearOfSidePanel();
    keepLargeBubbleOffSpokenBuilding();
}

void TutorialHint::hideFullscreen() {
    if (mFullscreen)
        mFullscreen->setVisible(false);
    if (mTooltip)
        mTooltip->setVisible(true);
}

void TutorialHint::toggleBubble() {
    if (!mBubbleSmall)
        return;
    // While he holds the step's words, a tap on him brings back what he explained before it.
    const bool recalls = mHoldsInstruction && mBubbleSmall->visible();
    mBubbleSmall->setVisible(recalls || !mBubbleSmall->visible());
    if (!mBubbleSmall->visible()) {
        mHoldsInstruction = false;
        return;
    }
    // The highlights go back in place, and a full-screen step fills both bubbles again.
    if (const Ref<GameOverlayTutorial> hud = TutorialCore::getInstance()->gameOverlay()) {
        if (const Ref<TutorialCtrl> machine = TutorialCore::getInstance()->tutorialCtrl();
            machine && machine->currentStep())
            hud->updateTutorialScreen(*machine->currentStep());
    }
    if (recalls && mBubbleSmallText) {
        mHoldsInstruction = false;
        mBubbleSmallText->setText(mLastExplanation);
        mBubbleSmall->setVisible(true);
    }
    if (mBubbleSmallText) {
        mBubbleSmall->setWidth(mBubbleSmallWidth);
        fitToText(*mBubbleSmall, *mBubbleSmallText);
    }
}

void TutorialHint::showBubble() {
    if (mBubbleSmall)
        mBubbleSmall->setVisible(true);
}

void TutorialHint::hideBubble() {
    if (mBubbleSmall)
        mBubbleSmall->setVisible(false);
}

void TutorialHint::showConductor() {
    mConductorShown = true;
    if (mConductor)
        mConductor->setVisible(!mConductorAside);
}

void TutorialHint::hideConductor() {
    mConductorShown = false;
    if (mConductor)
        mConductor->setVisible(false);
}

bool TutorialHint::conductorShows() const {
    return mConductor && mConductor->getAbsoluteVisibility();
}

// Taps

void TutorialHint::onButtonClick(FXButton& button) {
    if (button.hasName("mBtTutorialBubble")) {
        mHoldsInstruction = false;
        hideBubble();
        button.setVisible(false);
    } else if (button.hasName("mBtTutorial")) {
        toggleBubble();
    } else if (button.hasName("mBtContinue")) {
        // A drag scrolled the page beneath; only a tap goes on.
        if (hasDraggedSincePress())
            return;
        // A tap anywhere counts as a tap on the bubble.
        button.setName("mBtTutorialBubble");
        mHoldsInstruction = false;
        hideBubble();
        button.setVisible(false);
    }
    TutorialScreen::onButtonClick(button);
}

void TutorialHint::onDescendantMouseDown(FXElement& element, const FXPointer& pointer) {
    if (&element == mHighlightLayer.get()) {
        mContinuePressedAt = Point{double(pointer.globalX), double(pointer.globalY)};
        scrollBeneath(pointer);
    }
    TutorialScreen::onDescendantMouseDown(element, pointer);
}

void TutorialHint::scrollBeneath(const FXPointer& pointer) {
    const Ref<FXUI> root = FXUI::getInstance();
    const Ref<FXElement> beneath = root->searchClickElement(*root, pointer.globalX, pointer.globalY, this);
    // The windows that hold it hear of the press as if it were theirs; the element itself is not pressed.
    if (beneath && beneath->parent())
        beneath->parent()->onDescendantMouseDown(*beneath, pointer);
}

bool TutorialHint::hasDraggedSincePress() const {
    if (!mContinuePressedAt)
        return false;
    const Ref<Stage> stage = Utils::stage();
    const double reach = DRAG_DISTANCE * std::max(getAbsoluteScaleX(), 0.0);
    return stage && distance({stage->mouseX(), stage->mouseY()}, *mContinuePressedAt) > reach;
}

void TutorialHint::keepClearOfSidePanel() {
    double shift = 0;
    const Ref<TutorialCore> tutorial = TutorialCore::existing();
    const Ref<GameOverlayTutorial> hud = tutorial ? tutorial->gameOverlay() : nullptr;
    // Also while a step dims the screen: the panel is what the player reads then.
    if (!isPortrait() && hud) {
        if (const Ref<FXElement> panel = hud->sidePanel())
            shift = panel->width();
        // A page as wide as the screen, with its panel in the middle, leaves him where he stands.
        if (mConductor && mConductorX + shift + mConductor->width() > width())
            shift = 0;
        // An arrow beside a control at the panel's foot takes his place there, and he steps along; one higher up, as
        // beside a row of a list, passes over his head.
        if (const std::optional<Rect> arrow = hud->arrowBesideBox();
            arrow && getAbsoluteScaleX() > 0 && mConductor && arrow->bottom() > mConductor->getAbsoluteBounds().y)
            shift = std::max(shift,
                             (arrow->right() - getAbsoluteX()) / getAbsoluteScaleX() + BUBBLE_CLEARANCE - mConductorX);
    }
    // A notice stands in the middle of the map beside the panel, clear of him.
    const Ref<SMSWidget> notice = tutorial ? tutorial->tutorialSMSWidget() : nullptr;
    double noticeX = shift / 2;
    double noticeLift = 0;
    if (mConductor && mTooltip) {
        if (shift != mSidePanelShift) {
            mSidePanelShift = shift;
            mConductor->setX(mConductorX + shift);
            mTooltip->setX(shift);
        }
        if (!isPortrait()) {
            if (const std::optional<double> beside = placeLargeBubbleBeside(shift, notice))
                noticeX = *beside;
            else if (const std::optional<double> right = noticeRightOfSmallBubble(notice, noticeX))
                noticeX = *right;
            else
                noticeLift = liftOverBubbles(notice, true);
        } else {
            placeLargeBubbleBeside(0, nullptr);
            noticeLift = liftOverBubbles(notice, false);
        }
    }
    if (notice && notice->x() != noticeX)
        notice->setX(noticeX);
    if (notice)
        notice->setLift(noticeLift);
}

/// Where the small bubble stands in the notice's way, the notice rests at the right end of the screen's foot instead,
/// while that leaves the bubble free, rather than rise over it onto what the player is to tap.
std::optional<double> TutorialHint::noticeRightOfSmallBubble(const Ref<SMSWidget>& notice, double noticeX) const {
    const double scale = getAbsoluteScaleX();
    const Ref<FXElement> toast = notice ? notice->searchElementByName("mNotificationDefault") : nullptr;
    if (!toast || !notice->parent() || scale <= 0 || !mTooltip || !mTooltip->getAbsoluteVisibility() || !mBubbleSmall ||
        !mBubbleSmall->visible() || (mFullscreen && mFullscreen->getAbsoluteVisibility()))
        return std::nullopt;
    notice->calc();
    mBubbleSmall->calc();
    const Rect bounds = toast->getAbsoluteBounds();
    const double bodyOffset = (bounds.x - notice->getAbsoluteX()) / scale;
    const double bubbleLeft = (mBubbleSmall->getAbsoluteX() - getAbsoluteX()) / scale;
    const double bubbleRight = bubbleLeft + mBubbleSmall->getAbsoluteWidth() / scale;
    const double toastLeft = noticeX + bodyOffset;
    if (toastLeft + bounds.width / scale <= bubbleLeft || toastLeft >= bubbleRight)
        return std::nullopt;
    const double rightmost = width() - BUBBLE_CLEARANCE - bounds.width / scale;
    if (rightmost < bubbleRight + BUBBLE_CLEARANCE)
        return std::nullopt;
    return rightmost - bodyOffset;
}

double TutorialHint::liftOverBubbles(const Ref<SMSWidget>& notice, bool large) const {
    const double scale = getAbsoluteScaleY();
    if (!notice || !notice->parent() || scale <= 0)
        return 0;
    std::vector<Ref<FXElement>> bubbles;
    if (large && mFullscreen && mFullscreen->getAbsoluteVisibility() && mBubbleFullscreen &&
        mBubbleFullscreen->visible())
        bubbles.push_back(mBubbleFullscreen);
    if (mTooltip && mTooltip->getAbsoluteVisibility() && mBubbleSmall && mBubbleSmall->visible())
        bubbles.push_back(mBubbleSmall);
    if (bubbles.empty())
        return 0;
    notice->calc();
    const std::optional<Rect> toast = notice->restingBounds();
    if (!toast)
        return 0;
    // Where a bubble leaves no room beside it, the notice stands above it rather than over his words.
    double lift = 0;
    for (const Ref<FXElement>& bubble : bubbles) {
        bubble->calc();
        const Rect bounds = bubble->getAbsoluteBounds();
        if (toast->right() > bounds.x && toast->x < bounds.right())
            lift = std::max(lift, (toast->bottom() - bounds.y) / scale + BUBBLE_CLEARANCE);
    }
    return lift;
}

std::optional<double> TutorialHint::placeLargeBubbleBeside(double shift, const Ref<SMSWidget>& notice) {
    if (!mBubbleFullscreen || getAbsoluteScaleX() <= 0)
        return std::nullopt;
    // It follows him, and narrows before the map's buttons on the right rather than cover them.
    const double scale = getAbsoluteScaleX();
    double right = width();
    const Ref<TutorialCore> tutorial = TutorialCore::existing();
    const Ref<GameOverlayTutorial> hud = tutorial ? tutorial->gameOverlay() : nullptr;
    if (hud && !mMapButtons.get())
        mMapButtons = hud->searchElementByName("mGroupMapButtons");
    if (const Ref<FXElement> buttons = mMapButtons.lock(); buttons && !buttons->isDisposed() &&
                                                           buttons->getAbsoluteVisibility() &&
                                                           (!isPortrait() || standsBesideBubble(*buttons)))
        right = std::min(right, (buttons->getAbsoluteX() - getAbsoluteX()) / scale - BUBBLE_CLEARANCE);
    const double left = mBubbleFullscreenX + shift;
    const double narrowest =
        std::min(isPortrait() ? MIN_LARGE_BUBBLE_WIDTH_UPRIGHT : MIN_LARGE_BUBBLE_WIDTH, mBubbleFullscreenWidth);
    // A notice rests at the foot of the screen, where the bubble stands: while both show, the notice stands at the
    // right end and the bubble narrows before it, as long as it keeps its room beside him.
    std::optional<double> noticeX;
    const Ref<FXElement> toast = notice ? notice->searchElementByName("mNotificationDefault") : nullptr;
    if (toast && notice->parent() && notice->getAbsoluteVisibility() && mFullscreen &&
        mFullscreen->getAbsoluteVisibility() && mBubbleFullscreen->visible()) {
        notice->calc();
        const Rect bounds = toast->getAbsoluteBounds();
        const double toastLeft = width() - BUBBLE_CLEARANCE - bounds.width / scale;
        if (toastLeft - BUBBLE_CLEARANCE - left >= narrowest) {
            noticeX = toastLeft - (bounds.x - notice->getAbsoluteX()) / scale;
            right = std::min(right, toastLeft - BUBBLE_CLEARANCE);
        }
    }
    const double available = std::clamp(right - left, narrowest, mBubbleFullscreenWidth);
    const double x = std::max(mBubbleFullscreenX, std::min(left, right - available));
    if (x != mBubbleFullscreen->x())
        mBubbleFullscreen->setX(x);
    const double bubbleWidth = largeBubbleWidth(available, narrowest);
    if (bubbleWidth != mBubbleFullscreen->width()) {
        mBubbleFullscreen->setWidth(bubbleWidth);
        // The words wrap at the width it narrowed to, so that the room kept below them for "tap to go on" holds the
        // lines that they take now.
        mBubbleFullscreen->calc();
        if (mBubbleText)
            fitToText(*mBubbleFullscreen, *mBubbleText);
    }
    return noticeX;
}

/// In layout units, at most `available` wide: the narrowest width, down to `narrowest`, at which the large bubble's
/// words keep the lines that they take at `available`, so that they come out even and no word stands alone on the last.
double TutorialHint::largeBubbleWidth(double available, double narrowest) {
    const Ref<FXText> text = mBubbleText.as<FXText>();
    if (!text || !mFullscreen || !mFullscreen->getAbsoluteVisibility() || !mBubbleFullscreen->visible())
        return available;
    const std::string words = text->displayText();
    if (words == mLargeWrappedWords && available == mLargeWrappedAt && mLargeWrapWidth > 0)
        return mLargeWrapWidth;
    const auto heightAt = [this](double width) {
        mBubbleFullscreen->setWidth(width);
        mBubbleFullscreen->calc();
        fitToText(*mBubbleFullscreen, *mBubbleText);
        return mBubbleFullscreen->height();
    };
    const std::vector<double> widths =
        BubbleWrap::balancedWidths(available, std::min(narrowest, available), heightAt, 1);
    mLargeWrapWidth = widths.empty() ? available : widths.front();
    mLargeWrappedWords = words;
    mLargeWrappedAt = available;
    // Measured at other widths meanwhile, it is laid out anew at its own.
    mBubbleFullscreen->setWidth(0);
    return mLargeWrapWidth;
}

bool TutorialHint::standsBesideBubble(const FXElement& buttons) const {
    if (!mFullscreen || !mFullscreen->getAbsoluteVisibility() || !mBubbleFullscreen->visible())
        return false;
    mBubbleFullscreen->calc();
    const Rect bubble = mBubbleFullscreen->getAbsoluteBounds();
    const Ref<FXUI> root = FXUI::existing();
    for (const Ref<FXElement>& button : buttons.getChildren()) {
        const Rect bounds = button->getAbsoluteBounds();
        if (!button->visible() || bounds.bottom() <= bubble.y || bounds.y >= bubble.bottom())
            continue;
        // A page over the map hides them.
        const Ref<FXElement> hit =
            root ? root->searchClickElement(*root, bounds.center().x, bounds.center().y, this) : nullptr;
        if (hit && (hit == button || button->isDescendant(hit)))
            return true;
    }
    return false;
}

void TutorialHint::keepBubbleBelow(const Ref<FXElement>& panel) {
    if (!isPortrait() && panel)
        mPanelsAbove.push_back(panel);
}

void TutorialHint::keepLargeBubbleBelowPanels() {
    if (isPortrait() || !mBubbleFullscreen || (mPanelsAbove.empty() && mBubbleDrop == 0))
        return;
    const double scale = getAbsoluteScaleY();
    if (scale <= 0)
        return;
    mBubbleFullscreen->calc();
    // Where it stands at rest, clear of any panel.
    Rect rest = mBubbleFullscreen->getAbsoluteBounds();
    rest.y -= mBubbleDrop * scale;
    const double lowest = (getAbsoluteBounds().bottom() - rest.bottom()) / scale - BUBBLE_CLEARANCE;
    double drop = 0;
    for (const Weak<FXElement>& above : mPanelsAbove) {
        const Ref<FXElement> panel = above.lock();
        if (!panel || panel->isDisposed() || !panel->getAbsoluteVisibility())
            continue;
        const Rect bounds = panel->getAbsoluteBounds();
        if (bounds.right() <= rest.x || bounds.x >= rest.right() || bounds.bottom() <= rest.y ||
            bounds.y >= rest.bottom())
            continue;
        drop = std::max(drop, std::min(lowest, (bounds.bottom() - rest.y) / scale + BUBBLE_CLEARANCE));
    }
    drop = std::max(0.0, drop);
    if (drop == mBubbleDrop)
        return;
    mBubbleFullscreen->setY(mBubbleFullscreen->y() - mBubbleDrop + drop);
    mBubbleDrop = drop;
}

void TutorialHint::keepLargeBubbleOffSpokenBuilding() {
    const double scale = getAbsoluteScaleY();
    if (!mBubbleFullscreen || scale <= 0)
        return;
    const Ref<TutorialCore> tutorial = TutorialCore::existing();
    const Ref<GameOverlayTutorial> hud = tutorial ? tutorial->gameOverlay() : nullptr;
    const Ref<TutorialStation> station = hud ? hud->tutorialStation() : nullptr;
    const std::optional<Rect> building = station ? station->spokenBuilding() : std::nullopt;
    double rise = 0;
    if (building && mFullscreen && mFullscreen->getAbsoluteVisibility() && mBubbleFullscreen->visible()) {
        mBubbleFullscreen->calc();
        // Where it stands without rising.
        Rect rest = mBubbleFullscreen->getAbsoluteBounds();
        rest.y += mOffBuildingRise * scale;
        if (overlaps(rest, *building)) {
            const double needed = (rest.bottom() - building->y) / scale + OFF_BUILDING_CLEARANCE;
            // Only where it then stands whole on the screen.
            if (rest.y - needed * scale >= getAbsoluteBounds().y)
                rise = needed;
        }
    }
    if (rise == mOffBuildingRise)
        return;
    mBubbleFullscreen->setY(mBubbleFullscreen->y() + mOffBuildingRise - rise);
    mOffBuildingRise = rise;
}

std::optional<double> TutorialHint::ground() const {
    const auto shown = [](const Ref<FXElement>& element) {
        return element && !element->isDisposed() && element->getAbsoluteVisibility();
    };
    std::optional<double> ground;
    const auto standOn = [&ground](double level) { ground = std::min(ground.value_or(level), level); };
    // Over the map the editor's bar is where the HUD's would be.
    const Ref<TutorialCore> tutorial = TutorialCore::existing();
    const Ref<GameOverlayTutorial> hud = tutorial ? tutorial->gameOverlay() : nullptr;
    if (const Ref<FXElement> editor = hud ? Ref<FXElement>(hud->trainScheduleDialog()) : nullptr) {
        if (const Ref<FXElement> bar = editor->searchElementByName("mActionBar"); shown(bar))
            standOn(bar->getAbsoluteBounds().y);
    }
    for (const Weak<FXElement>& bar : mBars) {
        if (const Ref<FXElement> element = bar.lock(); shown(element))
            standOn(element->getAbsoluteBounds().y);
    }
    for (const Weak<FXElement>& floor : mFloors) {
        if (const Ref<FXElement> page = floor.lock(); shown(page))
            standOn(page->getAbsoluteBounds().bottom());
    }
    if (mPageFoot)
        standOn(*mPageFoot);
    // Where the arrow points at a control at his feet, such as a tab of the bar below him, he stands on the arrow
    // rather than in front of it.
    if (hud && mConductor && mConductor->height() > 0) {
        mConductor->calc();
        const Rect figure = mConductor->getAbsoluteBounds();
        // Where he would stand without it.
        const double base = ground.value_or(figure.bottom() + mFootLift * figure.height / mConductor->height());
        for (const Rect& part : hud->arrowCover()) {
            if (part.right() > figure.x && part.x < figure.right() && part.bottom() > base - figure.height &&
                part.y < base)
                standOn(part.y);
        }
    }
    return ground;
}

std::optional<double> TutorialHint::footOfPages() const {
    const Ref<TutorialCore> tutorial = TutorialCore::existing();
    const Ref<GameOverlayTutorial> hud = tutorial ? tutorial->gameOverlay() : nullptr;
    const Ref<FXUI> root = FXUI::existing();
    if (!isPortrait() || !hud || !mConductor || !root ||
        (hud->getTabBar() && hud->getTabBar()->getAbsoluteVisibility()))
        return std::nullopt;
    // The screens that show in the HUD: its feature screen and the dialogs that it holds, such as a showroom.
    std::vector<Ref<FXElement>> pages;
    const auto addShown = [&pages, this](const Ref<FXElement>& holder) {
        for (const Ref<FXElement>& child : holder ? holder->getChildren() : std::vector<Ref<FXElement>>()) {
            if (child.get() != this && child.as<FXScreen>() && child->getAbsoluteVisibility())
                pages.push_back(child);
        }
    };
    addShown(hud->viewpoint());
    addShown(hud);
    if (pages.empty())
        return std::nullopt;
    // What does not scroll, and so cannot give way to him: the words and controls outside the pages' scrolling
    // windows, a footer's among them; he stands over the bare part of a footer as over the foot of the screen.
    std::vector<Rect> fixed;
    const double groundSize = root->getAbsoluteWidth() * root->getAbsoluteHeight() / 2;
    const std::function<void(const FXElement&)> collect = [&](const FXElement& element) {
        for (const Ref<FXElement>& child : element.getChildren()) {
            if (!child->visible() || child->alpha() <= 0 || child.as<FXContainer>() || child.as<FXListBox>())
                continue;
            if (const Ref<FXText> text = child.as<FXText>(); text && !trim(text->displayText()).empty()) {
                Rect letters = text->getTextBounds();
                letters.x += text->getAbsoluteX();
                letters.y += text->getAbsoluteY();
                fixed.push_back(letters);
            } else if ((child.as<FXButton>() || (child.as<FXImage>() && !isBackdrop(element, *child))) &&
                       child->getAbsoluteClickable()) {
                const Rect bounds = child->getAbsoluteBounds();
                if (bounds.width * bounds.height < groundSize)
                    fixed.push_back(bounds);
            }
            collect(*child);
        }
    };
    for (const Ref<FXElement>& page : pages)
        collect(*page);
    // He and the words beside him, standing on the foot of the screen; each thing that they would stand over lifts
    // them onto it.
    mConductor->calc();
    const Rect figure = mConductor->getAbsoluteBounds();
    std::vector<Rect> band{figure};
    if (mFullscreen && mFullscreen->getAbsoluteVisibility() && mBubbleFullscreen && mBubbleFullscreen->visible())
        band.push_back(mBubbleFullscreen->getAbsoluteBounds());
    // His words count also while they wait unseen for room beside him: standing on the foot of the screen, he would
    // leave them none above a footer's button, and they would wait for good.
    if (mTooltip && mTooltip->getAbsoluteVisibility() && mBubbleSmall && mHoldsInstruction) {
        Rect bubble = mBubbleSmall->getAbsoluteBounds();
        const double scale = mBubbleSmall->height() > 0 ? bubble.height / mBubbleSmall->height() : 0;
        bubble.y += mBubbleRise * scale;
        band.push_back(bubble);
    }
    // Never higher than the layout puts him over the bar.
    const double scale = mConductor->height() > 0 ? figure.height / mConductor->height() : 0;
    const double overBar = figure.bottom() + mFootLift * scale;
    double foot = getAbsoluteBounds().bottom();
    // Each rises no higher than it must for the part that stood over the thing to end above it.
    for (bool moved = true; moved && foot > overBar;) {
        moved = false;
        const double dy = foot - figure.bottom();
        for (const Rect& part : band) {
            const Rect there{part.x, part.y + dy, part.width, part.height};
            for (const Rect& thing : fixed) {
                if (overlaps(there, thing) && there.bottom() - thing.y > EDGE_SLACK) {
                    foot -= there.bottom() - thing.y;
                    moved = true;
                    break;
                }
            }
            if (moved)
                break;
        }
    }
    return foot > overBar ? std::optional(foot) : std::nullopt;
}

Ref<FXElement> TutorialHint::questionOverEditor() const {
    const Ref<TutorialCore> tutorial = TutorialCore::existing();
    const Ref<GameOverlayTutorial> hud = tutorial ? tutorial->gameOverlay() : nullptr;
    const Ref<FXUI> root = FXUI::existing();
    if (!hud || !hud->trainScheduleDialog() || !root)
        return nullptr;
    const Ref<FXElement> question = root->searchElementByName("TutorialBuyWaggon");
    return question && question->getAbsoluteVisibility() ? question : nullptr;
}

Ref<FXElement> TutorialHint::controlBeneathQuestion() const {
    const Ref<TutorialCore> tutorial = TutorialCore::existing();
    const Ref<GameOverlayTutorial> hud = tutorial ? tutorial->gameOverlay() : nullptr;
    const Ref<TutorialCtrl> machine = tutorial ? tutorial->tutorialCtrl() : nullptr;
    const Ref<FXElement> editor = hud ? Ref<FXElement>(hud->trainScheduleDialog()) : nullptr;
    if (!editor || !machine || !machine->currentStep())
        return nullptr;
    const std::string name = GameOverlayTutorial::arrowGoal(*machine->currentStep()).control;
    const Ref<FXElement> control = name.empty() ? nullptr : editor->searchElementByName(name);
    return control && control->getAbsoluteVisibility() ? control : nullptr;
}

void TutorialHint::keepClearOfFeet() {
    if (mFootCheckFrames-- <= 0) {
        mFootCheckFrames = COVER_CHECK_FRAMES;
        mPageFoot = footOfPages();
    }
    const auto gone = [](const Weak<FXElement>& element) { return !element.get() || element.get()->isDisposed(); };
    std::erase_if(mFloors, gone);
    std::erase_if(mBars, gone);
    std::erase_if(mPages, gone);
    std::erase_if(mPanelsAbove, gone);
    double lift = 0;
    bool stepAside = false;
    // A question over the editor stands in the upper part of the screen: he and his words stand on the foot of the
    // screen below it, over the dimmed editor, and step aside only where it leaves him no room.
    const Ref<FXElement> question = isPortrait() ? questionOverEditor() : nullptr;
    std::optional<double> foot = isPortrait() && mConductor ? ground() : std::nullopt;
    if (question && mConductor)
        foot = getAbsoluteBounds().bottom();
    if (foot && mConductor->height() > 0) {
        // Where he stands now, also when he moved since the last layout.
        mConductor->calc();
        const Rect figure = mConductor->getAbsoluteBounds();
        const double scale = figure.height / mConductor->height();
        if (scale > 0)
            lift = (figure.bottom() + mFootLift * scale - *foot) / scale;
        if (question) {
            const Ref<FXElement> panel = question->searchElementByName("mImgPanel");
            const double panelFoot = (panel ? panel : question)->getAbsoluteBounds().bottom();
            // The editor's bar below it is dimmed while the question waits: he stands over it with the step's words,
            // which the question does not say.
            stepAside = *foot - figure.height < panelFoot;
        }
    }
    if (mConductor && stepAside != mConductorAside) {
        mConductorAside = stepAside;
        mConductor->setVisible(mConductorShown && !stepAside);
    }
    if (lift == mFootLift || !mConductor || !mTooltip)
        return;
    mConductor->setY(mConductor->y() + mFootLift - lift);
    // Stepping down onto a page, his bubbles keep their place over it, clear of its foot; onto the foot of the
    // screen, which nothing else takes, they come down with him.
    const bool onFloorOfPage = std::ranges::any_of(mFloors, [](const Weak<FXElement>& floor) {
        const Ref<FXElement> page = floor.lock();
        return page && !page->isDisposed() && page->getAbsoluteVisibility();
    });
    const bool onScreenFoot = question || (foot && mPageFoot && !onFloorOfPage && *foot >= *mPageFoot - EDGE_SLACK);
    const double bubbleLift = onScreenFoot ? lift : std::max(0.0, lift);
    const double bubbleShift = mBubbleLift - bubbleLift;
    mTooltip->setY(mTooltip->y() + bubbleShift);
    if (mBubbleFullscreen)
        mBubbleFullscreen->setY(mBubbleFullscreen->y() + bubbleShift);
    mBubbleLift = bubbleLift;
    mFootLift = lift;
}

bool TutorialHint::giveWayOnPages() const {
    bool measuredAnew = false;
    for (const Weak<FXElement>& page : mPages) {
        if (const Ref<FXElement> shown = page.lock(); shown && !shown->isDisposed() && shown->getAbsoluteVisibility())
            measuredAnew = giveWayOnPage(*shown) || measuredAnew;
    }
    return measuredAnew;
}

void TutorialHint::update(double delta) {
    if (mAnimationCtrl)
        mAnimationCtrl->update(delta);
    // What his words speak of on the map stays in view beside them.
    if (const Ref<TutorialCore> tutorial = TutorialCore::existing())
        if (const Ref<GameOverlayTutorial> hud = tutorial->gameOverlay())
            hud->keepSpokenInView();
    followConductor();
    keepClearOfSidePanel();
    keepLargeBubbleBelowPanels();
    keepLargeBubbleOffSpokenBuilding();
    keepClearOfFeet();
    // A window that has given way anew since the arrow came may have left what it points at below its foot: it comes
    // into view again once the window is laid out, as the player cannot know it is there; so does what the dim
    // leaves lit.
    if (std::exchange(mWindowsMeasured, false)) {
        const Ref<TutorialCore> tutorial = TutorialCore::existing();
        const Ref<GameOverlayTutorial> hud = tutorial ? tutorial->gameOverlay() : nullptr;
        if (const Ref<FXElement> lit = mSpotlight.lock(); lit && !lit->isDisposed())
            bringIntoView(*lit, true);
        if (const Ref<FXElement> target = hud ? hud->arrowTargetElement() : nullptr)
            bringIntoView(*target);
    }
    mWindowsMeasured = giveWayOnPages();
    watchPlayersScrolls();
    // The lit element may scroll, or show only once its page has loaded.
    placeSpotlight();
    TutorialScreen::update(delta);
}

void TutorialHint::dispose() {
    if (isClosing())
        return;
    mAnimationCtrl = kill(mAnimationCtrl);
    mFullscreen = mTooltip = mBubbleFullscreen = mBubbleText = mBubbleSmall = mBubbleSmallText = nullptr;
    mHighlightLayer = mConductor = mDim = nullptr;
    mDimAround = {};
    mSpotlight = nullptr;
    TutorialScreen::dispose();
}
