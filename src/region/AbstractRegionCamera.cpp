/*
 * Moves and zooms the view over the map and turns taps into picks. Callers set a target position
 * or scale, and the frame handler brings the smoothed position and the scale closer to them,
 * places the view, and derives from that the rectangle which the chunks are checked against. The
 * limits depend on the scale, so a new scale leads to new limits before the view is placed again.
 * A tap on an object becomes an event for the detail screens or the schedule dialog.
 */
#include "region/AbstractRegion.h"

#include "base/Clock.h"
#include "base/Numbers.h"
#include "platform/display/Image.h"
#include "platform/display/Layer2D.h"
#include "platform/window/Stage.h"
#include "region/AbstractChunk2D.h"
#include "region/effects/ParticleRenderer.h"
#include "region/layer/CityIconsLayer.h"
#include "region/layer/sky/Clouds.h"
#include "region/objects/MapObject.h"
#include "region/trains/FXRegion.h"
#include "system/UI/fxUI/FXUI.h"
#include "utils/Utils.h"

#include <algorithm>

namespace {

/// In scale a second.
constexpr double ZOOM_SPEED = 2;
// Applied once a frame whatever its length: of 100 pixels to go, 70 are left after one frame and
// 49 after two.
constexpr double LAG_PER_FRAME = 0.7;
/// Half the width of a screen that lies over the map in landscape.
constexpr double SIDE_PANEL_SHIFT = 320;
/// The map may end this far above the bottom of the stage, where the tab bar covers it.
constexpr double BOTTOM_SHARE = 0.87;
/// How far tiles and buildings reach out of their chunk.
constexpr double CHUNK_OVERHANG = 200;

Point stageSize() {
    const Ref<Stage> stage = Stage::getInstance();
    return {double(stage->stageWidth()), double(stage->stageHeight())};
}

} // namespace

// The maximum is applied last, so it wins when the map is smaller than the view: with minX 900 and
// maxX 700, any x gives 700. `std::clamp` is undefined for such a range.
Point AbstractRegion::CameraLimits::clamp(Point position) const {
    return {std::min<double>(std::max<double>(position.x, minX), maxX),
            std::min<double>(std::max<double>(position.y, minY), maxY)};
}

// Half the stage in map pixels grows as the scale shrinks, which narrows the range. With a stage
// 1000 high at scale 1, maxY is 16200 - 435 = 15765, so the view may reach 65 pixels past the
// bottom of the map.
AbstractRegion::CameraLimits AbstractRegion::calculateLimits() const {
    const Point half = stageSize() / 2 / scaleX();
    return {toInt32(Tile::TILE_WIDTH / 2 + half.x), toInt32(Tile::TILE_HEIGHT / 2 + half.y),
            toInt32(Tile::TILE_WIDTH * mapWidth() - half.x), toInt32(MINIMAP_HEIGHT - BOTTOM_SHARE * half.y)};
}

// Unless `instant` is set, the smoothed position stays behind and `onEnterFrame` eases it over.
void AbstractRegion::setPos(Point position, bool instant) {
    mTarget = mLimits.clamp({roundHalfUp(position.x), roundHalfUp(position.y)});
    if (instant)
        mSmoothTarget = mTarget;
}

void AbstractRegion::translate(Point offset, bool instant) {
    mCamTarget = nullptr;
    // Zooming out near an edge leaves the target beyond the limits; a drag starts from what the player sees.
    setPos(mLimits.clamp(mTarget) + offset, instant);
}

void AbstractRegion::centerOnObject(const Ref<MapObject>& object, bool instant, bool closeStation,
                                    bool closeActiveScreen) {
    if (!object)
        return;
    // Centring on another object ends the following, while the call that `onEnterFrame` makes for
    // the followed object itself must not.
    if (mCamTarget != object)
        mCamTarget = nullptr;
    if (!object->isDisposed())
        setPos(object->position(), instant);
    if (closeStation || closeActiveScreen)
        closeScreens(closeStation, closeActiveScreen && Utils::isPortraitMode());
}

void AbstractRegion::setCamTarget(const Ref<MapObject>& object) {
    mCamTarget = object;
}

void AbstractRegion::setScale(double scale) {
    // Kept unclamped, because the double tap in `click` works from the scale asked for and not
    // from the one reached.
    mLastScale = scale;
    DisplayContainer::setScale(zoom::clampScale(scale));
    mRegionPosLayer->setScale(scaleX());
    refreshScale();
}

// The order matters: `calculateLimits` reads the new scale, and `updatePos` clamps with the new
// limits. Before the map is loaded there is no width to derive limits from.
void AbstractRegion::refreshScale() {
    if (mapWidth() == 0)
        return;
    onScaleChanged();
    mLimits = calculateLimits();
    updatePos();
}

void AbstractRegion::onScaleChanged() {
    const double detail = zoom::detailFactor(scaleX());
    // Without the picture nothing could stand in for the tiles, so their layers are left as they
    // are.
    if (!mMinimapImage)
        return;
    // At a detail of 0.25 the picture has an alpha of 0.75 over the zoom's transition, and tiles
    // are hidden once the detail is 0.
    mMinimapImage->setAlpha(1 - detail);
    mTileLayer->setVisible(detail > 0);
    mFlatLayer->setVisible(detail > 0);
}

// Steps from the scale aimed at, so that a second call during an animation goes one level further.
void AbstractRegion::zoomIn() {
    mTargetScale = zoom::stepIn(scaleAimedAt());
}

void AbstractRegion::zoomOut() {
    mTargetScale = zoom::stepOut(scaleAimedAt());
}

void AbstractRegion::zoomAndGoToObject(double scale, const Ref<MapObject>& object) {
    mTargetScale = scale;
    mCamTarget = object;
    mZoomAndGTO = true;
}

// Measures from the target and not from the smoothed position, but with the present scale, so a
// zoom still under way is not foreseen.
Point AbstractRegion::stagePointAtRest(Point mapPoint) const {
    const Point shift{sideShift() * FXUI::getInstance()->getAbsoluteScaleX(), 0};
    return (mapPoint - mTarget) * scaleX() + stageSize() / 2 + shift;
}

double AbstractRegion::sideShift() const {
    return FXUI::getInstance()->getNumCloseableScreens() > 0 && !Utils::isPortraitMode() ? SIDE_PANEL_SHIFT : 0;
}

void AbstractRegion::updatePos() {
    const double scale = scaleX();
    mSmoothTarget = mLimits.clamp(mSmoothTarget);
    // The shift is turned into whole map pixels, since the next line scales it again. With a shift
    // of 320 on a stage 1280 wide, scale 0.5 and the camera at x 1000, it is 640, and the origin
    // is (640 - 1000) * 0.5 + 640 = 460. The camera's point then shows at 960, which is 320 right
    // of the middle.
    const Point shift{double(toInt32(sideShift() * FXUI::getInstance()->getAbsoluteScaleX() / scale)), 0};
    const Point origin = (shift - mSmoothTarget) * scale + stageSize() / 2;
    setPosition(origin.x, origin.y);
    mRegionPosLayer->setPosition(origin.x, origin.y);
    if (mFXContainer)
        mFXContainer->setPos(origin.x, origin.y, scale);
    if (mSmokeRenderer)
        ParticleManager::getInstance()->setPos(origin.x, origin.y, scale);
}

// Undoes the placement of `updatePos`, side shift included, so it holds for the view as last
// placed.
Point AbstractRegion::stageToMap(double stageX, double stageY) const {
    return Point{stageX - x(), stageY - y()} / scaleX();
}

void AbstractRegion::startFrames() {
    layer()->addEventListener(Layer2D::ENTER_FRAME, {this, &AbstractRegion::onEnterFrame});
}

double AbstractRegion::cameraLag(double) const {
    return LAG_PER_FRAME;
}

void AbstractRegion::onEnterFrame(Event& event) {
    const double seconds = event.getParam().toNumber();
    mSmoothTarget = mLimits.clamp(Utils::lerpPoint(mTarget, mSmoothTarget, cameraLag(seconds)));
    animateZoom(seconds);
    // Has to come before the visible area is worked out, as `stageToMap` reads the view's
    // position.
    updatePos();
    updateSky(seconds);

    const Point corner = stageToMap(0, 0);
    const Point size = stageSize() / scaleX();
    mCheckRect = {corner.x, corner.y, size.x, size.y};
    // Sets the target that the next frame eases towards. The copy keeps the argument independent
    // of the member, which `centerOnObject` may clear.
    if (mCamTarget)
        centerOnObject(Ref(mCamTarget));
    const Rect reach = mCheckRect.inflated(CHUNK_OVERHANG, CHUNK_OVERHANG);
    for (const Ref<AbstractChunk2D>& chunk : mChunks)
        chunk->check(reach);
    updateContent(seconds);
}

void AbstractRegion::animateZoom(double seconds) {
    if (mTargetScale == NO_ZOOM)
        return;
    // A target beyond the scales that the view takes would never be reached, and would pull every later zoom back.
    mTargetScale = std::clamp(mTargetScale, mSetup.smallestScale, zoom::ZOOM_LEVEL_1);
    if (mTargetScale != scaleX()) {
        const double step = seconds * ZOOM_SPEED;
        // The last step lands exactly on the target, so the comparison above ends the animation in
        // the next frame. At 0.05 seconds a step is 0.1: from 0.5 towards 0.55 it gives 0.55.
        setScale(std::clamp(mTargetScale, scaleX() - step, scaleX() + step));
        return;
    }
    if (std::exchange(mZoomAndGTO, false))
        centerOnObject(Ref(mCamTarget));
    mTargetScale = NO_ZOOM;
}

void AbstractRegion::updateSky(double seconds) {
    if (!mClouds || !mClouds->isShowing())
        return;
    mClouds->setPosition(mSmoothTarget.x, mSmoothTarget.y);
    mClouds->update(seconds, deviceTilt());
}

void AbstractRegion::updateContent(double) {
    // An update must not remove its own object from the table, as that would invalidate the loop's
    // iterator.
    for (const auto& [id, object] : mMapObjects)
        object->update(0);
}

void AbstractRegion::click(double stageX, double stageY) {
    const std::int64_t now = nowMs();
    // Without a scale from `afterDoubleTap`, a zoom already under way keeps its target. The second
    // tap still picks an object below.
    if (mLastTapTime && now - *mLastTapTime <= DOUBLE_TAP_DELAY)
        mTargetScale = zoom::afterDoubleTap(mLastScale).value_or(mTargetScale);
    mLastTapTime = now;

    if (const Ref<MapObject> object = getObjectAt(stageX, stageY)) {
        dispatchEvent(Region2DProperties::OBJECT_SELECTED, Value(object));
        object->dispatchEvent(Region2DProperties::OBJECT_SELECTED);
    }
    if (mCityIconsLayer && mCityIconsLayer->parent()) {
        const Point onMap = stageToMap(stageX, stageY);
        mCityIconsLayer->touch(onMap.x, onMap.y);
        // Passing `scaleX()` instead would overwrite the scale last asked for with the clamped
        // one.
        setScale(mLastScale);
    }
}

void AbstractRegion::enableDetailScreens(bool enable) {
    const Listener listener{this, &AbstractRegion::onObjectSelected};
    if (enable)
        addEventListener(Region2DProperties::OBJECT_SELECTED, listener);
    else
        removeEventListener(Region2DProperties::OBJECT_SELECTED, listener);
}

void AbstractRegion::enableCityClick(bool enable, IScheduleDialog* dialog) {
    const Listener listener{this, &AbstractRegion::onObjectSelectedScheduleDialog};
    mScheduleMode = enable;
    mScheduleDialog = dialog;
    if (enable) {
        addEventListener(Region2DProperties::OBJECT_SELECTED, listener);
        return;
    }
    removeEventListener(Region2DProperties::OBJECT_SELECTED, listener);
    if (!mCityIconsLayer)
        return;
    // At full detail the layer is taken off the display; the member still holds it, so its mode
    // can be reset afterwards.
    if (zoom::detailFactor(scaleX()) == 1)
        mCityIconsLayer->removeFromParent();
    mCityIconsLayer->scheduleMode(false);
    refreshScale();
}

void AbstractRegion::onObjectSelectedScheduleDialog(Event& event) {
    if (mScheduleDialog)
        mScheduleDialog->citySelect(event.getParam().as<MapObject>());
}
