#pragma once

#include "base/Callback.h"

/// The callback of a request, load or timer that is under way: it keeps its owner alive until it is dropped.
template <class... Args> class PendingCallback : public Callback<Args...> {
public:
    PendingCallback() = default;
    PendingCallback(std::nullptr_t) {}
    PendingCallback(const Callback<Args...>& callback) : Callback<Args...>(callback), mOwner(callback.owner()) {}

private:
    Ref<Object> mOwner;
};
