#pragma once

template <class T> class Ref;
template <class T> class Weak;

/// Base of everything that is counted from inside, so that a constructor may hand out references to its own object.
///
/// Disposing is not destroying: `dispose` makes an object drop what it holds and silences its callbacks, while the
/// memory stays until the last `Ref` is gone and `collect` runs between frames. Objects belong to the game's thread.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// Overrides drop what they hold and call their base. Must be harmless when called again.
    virtual void dispose() { mDisposed = true; }
    bool isDisposed() const { return mDisposed; }

    /// Frees every object that lost its last reference. Only safe while no handler is on the stack.
    static void collect();
    static int liveCount();

protected:
    /// Called by `make` after the constructor, for set-up that needs overrides.
    virtual void onCreate() {}

private:
    friend class ObjectRef;
    friend class WeakObjectRef;
    template <class T, class... Args> friend Ref<T> make(Args&&... args);

    /// Outlives the object for as long as weak references look at it.
    struct Anchor {
        Object* object;
        int holders;
    };

    int mRefs = 0;
    bool mQueued = false;
    bool mDisposed = false;
    Anchor* mAnchor = nullptr;
};

/// The untyped part of `Ref`. Counting is inline, since every element and display object is passed by reference
/// many times as it is made; only queueing an object that lost its last reference and the throw are out of line.
class ObjectRef {
public:
    ObjectRef() = default;
    explicit ObjectRef(Object* object) : mObject(object) {
        if (mObject)
            ++mObject->mRefs;
    }
    ObjectRef(const ObjectRef& other) : ObjectRef(other.mObject) {}
    ObjectRef(ObjectRef&& other) noexcept : mObject(other.mObject) { other.mObject = nullptr; }
    ObjectRef& operator=(const ObjectRef& other) { return *this = ObjectRef(other); }
    ObjectRef& operator=(ObjectRef&& other) noexcept {
        ObjectRef taken(static_cast<ObjectRef&&>(other));
        Object* const held = mObject;
        mObject = taken.mObject;
        taken.mObject = held;
        return *this;
    }
    ~ObjectRef() {
        if (mObject && --mObject->mRefs == 0)
            queue(mObject);
    }

    explicit operator bool() const { return mObject != nullptr; }
    Object* object() const { return mObject; }

protected:
    /// Throws when there is no object.
    Object* checked() const {
        if (!mObject)
            throwNull();
        return mObject;
    }

private:
    /// Queues an object that lost its last reference for `Object::collect`.
    static void queue(Object* object);
    [[noreturn]] static void throwNull();

    Object* mObject = nullptr;
};

/// The untyped part of `Weak`.
class WeakObjectRef {
public:
    WeakObjectRef() = default;
    explicit WeakObjectRef(Object* object);
    WeakObjectRef(const WeakObjectRef& other);
    WeakObjectRef& operator=(const WeakObjectRef& other);
    ~WeakObjectRef();

    /// Null once the object is freed. A disposed object is still returned.
    Object* object() const { return mAnchor ? mAnchor->object : nullptr; }
    explicit operator bool() const { return object() != nullptr; }

private:
    Object::Anchor* mAnchor = nullptr;
};
