#pragma once

#include "base/Geometry.h"
#include "platform/display/BlockPool.h"
#include "platform/display/Transform2D.h"
#include "platform/gpu/BlendMode.h"
#include "platform/loop/EventDispatcher.h"

#include <cstdint>
#include <optional>
#include <string>

class DisplayContainer;
class Layer2D;
class Painter;

/// A node of the 2D display list. A subclass gives `localBounds` and `render`, and calls `markChanged` whenever it
/// would draw differently: a frame in which nothing changed is not drawn.
class DisplayObject : public EventDispatcher {
public:
    /// Display objects come and go with the screens that they show, so their memory is pooled.
    static void* operator new(size_t size) { return BlockPool::allocate(size); }
    static void operator delete(void* memory, size_t size) noexcept { BlockPool::release(memory, size); }

    /// Sent to an object and all below it when they join or leave a layer.
    static constexpr const char* ADDED_TO_STAGE = "addedToStage";
    static constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";

    /// Leaves the parent, too.
    void dispose() override;

    double x() const { return mX; }
    double y() const { return mY; }
    virtual void setX(double x) { change(mX, x); }
    virtual void setY(double y) { change(mY, y); }
    void setPosition(double x, double y);

    /// A negative scale mirrors.
    double scaleX() const { return mScaleX; }
    double scaleY() const { return mScaleY; }
    virtual void setScaleX(double scale) { change(mScaleX, scale); }
    virtual void setScaleY(double scale) { change(mScaleY, scale); }
    void setScale(double scale);

    /// The point of the object that lies at (x, y), and about which it turns and scales.
    double pivotX() const { return mPivotX; }
    double pivotY() const { return mPivotY; }
    void setPivot(double x, double y);
    void centerPivot();

    /// Radians, clockwise.
    double rotation() const { return mRotation; }
    void setRotation(double radians) { change(mRotation, radians); }

    /// The size of the bounds in the parent's coordinates. The setters reach it by scaling; a negative size mirrors.
    virtual double width() const;
    virtual double height() const;
    virtual void setWidth(double width);
    virtual void setHeight(double height);
    void setSize(double width, double height);

    double alpha() const { return mAlpha; }
    /// Kept within 0 to 1.
    void setAlpha(double alpha);
    bool visible() const { return mVisible; }
    void setVisible(bool visible);
    BlendMode blendMode() const { return mBlendMode; }
    void setBlendMode(BlendMode mode) { change(mBlendMode, mode); }
    /// Whether hit tests see this object and those below it.
    bool touchable() const { return mTouchable; }
    void setTouchable(bool touchable) { mTouchable = touchable; }
    const std::string& name() const { return mName; }
    void setName(std::string name) { mName = std::move(name); }

    /// In the object's own coordinates. Clips nest; a turned clip acts as its bounding box.
    const std::optional<Rect>& clipRect() const { return mClipRect; }
    void setClipRect(const std::optional<Rect>& rect) { change(mClipRect, rect); }
    /// The object shows only where the mask is opaque. The mask has no parent and lies in this object's coordinates.
    /// Costs two passes through textures each frame, so prefer a clip, or draw the result into a `RenderTexture` once.
    const Ref<DisplayObject>& mask() const { return mMask; }
    void setMask(Ref<DisplayObject> mask);

    Ref<DisplayContainer> parent() const;
    void removeFromParent();
    /// The layer that shows this object, or null.
    Ref<Layer2D> layer() const;

    /// From the object's coordinates to its parent's, and to the stage's.
    Transform2D transform() const;
    Transform2D globalTransform() const;
    Point localToGlobal(Point point) const { return globalTransform().apply(point); }
    Point globalToLocal(Point point) const { return globalTransform().inverted().apply(point); }

    /// What the object covers, in its own coordinates, in its parent's and in the stage's.
    virtual Rect localBounds() const = 0;
    Rect bounds() const { return transform().apply(localBounds()); }
    Rect globalBounds() const { return globalTransform().apply(localBounds()); }
    /// The topmost visible, touchable object at a point in this object's coordinates, or null.
    virtual Ref<DisplayObject> hitTest(Point point);

    /// Draws the object in its own coordinates. Only the painter calls this, and not in every frame: keep logic out.
    virtual void render(Painter& painter) = 0;

    /// Grows with each change that `markChanged` reports of the object or of what it shows below it, so that a
    /// measure of its bounds can be kept until it next changes. A change within a hidden part, or of an alpha, does
    /// not count.
    uint32_t revision() const { return mRevision; }

protected:
    void markChanged();
    bool acceptsHit(Point point) const;
    /// Stores a value that affects the picture.
    template <class T> void change(T& field, const T& value) {
        if (field == value)
            return;
        field = value;
        markChanged();
    }
    virtual void broadcast(const char* eventType);
    EventDispatcher* eventParent() const override;

private:
    friend class DisplayContainer;
    friend class Layer2D;

    /// The last of the parents, or this object; a layer when the object is on a display list.
    const DisplayObject* topOfChain() const;
    /// Asks for a redraw and, if what the object covers may have changed, counts a new revision up the chain.
    void reportChange(bool movesBounds);

    double mX = 0;
    double mY = 0;
    double mScaleX = 1;
    double mScaleY = 1;
    double mPivotX = 0;
    double mPivotY = 0;
    double mRotation = 0;
    double mAlpha = 1;
    bool mVisible = true;
    bool mTouchable = true;
    BlendMode mBlendMode = BlendMode::AUTO;
    /// Whether this is the top of a display list. Asked each time an object joins or leaves a container, where a
    /// `dynamic_cast` would cost more than the rest of it.
    bool mIsLayer = false;
    uint32_t mRevision = 0;
    /// Not `Weak`, as each change walks up this chain; the parent clears it when it lets go of the child.
    DisplayContainer* mParent = nullptr;
    std::optional<Rect> mClipRect;
    Ref<DisplayObject> mMask;
    std::string mName;
};
