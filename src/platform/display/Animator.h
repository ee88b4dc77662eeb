#pragma once

#include "base/Ref.h"

#include <vector>

/// Something that an `Animator` moves on.
class Animatable {
public:
    /// Returns false when it is done and can be taken off the clock.
    virtual bool advanceTime(double seconds) = 0;

protected:
    ~Animatable() = default;
};

/// The animation clock. It holds each animation until that is done, disposed or removed.
class Animator {
public:
    /// The clock of the display list, advanced once a frame by the stage.
    static Animator& shared();

    /// Adding twice is the same as once.
    template <class T> void add(const Ref<T>& animation) { insert(animation.get(), animation.get()); }
    void remove(const Ref<Object>& animation);
    void clear();
    void advanceTime(double seconds);

private:
    struct Entry {
        Ref<Object> object;
        Animatable* animatable;
    };

    void insert(Object* object, Animatable* animatable);
    bool holds(const Object* object) const;

    std::vector<Entry> mEntries;
};
