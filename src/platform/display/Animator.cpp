/*
 * Moves the animations on once per advanceTime() call and drops those that are finished. Each pass
 * runs over a copy, so an animation added during it first moves in the next one.
 */
#include "platform/display/Animator.h"

#include "base/Teardown.h"
#include "platform/loop/FaultBarrier.h"

#include <algorithm>

Animator& Animator::shared() {
    static Animator animator;
    atTeardown([] { animator.clear(); });
    return animator;
}

void Animator::insert(Object* object, Animatable* animatable) {
    if (object && !holds(object))
        mEntries.push_back({object, animatable});
}

bool Animator::holds(const Object* object) const {
    return std::any_of(mEntries.begin(), mEntries.end(), [&](const Entry& entry) { return entry.object == object; });
}

void Animator::remove(const Ref<Object>& animation) {
    std::erase_if(mEntries, [&](const Entry& entry) { return entry.object == animation; });
}

void Animator::clear() {
    mEntries.clear();
}

void Animator::advanceTime(double seconds) {
    // A completion handler may add and remove animations.
    for (const Entry& entry : std::vector(mEntries)) {
        // The copy may still list an animation that an earlier handler removed in this pass.
        if (!holds(entry.object.get()))
            continue;
        // Stays false for a disposed animation and for one whose guarded call does not complete,
        // so both are taken off the clock.
        bool goesOn = false;
        if (!entry.object->isDisposed())
            runGuarded("an animation", [&] { goesOn = entry.animatable->advanceTime(seconds); });
        if (!goesOn)
            remove(entry.object);
    }
}
