#pragma once

#include "base/Geometry.h"
#include "system/basic/RootObject.h"

#include <deque>
#include <functional>
#include <limits>
#include <optional>

class AbstractRegion;
class Layer2D;
class MapObject;
class OrthographicLensFixWidth;
class ZoomGestureEvent;

/// Runs a map view: puts it on a layer under the 3D view, keeps the 3D camera in line with it, and turns the input that
/// no interface element took into dragging with inertia, zooming, highlights and taps.
class MapController : public RootObject {
public:
    using ViewFactory = std::function<Ref<AbstractRegion>()>;

    /// The view is made on a later turn, and handed to `onCreated` before anything else happens to it.
    void createView(ViewFactory factory, const Callback<const Ref<AbstractRegion>&>& onCreated);
    /// Null until it is made.
    const Ref<AbstractRegion>& view() const { return mView; }

    /// Stops the map, and keeps it from being dragged until the next press or release.
    void lockMouse(bool lock = true);
    bool getLockMouse() const { return mLockMouse; }
    /// Whether a turn of the wheel ends a zoom animation, as a pinch does.
    void setWheelEndsZoom(bool ends) { mWheelEndsZoom = ends; }
    /// A release this far from its press, in stage pixels, or farther, is the end of a drag and not a tap.
    void setTapDistance(double distance) { mTapDistance = distance; }
    /// For `setTapDistance`: every release that reaches the map is a tap.
    static constexpr double ANY_DISTANCE = std::numeric_limits<double>::infinity();

    /// Disposes the layer and the view.
    void dispose() override;

protected:
    const Ref<Layer2D>& mapLayer() const { return mLayer; }
    virtual bool allowsDrag() const { return true; }
    virtual bool allowsPinch() const { return true; }
    /// The three passes of a frame: under the map, between the map and the trains, and over the trains.
    virtual void onPre3DDrawFrame() {}
    virtual void onDrawFrame();
    virtual void onPost3DDrawFrame() {}

private:
    void setUpScene();
    void listenToInput();
    void scroll();
    /// Moves the map by that many stage pixels.
    void moveMap(Point onStage);
    void follow(Point pointer);
    /// Stage pixels a second; none once the finger has stood still.
    Point flingSpeed(std::int64_t now) const;
    void alignCamera();
    void onMouseDown(Event& event);
    void onMouseMove(Event& event);
    void onMouseUp(Event& event);
    void onMouseWheel(Event& event);
    void onZoomGesture(ZoomGestureEvent& gesture);
    void highlight(const Ref<MapObject>& object);

    Ref<Layer2D> mLayer;
    Ref<AbstractRegion> mView;
    Ref<OrthographicLensFixWidth> mLens;
    Ref<MapObject> mLastSelection;

    /// Stage pixels a second.
    Point mGlide;
    Point mRoundedAway;
    /// Where the finger has been in the last stretch of a drag, and when, from the press on.
    std::deque<std::pair<std::int64_t, Point>> mTrail;
    Point mLastPoint;
    std::optional<Point> mPressPoint;
    std::int64_t mLastTime = 0;
    bool mLockMouse = false;
    bool mPinching = false;
    bool mWheelEndsZoom = false;
    double mTapDistance = DEFAULT_TAP_DISTANCE;

    static constexpr double DEFAULT_TAP_DISTANCE = 30;
};
