/*
 * Holds a screen back until its layout, and the server's answer if it asked for one, are in, then
 * sets up its standard buttons, hint and pointer listeners and shows it. From then on update
 * drives the slide and the hint's room, while move and up events from the interface's root drive
 * dragging and pull-to-refresh. dispose releases those listeners and the parent's swipe, then
 * starts the slide out or goes straight to hardDispose, where both ways end. Screens that hide the
 * map share one counter, so each cover needs exactly one uncover.
 */
#include "screens/base/Screen.h"

#include "base/Clock.h"
#include "base/Text.h"
#include "manager/core/Core.h"
#include "platform/loop/EventLoop.h"
#include "platform/window/Stage.h"
#include "screens/base/Help.h"
#include "screens/base/IPopupOverlay.h"
#include "screens/base/TabGroup.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXFields.h"
#include "system/UI/fxUI/FXUI.h"
#include "system/graphics3D/Graphics3DManager.h"
#include "system/network/ServerInterface.h"
#include "utils/Utils.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

/// The frame's background, a plain colour over all of the screen.
constexpr std::string_view PAPER_NAME = "mImgBackground";
constexpr std::string_view PAPER_PICTURE = "Shapes/ShpFill";

/// In stage pixels, along either axis.
constexpr double SCREEN_DRAG_THRESHOLD = 30;

constexpr std::string_view HINT_NAME = "mHint";
/// The hint's property that names the list it would lie over.
constexpr std::string_view HINT_ROOM_IN = "roomIn";
/// Between the list's last row and the hint, in design pixels.
constexpr double HINT_GAP = 8;
/// How far a list is pulled down to refresh it, as a share of the stage's height.
constexpr double REFRESH_PULL_SHARE = 0.2;

/// Counts the screens that fill a portrait display, and has the map drawn only while there is none.
struct MapCover final : Object {
    Callback<bool> showMap;
    int screens = 0;
};

double refreshPullDistance() {
    return REFRESH_PULL_SHARE * Stage::getInstance()->stageHeight();
}

} // namespace

std::string Screen::sharedLayout(std::string_view name) {
    return Core::sharedType() + "/" + std::string(name) + ".xml";
}

std::string Screen::orientedLayout(std::string_view name) {
    return sharedLayout(std::string(name) + (isPortrait() ? "MOB" : ""));
}

bool Screen::isPortrait() {
    return Utils::isPortraitMode();
}

// Loading

void Screen::requestAndLoad(std::string_view xmlFile, std::string_view interfaceName, std::string_view functionName,
                            const ValueList& parameters) {
    // Before loadXML, so that a layout that completes at once still waits for the answer.
    mRequested = false;
    loadXML(xmlFile);
    const auto request = serverCall(interfaceName, functionName, parameters, {this, &Screen::onRequestAnswered},
                                    {this, &Screen::dispose});
    // A dropped call never answers. The screen ends on the next frame, once its owner has had time to listen.
    if (!request)
        delayCall(1, {this, &Screen::dispose});
}

void Screen::onRequestAnswered(const DataObject& data) {
    mRequestData = data;
    mRequested = true;
    completeWhenReady();
}

void Screen::complete() {
    mLoaded = true;
    if (searchButtonByName(STD_HELP_BUTTON_NAME))
        registerEventListener(FXUI::getInstance(), SCREEN_DISPOSED, {this, &Screen::onAnyScreenDisposed});
    completeWhenReady();
}

// Both the layout and the answer end up here, and whichever comes second gets through. A screen
// without a request passes at once, since mRequested starts as true. An answer that arrives after
// dispose is ignored.
void Screen::completeWhenReady() {
    if (!mLoaded || !mRequested || mClosing)
        return;
    if (mRequestData)
        onRequestAndLoadComplete(*std::exchange(mRequestData, std::nullopt));
    else
        onLoadComplete();
}

void Screen::onRequestAndLoadComplete(const DataObject&) {
    onLoadComplete();
}

void Screen::onLoadComplete() {
    // One walk for both: a screen that lacks one is searched whole, its filled lists too.
    const auto [closeButton, backButton, hint] =
        FXFields::find(*this, std::array<std::string_view, 3>{STD_CLOSE_BUTTON_NAME, STD_BACK_BUTTON_NAME, HINT_NAME});
    if (closeButton)
        closeButton->setVisible(!mUseBackButton);
    if (backButton)
        backButton->setVisible(mUseBackButton);

    if (const std::string_view listName = hint ? hint->textProperty(HINT_ROOM_IN) : ""; !listName.empty()) {
        if (const Ref<FXElement> list = searchElementByName(listName))
            mHintRoom = HintRoom{hint, list, list->numberProperty(PROPERTY_MARGIN_BOTTOM)};
    }

    registerEventListener(FXUI::getInstance(), FXUI::UP_EVENT, {this, &Screen::endPress});
    registerEventListener(FXUI::getInstance(), FXUI::MOVE_EVENT, {this, &Screen::onPointerMove});

    // A screen that slides in covers the map only when the slide has ended, as the map can be seen
    // beside it until then.
    if (truthyProperty(PROPERTY_FADE_IN)) {
        setAlpha(0);
        mStartTime = nowMs();
    } else {
        setCoveringMap(true);
    }
    mInitialX = x();

    // Taken over only when the parent's swipe was on, so that dispose does not switch on a swipe
    // that this screen never switched off.
    if (const Ref<FXScreen> host = getParentScreen(); host->useSwypeClose() && (closeButton || backButton)) {
        host->useSwypeToClose(false);
        mParentUseSwypeClose = host;
    }
    showLoaded(closeButton || backButton);
}

void Screen::onResize() {
    if (isPortrait()) {
        setRelativeWidth(100);
        setRelativeHeight(100);
    }
}

// The map behind

void Screen::setMapSwitch(const Callback<bool>& showMap) {
    Singleton<MapCover>::instance()->showMap = showMap;
}

IMapCover& Screen::mapCover() {
    struct ScreensMapCover final : IMapCover {
        void setMapSwitch(const Callback<bool>& showMap) override { Screen::setMapSwitch(showMap); }
    };
    static ScreensMapCover cover;
    return cover;
}

bool Screen::coversMap() const {
    return !dynamic_cast<const IPopupOverlay*>(this);
}

void Screen::setCoveringMap(bool covering) {
    // The paper of the frame that a screen starts from hides what lies under it in either orientation.
    if (const Ref<Graphics3DManager> host = Singleton<Graphics3DManager>::existing(); host && coversMap()) {
        if (const Ref<FXElement> paper = getChildByName(PAPER_NAME); paper && paper->image() == PAPER_PICTURE)
            covering ? host->addCover(paper) : host->removeCover(*paper);
    }
    const Ref<MapCover> cover = Singleton<MapCover>::existing();
    // A repeated call changes nothing, so dispose and hardDispose can both uncover and still count
    // once. Orientation is asked only when covering: a screen that covered in portrait must give
    // its count back even if the display has been turned since.
    if (!cover || covering == mIsCoveringMap || (covering && !(cover->showMap && isPortrait() && coversMap())))
        return;
    mIsCoveringMap = covering;
    cover->screens += covering ? 1 : -1;
    // With two covering screens the count goes 1, 2 and the map is hidden. Closing one leaves 1
    // and the map stays hidden; closing the other gives 0 and shows it.
    if (covering || cover->screens == 0)
        cover->showMap(!covering);
}

// Opening and closing

void Screen::update(double delta) {
    if (mStartTime)
        animate();
    if (mHintRoom)
        makeRoomForHint();
    // The end of a slide out disposes the screen within animate, so validity is asked again here.
    if (isValid())
        FXScreen::update(delta);
}

void Screen::animate() {
    const double progress = std::clamp(static_cast<double>(nowMs() - *mStartTime) / ANIMATION_DURATION, 0.0, 1.0);
    // Closing runs the same slide backwards. For a screen 800 wide, 75 ms into a slide out,
    // progress is 0.25 and shown 0.75, so it stands 200 to the left of its place.
    const double shown = mClosing ? 1 - progress : progress;
    setAlpha(shown);
    setX(mInitialX - (1 - shown) * width());
    if (progress < 1)
        return;
    mStartTime.reset();
    if (mClosing)
        hardDispose();
    else
        setCoveringMap(true);
}

void Screen::dispose() {
    // The flag is set before anything is torn down, so a dispose that is called again from within,
    // or during the slide, returns here.
    if (std::exchange(mClosing, true) || !isValid())
        return;
    kill(mSubScreen);
    mRequestData.reset();
    if (const Ref<FXScreen> host = mParentUseSwypeClose.lock(); host && host->isValid())
        host->useSwypeToClose(true);
    setCoveringMap(false);

    // Only a screen that can be seen slides out; one that goes with its parent has been taken off the stage by now.
    const bool slidesOut = truthyProperty(PROPERTY_FADE_IN) && isAddedToStage() && visible();
    if (const Ref<FXUI> root = FXUI::existing()) {
        releaseEventListener(root, FXUI::UP_EVENT, {this, &Screen::endPress});
        releaseEventListener(root, FXUI::MOVE_EVENT, {this, &Screen::onPointerMove});
        root->removeCloseableScreen(this);
    }
    close();
    if (slidesOut && isValid())
        slideOut();
    else
        hardDispose();
}

/// The subclass has let go of its things already, so nothing may reach it any more.
void Screen::slideOut() {
    setClickable(false);
    releaseDelayCall();
    ServerInterface::getInstance()->closeRootObject(*this);
    // Restarting the clock with mClosing set makes update play the slide out, and animate then
    // calls hardDispose.
    mStartTime = nowMs();
}

void Screen::onRemoveFromStage() {
    FXScreen::onRemoveFromStage();
    // Without frames the slide would never end.
    if (mClosing && mStartTime)
        EventLoop::instance()->post({this, &Screen::hardDispose});
}

void Screen::hardDispose() {
    // The end of the slide and the call posted on removal can both arrive; only the first one
    // counts.
    if (!isValid() || std::exchange(mEnded, true))
        return;
    mClosing = true;
    mStartTime.reset();
    setCoveringMap(false);
    FXScreen::dispose();
}

// Sub-screen and help

void Screen::addSubScreen(const Ref<Screen>& screen, const Ref<FXScreen>& parent, bool useBackButton) {
    if (const Ref<Screen> replaced = mSubScreen) {
        // Before the kill, so that the old screen's disposal finds no listener here and cannot
        // clear the new sub-screen. It also makes this screen visible again if the old one had
        // hidden it.
        onSubScreenDisposed();
        kill(replaced);
    }
    mSubScreen = screen;
    screen->setUseBackButton(useBackButton);
    parent->addChild(screen);
    registerEventListener(screen, SCREEN_DISPOSED, {this, &Screen::onSubScreenDisposed});
    mIsHiddenForSubScreen = parent != this;
    if (mIsHiddenForSubScreen)
        setVisible(false);
}

void Screen::onSubScreenDisposed() {
    releaseEventListener(std::exchange(mSubScreen, nullptr), SCREEN_DISPOSED, {this, &Screen::onSubScreenDisposed});
    if (std::exchange(mIsHiddenForSubScreen, false))
        setVisible(true);
}

void Screen::showHelp(FXButton& button, FXElement& host) {
    button.setEnable(false);
    const std::vector<std::string> pieces = split(fileName(), "/");
    if (pieces.size() < 2)
        return;
    // The file "shared/TrainBuy.xml" gives "IDS_HELP_TRAINBUY_MOB". Its twin "TrainBuyMOB.xml"
    // gives "IDS_HELP_TRAINBUYMOB_MOB", which Help turns into the former when no such text exists.
    const std::string layout = pieces[1].substr(0, pieces[1].rfind('.'));
    host.addChild(make<Help>("IDS_HELP_" + toUpperAscii(layout) + "_MOB"));
}

// Runs when any screen is disposed, not just the help, and enabling a button that is already
// enabled does no harm.
void Screen::onAnyScreenDisposed() {
    if (const auto button = searchButtonByName(STD_HELP_BUTTON_NAME))
        button->setEnable(true);
}

void Screen::onButtonClick(FXButton& button) {
    // An override may have disposed of the button before it calls this.
    if (!button.isValid())
        return;
    if (button.hasName(STD_HELP_BUTTON_NAME))
        showHelp(button, *this);
    else if (button.hasName("mBtCloseHint"))
        button.parent()->setVisible(false);
    FXScreen::onButtonClick(button);
}

// Hints

void Screen::makeRoomForHint() {
    HintRoom& room = *mHintRoom;
    const bool shows = room.hint->visible();
    // Runs every frame, but goes on only when the hint has appeared or gone since the margin was
    // last set.
    if (shows == room.isMade)
        return;
    double margin = room.marginBottom;
    if (shows) {
        const Rect hint = room.hint->getAbsoluteBounds();
        const Rect list = room.list->getAbsoluteBounds();
        // isMade stays as it was, so the next frame tries again.
        if (hint.isEmpty() || list.isEmpty()) // not laid out yet
            return;
        // Bounds are in stage pixels and the margin in design pixels. A list that ends at 700
        // under a hint at 640, at scale 2, gets 60 / 2 + 8 = 38 more. A hint well below the list
        // adds nothing.
        margin += std::max(0.0, (list.bottom() - hint.y) / room.list->getAbsoluteScaleY() + HINT_GAP);
    }
    room.isMade = shows;
    room.list->setPropertyAndInvalidate(PROPERTY_MARGIN_BOTTOM, margin);
}

// Dragging

void Screen::onDescendantMouseDown(FXElement& element, const FXPointer& pointer) {
    if (!mClosing)
        mDragOrigin = {static_cast<double>(pointer.globalX), static_cast<double>(pointer.globalY)};
    FXScreen::onDescendantMouseDown(element, pointer);
}

void Screen::onPointerMove(Event& event) {
    if (!mMouseDown)
        return;
    const Point pointer{event.getParam()["x"].toDouble(), event.getParam()["y"].toDouble()};
    // Each axis counts alone: a move of 25 by 25 is still a click, one of 31 by 0 is a drag. Once
    // set, the flag stays until endPress, even if the pointer comes back.
    if (std::max(std::abs(pointer.x - mDragOrigin.x), std::abs(pointer.y - mDragOrigin.y)) > SCREEN_DRAG_THRESHOLD)
        mIsDragging = true;
    if (mAllowPullToRefresh)
        pullToRefresh(pointer.y);
}

void Screen::onElementClick(FXElement& element) {
    // Only buttons lose the click that ends a drag; other elements still get theirs.
    if (!mIsDragging || element.getType() != FXButton::TYPE)
        FXScreen::onElementClick(element);
}

void Screen::endPress() {
    finishSwipe();
    mMouseDown = false;
    mIsDragging = false;
    mPullOrigin.reset();
    if (mAllowPullToRefresh)
        placeRefreshMarker(0);
}

// Pages that are not shown may stay in the tree, so the first area found can belong to a hidden
// one. The search climbs to the parent of that area's screen and takes the last visible child that
// has an area, or falls back to the first area.
Ref<FXElement> Screen::shownScrollArea() const {
    const Ref<FXElement> firstArea = searchElementByName("mScrollableArea");
    const Ref<FXElement> pages = firstArea ? firstArea->getParentScreen()->parent() : nullptr;
    for (int index = pages ? pages->getNumChildren() - 1 : -1; index >= 0; --index) {
        const Ref<FXElement> page = pages->getChildAt(index);
        if (const Ref<FXElement> area = page->searchElementByName("mScrollableArea"); area && page->visible())
            return area;
    }
    return firstArea;
}

void Screen::pullToRefresh(double pointerY) {
    const Ref<FXElement> area = shownScrollArea();
    if (!area || !searchElementByName("mMarkerTab"))
        return;
    // The pull counts from where the list reached its top.
    if (area->require("data")->y() != 0)
        mPullOrigin = pointerY;
    // While the list is away from its top the origin follows the pointer, so the pull stays 0. If
    // the list was at its top from the start, the pull counts from where the pointer went down.
    // From 500 to 620 at scale 2 is a pull of 60.
    const double pulled = (pointerY - mPullOrigin.value_or(mDragOrigin.y)) / FXUI::getInstance()->getAbsoluteScaleX();
    placeRefreshMarker(std::clamp(pulled, 0.0, refreshPullDistance()));
    if (pulled >= refreshPullDistance())
        refresh();
}

void Screen::placeRefreshMarker(double pulled) {
    if (const Ref<FXElement> marker = searchElementByName("mMarkerTab"))
        marker->setY(pulled);
    if (const Ref<FXElement> indicator = searchElementByName("mRefresh"))
        indicator->setAlpha(pulled / refreshPullDistance());
}

void Screen::refresh() {
    // Ends the press before an override rebuilds its content; with mMouseDown off, further moves
    // of the same touch cannot refresh again.
    endPress();
}

void Screen::renewPage(TabGroup& pages, int index, const std::function<Ref<AbstractTab>()>& makePage) {
    FXUI::getInstance()->dispatchEvent(FXUI::UP_EVENT);
    kill(pages.getTabByID(index));
    // The page comes from a function so that it is built only after the old one is gone.
    pages.substituteTab(makePage(), index);
}
