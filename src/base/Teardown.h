#pragma once

#include "base/Ref.h"

// Every singleton and static cache of the game's thread can be reset: quitting does it, and so does each test.

/// Has `reset` run once by the next `tearDown`. Asking twice for the same function counts once.
void atTeardown(void (*reset)());

/// Runs the resets, newest first, including any that they ask for, and frees the objects that this lets go.
void tearDown();

/// The one `T`, made on first use. `tearDown` or `reset` disposes it, and the next use makes a new one.
template <class T> class Singleton {
public:
    static Ref<T> instance() {
        if (!sInstance) {
            sInstance = make<T>();
            atTeardown(&reset);
        }
        return sInstance;
    }

    /// Null when there is none; for code that must not bring one into being, such as a `dispose`.
    static Ref<T> existing() { return sInstance; }

    static void reset() {
        if (sInstance && !sInstance->isDisposed())
            sInstance->dispose();
        sInstance = nullptr;
    }

private:
    static inline Ref<T> sInstance;
};
