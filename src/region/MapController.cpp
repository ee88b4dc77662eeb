#include "region/MapController.h"

#include "base/Clock.h"
#include "base/Numbers.h"
#include "platform/scene/DirectionalLight.h"
#include "platform/scene/View3D.h"
#include "platform/window/Stage.h"
#include "region/AbstractRegion.h"
#include "region/objects/MapObject.h"
#include "system/UI/fxUI/FXUI.h"
#include "system/graphics3D/Graphics3DManager.h"
#include "system/graphics3D/OrthographicLensFixWidth.h"

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace {

/// The 3D scene's depth for each pixel of the map's y axis.
constexpr double STRETCH = 2;
constexpr double VIEW_ANGLE = 26;
constexpr double CAMERA_DISTANCE = 2000;
constexpr double FAR_PLANE = 20000;
/// Where the sunlight goes: the map's pictures are lit from the west, high up and a little from the south.
constexpr glm::vec3 SUNLIGHT = {0.64, -0.72, 0.26};

constexpr double WHEEL_STEP = 0.01;
/// The share of its speed that a gliding map has left after a second, and the speed at which it stops, in stage pixels
/// a second.
constexpr double INERTIA = 0.01;
constexpr double REST_SPEED = 6;
/// A fling takes the finger's speed over its moves in this last stretch of the drag. A finger that has stood still for
/// as long before it lets go leaves the map where it is.
constexpr std::int64_t FLING_WINDOW_MS = 100;

/// After the view's own frame, which has put the map where this frame shows it.
constexpr int AFTER_THE_VIEW = -1;

Point pointerOf(const Event& event) {
    return {event.getParam()["x"].toNumber(), event.getParam()["y"].toNumber()};
}

Point pointerOnStage() {
    return {Stage::getInstance()->mouseX(), Stage::getInstance()->mouseY()};
}

} // namespace

void MapController::createView(ViewFactory factory, const Callback<const Ref<AbstractRegion>&>& onCreated) {
    mLayer = Graphics3DManager::getInstance()->addLayer2D(std::move(factory), true, 0);
    registerEventListener(mLayer, Layer2D::ROOT_CREATED, {this, [this, onCreated] {
                                                              mView = mLayer->root().as<AbstractRegion>();
                                                              setUpScene();
                                                              listenToInput();
                                                              onCreated(mView);
                                                          }});
}

void MapController::dispose() {
    if (const Ref<Layer2D> layer = std::exchange(mLayer, nullptr)) {
        if (const Ref<Graphics3DManager> host = Singleton<Graphics3DManager>::existing())
            host->removeLayer2D(layer);
        layer->dispose();
    }
    mView = nullptr;
    mLens = nullptr;
    mLastSelection = nullptr;
    RootObject::dispose();
}

void MapController::setUpScene() {
    const Ref<Graphics3DManager> host = Graphics3DManager::getInstance();
    mLens = make<OrthographicLensFixWidth>();
    mLens->setNear(0);
    mLens->setFar(FAR_PLANE);
    const Ref<Camera3D> camera = host->getView3D()->camera();
    camera->setLens(mLens);
    camera->setRotationX(VIEW_ANGLE);
    camera->setRotationY(0);
    camera->setRotationZ(0);
    alignCamera();
    host->setLight(make<DirectionalLight>(SUNLIGHT, 0.5, 0.9, 0.3));

    mLastTime = nowMs();
    registerEventListener(mLayer, Layer2D::ENTER_FRAME, {this, &MapController::onPre3DDrawFrame}, AFTER_THE_VIEW);
    registerEventListener(host, Graphics3DManager::DRAW_EVENT, {this, &MapController::onDrawFrame});
    registerEventListener(host, Graphics3DManager::POST_3D_DRAW_EVENT, {this, &MapController::onPost3DDrawFrame});
}

void MapController::listenToInput() {
    const Ref<FXUI> ui = FXUI::getInstance();
    mLastPoint = pointerOnStage();
    registerEventListener(ui, FXUI::DOWN_OUTSIDE, {this, &MapController::onMouseDown});
    registerEventListener(ui, FXUI::MOVE_OUTSIDE, {this, &MapController::onMouseMove});
    registerEventListener(ui, FXUI::UP_OUTSIDE, {this, &MapController::onMouseUp});
    registerEventListener(ui, FXUI::WHEEL_OUTSIDE, {this, &MapController::onMouseWheel});
    registerEventListener(Stage::getInstance(), ZoomGestureEvent::GESTURE_ZOOM, {this, &MapController::onZoomGesture});
}

void MapController::onDrawFrame() {
    scroll();
    alignCamera();
}

void MapController::scroll() {
    const std::int64_t now = nowMs();
    const double seconds = double(now - std::exchange(mLastTime, now)) / MS_PER_SECOND;
    if (mGlide.length() > REST_SPEED)
        moveMap(mGlide * seconds);
    else
        mGlide = {};
    mGlide = mGlide * std::pow(INERTIA, seconds);
}

void MapController::moveMap(Point onStage) {
    // The view stands on whole pixels: what a small move rounds away is kept for the next one.
    const Point wanted = mView->getPos() + onStage / -mView->scaleX() + mRoundedAway;
    mView->translate(wanted - mView->getPos());
    const Point left = wanted - mView->getPos();
    mRoundedAway = {std::clamp(left.x, -1.0, 1.0), std::clamp(left.y, -1.0, 1.0)};
}

Point MapController::flingSpeed(std::int64_t now) const {
    if (mTrail.size() < 2 || now - mTrail.back().first > FLING_WINDOW_MS)
        return {};
    // Time that the finger stood still before it let go counts as well, as it slows the fling.
    const auto& [firstTime, first] = mTrail.front();
    const std::int64_t span = std::max(now, mTrail.back().first) - firstTime;
    return span > 0 ? (mTrail.back().second - first) * (double(MS_PER_SECOND) / double(span)) : Point{};
}

void MapController::alignCamera() {
    const double width = Stage::getInstance()->stageWidth();
    const double height = Stage::getInstance()->stageHeight();
    const double scale = mView->scaleX();
    const double angle = glm::radians(VIEW_ANGLE);
    mLens->setProjectionWidth(width / scale);
    mLens->setProjectionHeight(height * STRETCH * std::sin(angle) / scale);
    Graphics3DManager::getInstance()->getView3D()->camera()->setPosition(
        (width / 2 - mView->x()) / scale, CAMERA_DISTANCE * std::tan(angle) / scale,
        ((mView->y() - height / 2) * STRETCH - CAMERA_DISTANCE) / scale);
}

void MapController::lockMouse(bool lock) {
    mLockMouse = lock;
    mGlide = {};
    mTrail.clear();
}

void MapController::onMouseDown(Event& event) {
    mLockMouse = false;
    mGlide = {};
    mPressPoint = mLastPoint = pointerOf(event);
    mTrail.assign(1, {nowMs(), mLastPoint});
}

void MapController::onMouseMove(Event& event) {
    if (mPinching)
        return;
    const Point pointer = pointerOf(event);
    if (event.getParam()["buttonDown"].toBool() && !mLockMouse && allowsDrag())
        follow(pointer);
    mLastPoint = pointer;
    highlight(mView->getObjectAt(pointer.x, pointer.y));
}

void MapController::follow(Point pointer) {
    // The map keeps under the finger, however many moves a frame brings or none.
    moveMap(pointer - mLastPoint);
    const std::int64_t now = nowMs();
    mTrail.emplace_back(now, pointer);
    while (mTrail.size() > 2 && now - mTrail[1].first >= FLING_WINDOW_MS)
        mTrail.pop_front();
}

void MapController::highlight(const Ref<MapObject>& object) {
    if (object == mLastSelection)
        return;
    if (object)
        object->startHighlight();
    if (mLastSelection && !mLastSelection->isDisposed())
        mLastSelection->stopHighlight();
    mLastSelection = object;
}

void MapController::onMouseUp(Event& event) {
    const Point pointer = pointerOf(event);
    if (!mTrail.empty() && !mLockMouse && !mPinching && allowsDrag()) {
        if (pointer != mLastPoint)
            follow(pointer);
        mGlide = flingSpeed(nowMs());
    }
    mTrail.clear();
    mLastPoint = pointer;
    mLockMouse = false;
    const std::optional<Point> pressed = std::exchange(mPressPoint, std::nullopt);
    if (pressed && distance(*pressed, pointer) < mTapDistance)
        mView->click(pointer.x, pointer.y);
}

void MapController::onMouseWheel(Event& event) {
    if (mWheelEndsZoom)
        mView->setZoom(AbstractRegion::NO_ZOOM);
    mView->scale(1 + event.getParam()["delta"].toNumber() * WHEEL_STEP);
}

void MapController::onZoomGesture(ZoomGestureEvent& gesture) {
    if (gesture.phase == ZoomGestureEvent::Phase::BEGIN) {
        mGlide = {};
        mTrail.clear();
        mPinching = true;
        mPressPoint.reset();
    }
    if (allowsPinch()) {
        mView->setZoom(AbstractRegion::NO_ZOOM);
        mView->scale(std::abs(1 - gesture.scaleX) > std::abs(1 - gesture.scaleY) ? gesture.scaleX : gesture.scaleY);
    }
    if (gesture.phase == ZoomGestureEvent::Phase::END) {
        mLastPoint = pointerOnStage();
        mPinching = false;
    }
}
