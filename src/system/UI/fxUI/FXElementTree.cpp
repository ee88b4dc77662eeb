/*
 * Keeps the tree of elements: the child lists, the links to the parents and the searches by name
 * or path. A child stores its own position in mIndex, and whatever changes a list renews those
 * positions through renumberChildren, so that getChildIndex and sibling need no search. addChildAt
 * first takes the child from its former parent, then links it and lets showChild bring the display
 * list into the same order.
 */
#include "system/UI/fxUI/FXElement.h"

#include "platform/display/DisplayContainer.h"
#include "system/UI/fxUI/FXLibrary.h"
#include "system/UI/fxUI/FXUI.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace {

/// Follows "a.b.c" with one look-up for each name.
template <class Step> FXElement* followPath(const FXElement* start, std::string_view path, Step step) {
    // Without a dot the whole rest is the last name. For "a.b", a is looked up from the start and
    // b from a; a name that is not found ends the walk with null.
    const size_t dot = path.find('.');
    FXElement* found = step(*start, path.substr(0, dot));
    return found && dot != std::string_view::npos ? followPath(found, path.substr(dot + 1), step) : found;
}

} // namespace

void FXElement::addChildAt(const Ref<FXElement>& newChild, int index) {
    const Ref<FXElement> child = newChild; // the argument may be an entry of the former parent's list
    FXElement& added = *child;
    // isDescendant counts the element itself, so one test covers both cases. It comes before the
    // first change, so a throw leaves both trees as they were.
    if (added.isDescendant(this))
        throw std::logic_error("an element cannot be added to itself or to one of its descendants");
    added.removeFromParent();
    // Clamped only now, since the removal may have shortened this very list: a child of three that
    // is added again at 3 ends up at 2.
    index = std::clamp(index, 0, getNumChildren());
    mChildren.insert(mChildren.begin() + index, child);
    renumberChildren(index);
    added.mParent = this;
    // The name that setName kept for getMember belongs to the place under the former parent.
    if (added.mRare && !added.mRare->memberName.isAbsent())
        added.mRare->memberName = {};
    // Needs the parent and the index set above, because showChild finds the next sibling through
    // them.
    showChild(added);
    requestUpdate();
    added.onAddToParent();
}

void FXElement::renumberChildren(int from) {
    for (int index = from; index < getNumChildren(); ++index)
        mChildren[index].get()->mIndex = index;
}

/// Goes by the next sibling, not by index, since the game puts display objects of its own into the container.
void FXElement::showChild(const FXElement& child) {
    if (!mDisplayContainer || !child.mDisplayContainer)
        return;
    child.mDisplayContainer->removeFromParent();
    const FXElement* next = child.sibling(1);
    // Asked after the removal, which may have moved the next sibling's object down by one. A
    // negative position, for no next sibling or one that is not in the container, puts the object
    // at the end.
    const int position = next ? mDisplayContainer->getChildIndex(next->mDisplayContainer) : -1;
    mDisplayContainer->addChildAt(child.mDisplayContainer, position < 0 ? mDisplayContainer->numChildren() : position);
}

void FXElement::removeChildAt(int index) {
    // Holds the child past the erase, until it has been told of its removal. An index out of range
    // does nothing.
    const Ref<FXElement> child = getChildAt(index);
    if (!child)
        return;
    mChildren.erase(mChildren.begin() + index);
    renumberChildren(index);
    child->onRemoveFromParent();
}

void FXElement::removeChildren() {
    // Taking the last one each time leaves no others to renumber.
    while (!mChildren.empty())
        removeChildAt(getNumChildren() - 1);
}

void FXElement::removeFromParent() {
    if (mParent)
        mParent->removeChild(this);
}

void FXElement::replace(const Ref<FXElement>& element) {
    // Parent and index are read before the removal, after which this element's own may no longer
    // tell them.
    const Ref<FXElement> holder = mParent;
    if (!holder)
        return;
    const int index = mIndex;
    holder->removeChildAt(index);
    holder->addChildAt(element, index);
}

void FXElement::replaceElementAt(const Ref<FXElement>& newElement, int index, bool dontReloadEqual, bool autoDispose) {
    const Ref<FXElement> old = getChildAt(index);
    if (!newElement || newElement == old)
        return;
    // With no child at the index, the new one is appended, whatever the index was.
    if (!old)
        return addChild(newElement);
    // The old child stays and the new one is disposed, so the caller must not go on using it.
    // Unnamed children never count as equal.
    if (dontReloadEqual && !old->hasName("") && newElement->hasName(old->name()))
        return newElement->dispose();
    removeChildAt(index);
    if (autoDispose)
        old->dispose();
    addChildAt(newElement, index);
}

void FXElement::setChildIndex(const Ref<FXElement>& child, int index) {
    const int current = getChildIndex(child);
    if (current < 0)
        throw std::logic_error("Not a child of this container");
    if (current == index)
        return;
    // The argument may be an entry of mChildren, which the erase below would overwrite.
    const Ref<FXElement> moved = child;
    index = std::clamp(index, 0, getNumChildren() - 1);
    mChildren.erase(mChildren.begin() + current);
    mChildren.insert(mChildren.begin() + index, moved);
    // Entries before the lower of the two positions have not moved: going from 4 to 1 renumbers
    // from 1 on.
    renumberChildren(std::min(current, index));
    showChild(*moved);
}

Ref<FXElement> FXElement::getChildAt(int index) const {
    return index >= 0 && index < getNumChildren() ? mChildren[index] : nullptr;
}

int FXElement::getChildIndex(const Ref<FXElement>& child) const {
    // The stored index counts only if this element holds the child there, so another parent's
    // child gives -1.
    return child && getChildAt(child->mIndex) == child ? child->mIndex : -1;
}

int FXElement::getNumAllChildren() const {
    // Counts the element itself: a leaf gives 1, a parent of two leaves 3.
    int count = 1;
    for (const Ref<FXElement>& child : mChildren)
        count += child->getNumAllChildren();
    return count;
}

FXElement* FXElement::sibling(int step) const {
    const int index = mIndex + step;
    return mParent && index >= 0 && index < mParent->getNumChildren() ? mParent->mChildren[index].get() : nullptr;
}

// True at any depth, not just for direct children, but not for the element itself.
bool FXElement::isChild(const Ref<FXElement>& element) const {
    return element != this && isDescendant(element);
}

bool FXElement::isDescendant(const Ref<FXElement>& element) const {
    // Climbs from the element to the root, so the cost is the depth and not the size of the
    // subtree. Null gives false.
    for (const FXElement* node = element.get(); node; node = node->mParent)
        if (node == this)
            return true;
    return false;
}

Ref<FXScreen> FXElement::getParentScreen() const {
    if (Ref<FXScreen> screen = ancestor<FXScreen>())
        return screen;
    return FXUI::getInstance();
}

void FXElement::setName(std::string_view name) {
    // The first renaming under a parent keeps the old name for getMember, and later ones leave it
    // alone. A child added as "a" and renamed to "b", then "c", is still the member "a", while
    // findChild knows it as "c".
    if (mParent && (!mRare || mRare->memberName.isNone()))
        rare().memberName = nameView();
    FXPropertyContainer::setName(name);
    if (mDisplayContainer)
        mDisplayContainer->setName(this->name());
    if (const Ref<FXLibrary> library = isTemplate() ? getLibrary() : nullptr)
        library->forgetTemplateNames();
}

// A search visits every element before the one that it finds, so it takes each child directly rather than through a
// checked reference: no child is ever null.
FXElement* FXElement::findChild(std::string_view name) const {
    for (const Ref<FXElement>& entry : mChildren)
        if (FXElement* child = entry.get(); child->hasName(name))
            return child;
    return nullptr;
}

// All direct children are tried before any subtree, so a direct child wins over a deeper one below
// an earlier sibling.
FXElement* FXElement::findDescendant(std::string_view name) const {
    if (FXElement* child = findChild(name))
        return child;
    for (const Ref<FXElement>& entry : mChildren)
        if (FXElement* found = entry.get()->findDescendant(name))
            return found;
    return nullptr;
}

Ref<FXElement> FXElement::getChildByName(std::string_view name) const {
    return findChild(name);
}

Ref<FXElement> FXElement::getMember(std::string_view name) const {
    // Searches from the back, so the last of several children with one name is found, where
    // findChild gives the first.
    const auto found = std::find_if(mChildren.rbegin(), mChildren.rend(), [name](const Ref<FXElement>& child) {
        const Value* memberName = child->mRare ? &child->mRare->memberName : nullptr;
        return !memberName || memberName->isNone() ? child->hasName(name) : memberName->textView() == name;
    });
    return found == mChildren.rend() ? nullptr : *found;
}

Ref<FXElement> FXElement::getElementByName(std::string_view path) const {
    return followPath(this, path, [](const FXElement& from, std::string_view name) { return from.findChild(name); });
}

Ref<FXElement> FXElement::searchElementByName(std::string_view name) const {
    return findDescendant(name);
}

// Each name may lie at any depth below the one before it, while getElementByName wants direct
// children. Only the first match for a name is followed, even if a later one would lead on to the
// rest of the path.
Ref<FXElement> FXElement::searchPath(std::string_view path) const {
    return followPath(this, path,
                      [](const FXElement& from, std::string_view name) { return from.findDescendant(name); });
}

// Never returns. It searches the path once more to tell an element of the wrong kind from one that
// is not there.
void FXElement::throwMissing(std::string_view path) const {
    const FXScreen* screen = dynamic_cast<const FXScreen*>(this);
    const std::string place = screen ? fmt::format("layout {}", screen->fileName()) : fmt::format("element {}", name());
    const Ref<FXElement> found = searchPath(path);
    throw std::logic_error(found ? fmt::format("{}: {} has the wrong kind, {}", place, path, found->getType())
                                 : fmt::format("{} has no {}", place, path));
}
