#pragma once

#include "base/PendingCallback.h"

#include <cstdint>
#include <vector>

class RootObject;

/// The armed `delayCall`s of all objects. Those that are due fire on the frame, in the order they were armed.
class DelayQueue final : public Object {
public:
    DelayQueue();

    void add(RootObject* parent, int delayMs, const Callback<>& callback);
    void cleanByInstance(const RootObject* instance);

    void dispose() override;

private:
    struct DelayData {
        Ref<RootObject> parent;
        PendingCallback<> callBack;
        std::int64_t dueTime;
    };

    void onEnterFrame();

    std::vector<DelayData> mArmed;
};
