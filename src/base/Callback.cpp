/*
 * Manages the target that all copies of a callback share: each copy counts as a holder, and the
 * last one deletes it. The target refers to its owner weakly, so a stored callback does not keep
 * the owner alive.
 */
#include "base/Callback.h"

CallbackBase::Target::~Target() = default;

CallbackBase::CallbackBase(Object* owner, Target* target) : mTarget(target) {
    mTarget->owner = WeakObjectRef(owner);
    // Tells an owner that has since gone from one that never was; isLive silences only the first.
    mTarget->isOwned = owner != nullptr;
}

CallbackBase::CallbackBase(const CallbackBase& other) : mTarget(other.mTarget) {
    if (mTarget)
        ++mTarget->holders;
}

CallbackBase& CallbackBase::operator=(const CallbackBase& other) {
    // Taking the new share before the old one is released makes self-assignment harmless.
    CallbackBase copy(other);
    std::swap(mTarget, copy.mTarget);
    return *this;
}

CallbackBase::~CallbackBase() {
    if (mTarget && --mTarget->holders == 0)
        delete mTarget;
}

bool CallbackBase::isLive() const {
    if (!mTarget)
        return false;
    const Object* owner = mTarget->owner.object();
    return owner ? !owner->isDisposed() : !mTarget->isOwned;
}

Ref<Object> CallbackBase::owner() const {
    return mTarget ? mTarget->owner.object() : nullptr;
}

bool CallbackBase::isSameAs(const CallbackBase& other) const {
    if (mTarget == other.mTarget)
        return true;
    return mTarget && other.mTarget && mTarget->isMember && other.mTarget->isMember &&
           mTarget->owner.object() == other.mTarget->owner.object() &&
           std::memcmp(mTarget->member, other.mTarget->member, sizeof mTarget->member) == 0;
}
