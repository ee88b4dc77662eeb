#pragma once

#include "platform/display/DisplayObject.h"

#include <algorithm>
#include <memory>
#include <string_view>
#include <vector>

/// A display object made of others, drawn first child first.
class DisplayContainer : public DisplayObject {
public:
    DisplayContainer();
    ~DisplayContainer() override;
    /// Disposes the children, too.
    void dispose() override;

    /// A child leaves its former parent. An index past the end appends.
    void addChild(const Ref<DisplayObject>& child);
    void addChildAt(const Ref<DisplayObject>& child, int index);
    /// Removing what is not a child does nothing.
    void removeChild(const Ref<DisplayObject>& child);
    void removeChildAt(int index);
    void removeChildren();
    void disposeChildren();
    /// Makes room for that many children at once, for a container that is about to get them one by one.
    void reserveChildren(int count) { mChildren.reserve(size_t(std::max(count, 0))); }

    int numChildren() const { return int(mChildren.size()); }
    /// Most containers hold one to a few children, and a screen makes them by the thousand.
    using Children = std::vector<Ref<DisplayObject>, BlockAllocator<Ref<DisplayObject>>>;
    const Children& children() const { return mChildren; }
    /// Null when there is none.
    Ref<DisplayObject> getChildAt(int index) const;
    Ref<DisplayObject> getChildByName(std::string_view name) const;
    /// -1 for what is not a child.
    int getChildIndex(const Ref<DisplayObject>& child) const;
    void setChildIndex(const Ref<DisplayObject>& child, int index);
    /// True for this container and everything below it.
    bool contains(const Ref<DisplayObject>& object) const;

    /// Keeps the subtree as a list of quads, which saves walking it. The list follows changes by itself.
    void flatten();
    void unflatten();
    bool isFlattened() const { return mCache != nullptr; }

    Rect localBounds() const override;
    Ref<DisplayObject> hitTest(Point point) override;
    void render(Painter& painter) override;

protected:
    void broadcast(const char* eventType) override;

private:
    friend class DisplayObject;
    struct Cache;

    void markChildrenChanged();
    void renderChildren(Painter& painter);
    bool refreshCache();

    Children mChildren;
    std::unique_ptr<Cache> mCache;
    bool mContentChanged = true;
};
