/*
 * Counts references and puts off freeing. An object whose count falls to zero is queued and stays
 * in memory until collect, which deletes it unless it has been referenced again. Weak references
 * to an object share one anchor, whose pointer the destructor clears.
 */
#include "base/Object.h"

#include <stdexcept>
#include <utility>
#include <vector>

namespace {

int sLiveObjects = 0;

std::vector<Object*>& unreferencedObjects() {
    // Never destroyed: static references may still be dropped while the process exits.
    static auto* objects = new std::vector<Object*>;
    return *objects;
}

} // namespace

Object::Object() {
    ++sLiveObjects;
}

Object::~Object() {
    if (mAnchor) {
        mAnchor->object = nullptr;
        if (--mAnchor->holders == 0)
            delete mAnchor;
    }
    // Still queued only when a constructor threw after handing out a reference.
    if (mQueued)
        std::erase(unreferencedObjects(), this);
    --sLiveObjects;
}

void Object::collect() {
    std::vector<Object*>& objects = unreferencedObjects();
    // Destructors may drop further references and so add to the queue; those objects go in the
    // same call.
    while (!objects.empty()) {
        Object* object = objects.back();
        objects.pop_back();
        // Cleared even when the object survives, so that it can be queued again later.
        object->mQueued = false;
        if (object->mRefs == 0)
            delete object;
    }
}

int Object::liveCount() {
    return sLiveObjects;
}

void ObjectRef::queue(Object* object) {
    // The flag keeps an object from being queued twice, and thus deleted twice, when its count
    // reaches zero repeatedly.
    if (!std::exchange(object->mQueued, true))
        unreferencedObjects().push_back(object);
}

void ObjectRef::throwNull() {
    throw std::logic_error("null reference");
}

WeakObjectRef::WeakObjectRef(Object* object) {
    if (!object)
        return;
    // The initial 1 is the object's own hold, so the anchor goes with whichever is last, the
    // object or a weak reference.
    if (!object->mAnchor)
        object->mAnchor = new Object::Anchor{object, 1};
    mAnchor = object->mAnchor;
    ++mAnchor->holders;
}

WeakObjectRef::WeakObjectRef(const WeakObjectRef& other) : mAnchor(other.mAnchor) {
    if (mAnchor)
        ++mAnchor->holders;
}

WeakObjectRef& WeakObjectRef::operator=(const WeakObjectRef& other) {
    // The copy takes its hold first and releases the old anchor at the end, so self-assignment
    // changes nothing.
    WeakObjectRef copy(other);
    std::swap(mAnchor, copy.mAnchor);
    return *this;
}

WeakObjectRef::~WeakObjectRef() {
    if (mAnchor && --mAnchor->holders == 0)
        delete mAnchor;
}
