/*
 * Keeps an ordered list of children, draws and hit-tests them, and can replay the subtree from
 * recorded quads. The `mParent` of a listed child points back here. Adding or removing keeps the
 * two in step, marks the content changed, and then tells the child's subtree if the top of the
 * chain is a layer. Listeners of those events may change the tree again, so the list is settled
 * before they run. `mContentChanged` links changes to drawing: reports from below set it, and the
 * next `render` of a flattened container records again.
 */
#include "platform/display/DisplayContainer.h"

#include "platform/display/Layer2D.h"
#include "platform/display/Painter.h"

#include <algorithm>
#include <stdexcept>

struct DisplayContainer::Cache {
    std::vector<StoredQuad> quads;
    bool complete = false;
};

DisplayContainer::DisplayContainer() = default;

// Children may outlive the container through other references, and their raw `mParent` would then
// dangle.
DisplayContainer::~DisplayContainer() {
    for (const Ref<DisplayObject>& child : mChildren)
        child->mParent = nullptr;
}

// Leaving the parent first sends the removal event once through the whole subtree. The children
// then go from a container that is no longer under a layer, so they do not hear it a second time.
void DisplayContainer::dispose() {
    removeFromParent();
    disposeChildren();
    mCache.reset();
    DisplayObject::dispose();
}

void DisplayContainer::addChild(const Ref<DisplayObject>& child) {
    addChildAt(child, numChildren());
}

void DisplayContainer::addChildAt(const Ref<DisplayObject>& child, int index) {
    const Ref<DisplayObject> added = child; // the argument may be an entry of a list of children
    DisplayObject& object = *added;
    if (object.mParent == this) {
        setChildIndex(added, index);
        return;
    }
    // An interface builds its display list an object at a time, so one walk up both refuses a cycle and finds the top.
    const DisplayObject* top = this;
    for (const DisplayObject* ancestor = this; ancestor; ancestor = ancestor->mParent) {
        if (&object == ancestor)
            throw std::logic_error("a display object cannot contain itself");
        top = ancestor;
    }
    // The cycle check comes first, so a refused object keeps its old parent.
    if (object.mParent) {
        object.removeFromParent();
        top = topOfChain(); // what heard of the removal may have moved this container
    }
    mChildren.insert(mChildren.begin() + std::clamp(index, 0, numChildren()), added);
    object.mParent = this;
    markChildrenChanged();
    if (top->mIsLayer)
        object.broadcast(ADDED_TO_STAGE);
}

void DisplayContainer::removeChild(const Ref<DisplayObject>& child) {
    if (child && child->mParent == this)
        removeChildAt(getChildIndex(child));
}

void DisplayContainer::removeChildAt(int index) {
    const Ref<DisplayObject> child = getChildAt(index);
    if (!child)
        return;
    mChildren.erase(mChildren.begin() + index);
    child->mParent = nullptr;
    markChildrenChanged();
    // The child is already cut off, so the layer is looked for from this container, and listeners
    // find the child without its parent.
    if (topOfChain()->mIsLayer)
        child->broadcast(REMOVED_FROM_STAGE);
}

// Going from the back shifts no other child. Children that listeners add meanwhile are removed as
// well.
void DisplayContainer::removeChildren() {
    while (!mChildren.empty())
        removeChildAt(numChildren() - 1);
}

void DisplayContainer::disposeChildren() {
    while (!mChildren.empty()) {
        const Ref<DisplayObject> child = mChildren.back();
        removeChild(child);
        child->dispose();
    }
}

Ref<DisplayObject> DisplayContainer::getChildAt(int index) const {
    return index >= 0 && index < numChildren() ? mChildren[size_t(index)] : nullptr;
}

Ref<DisplayObject> DisplayContainer::getChildByName(std::string_view name) const {
    for (const Ref<DisplayObject>& child : mChildren) {
        if (child->name() == name)
            return child;
    }
    return nullptr;
}

// Searching from the back finds the last child at once, which suits `disposeChildren`.
int DisplayContainer::getChildIndex(const Ref<DisplayObject>& child) const {
    int index = numChildren() - 1;
    while (index >= 0 && mChildren[size_t(index)] != child)
        --index;
    return index;
}

void DisplayContainer::setChildIndex(const Ref<DisplayObject>& child, int index) {
    const int from = getChildIndex(child);
    if (from < 0)
        return;
    const int to = std::clamp(index, 0, numChildren() - 1);
    if (to == from)
        return;
    const Ref<DisplayObject> moved = child;
    // The index counts places after the removal: moving A in A, B, C to 2 leaves B, C and then
    // gives B, C, A.
    mChildren.erase(mChildren.begin() + from);
    mChildren.insert(mChildren.begin() + to, moved);
    markChildrenChanged();
}

bool DisplayContainer::contains(const Ref<DisplayObject>& object) const {
    const DisplayObject* node = object.get();
    while (node && node != this)
        node = node->mParent;
    return node != nullptr;
}

void DisplayContainer::flatten() {
    if (!mCache)
        mCache = std::make_unique<Cache>();
    mContentChanged = true;
}

void DisplayContainer::unflatten() {
    mCache.reset();
}

// Hidden children count, too.
Rect DisplayContainer::localBounds() const {
    Rect all;
    for (const Ref<DisplayObject>& child : mChildren)
        all = all.united(child->bounds());
    return clipRect() ? all.intersection(*clipRect()) : all;
}

Ref<DisplayObject> DisplayContainer::hitTest(Point point) {
    if (!acceptsHit(point))
        return nullptr;
    for (auto child = mChildren.rbegin(); child != mChildren.rend(); ++child) {
        const Transform2D placement = (*child)->transform();
        // A child scaled to zero has no inverse, so no point can be carried into its coordinates.
        if (!placement.isInvertible())
            continue;
        if (Ref<DisplayObject> hit = (*child)->hitTest(placement.inverted().apply(point)))
            return hit;
    }
    return nullptr;
}

void DisplayContainer::render(Painter& painter) {
    if (mCache && refreshCache())
        painter.drawStored(mCache->quads);
    else
        renderChildren(painter);
}

void DisplayContainer::renderChildren(Painter& painter) {
    for (size_t i = 0; i < mChildren.size(); ++i)
        painter.draw(*mChildren[i]);
}

bool DisplayContainer::refreshCache() {
    // Cleared before recording, so that a change reported meanwhile counts for the next draw. An
    // incomplete recording is remembered as well, and not tried again until something changes.
    // Moving or fading the container itself does not set its own flag, so its quads are kept.
    if (std::exchange(mContentChanged, false)) {
        mCache->quads.clear();
        Painter recorder(mCache->quads);
        renderChildren(recorder);
        mCache->complete = recorder.isRecordingComplete();
    }
    return mCache->complete;
}

// `markChanged` flags only the ancestors, so the container's own flag is set here.
void DisplayContainer::markChildrenChanged() {
    mContentChanged = true;
    markChanged();
}

void DisplayContainer::broadcast(const char* eventType) {
    // Children that a listener adds hear of it by themselves, and those that it takes away must not hear of it. An
    // object outlives its last reference until the next collection, which no listener may run, so the children that
    // were there are listed without references, and in place for a usual number of them.
    constexpr size_t IN_PLACE = 16;
    DisplayObject* inPlace[IN_PLACE];
    std::vector<DisplayObject*> onHeap;
    const size_t count = mChildren.size();
    DisplayObject** children = inPlace;
    if (count > IN_PLACE) {
        onHeap.resize(count);
        children = onHeap.data();
    }
    for (size_t index = 0; index < count; ++index)
        children[index] = mChildren[index].get();
    DisplayObject::broadcast(eventType);
    for (size_t index = 0; index < count; ++index) {
        if (children[index]->mParent == this)
            children[index]->broadcast(eventType);
    }
}
