#pragma once

#include "platform/display/DisplayContainer.h"

#include <functional>

class PointerEvent;

/// A pointer's contact with a display object. It goes to the object that was pressed, then to each of its ancestors.
class TouchEvent final : public Event {
public:
    static constexpr const char* TOUCH = "touch";
    enum class Phase { BEGAN, MOVED, ENDED };

    TouchEvent(Phase touchPhase, Ref<DisplayObject> pressed, Point stagePoint)
        : Event(TOUCH, {}, true), phase(touchPhase), touched(std::move(pressed)), position(stagePoint) {}

    Phase phase;
    Ref<DisplayObject> touched;
    Point position; ///< In stage pixels.
};

/// The top of one display list, such as the map or the interface. The render host makes, advances and draws layers.
class Layer2D final : public DisplayContainer {
public:
    /// Sent on a later turn than the layer's creation, once `root` exists and is on the layer.
    static constexpr const char* ROOT_CREATED = "rootCreated";
    /// Sent in each frame, before drawing, while the layer is started. The parameter is the seconds passed.
    static constexpr const char* ENTER_FRAME = "enterFrame";
    static constexpr const char* RESIZE = "resize";

    using RootFactory = std::function<Ref<DisplayObject>()>;

    explicit Layer2D(RootFactory createRoot);
    void dispose() override;

    const Ref<DisplayObject>& root() const { return mRoot; }

    /// A stopped layer is still drawn, but gets no frame events and no touches.
    void start() { mStarted = true; }
    void stop() { mStarted = false; }
    bool isStarted() const { return mStarted; }

    int stageWidth() const { return mStageWidth; }
    int stageHeight() const { return mStageHeight; }
    void setStageSize(int width, int height);

    /// Advances the layer's clock and draws it into the GPU context, leaving out what lies wholly inside the areas
    /// that `hidden` gives once the clock has moved on (in stage pixels).
    void nextFrame(const std::function<std::vector<Rect>()>& hidden = {});

private:
    void onCreate() override;
    void createRoot();
    void onPointer(PointerEvent& event);
    void deliverTouch(TouchEvent::Phase phase, Point position);

    RootFactory mCreateRoot;
    Ref<DisplayObject> mRoot;
    Ref<DisplayObject> mTouched;
    bool mStarted = false;
    int mStageWidth = 0;
    int mStageHeight = 0;
};
