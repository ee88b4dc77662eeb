#pragma once

#include "system/basic/RootObject.h"
#include "system/interfaces/IInitializable.h"

/// A ready-made start protocol: a subclass extends `init` with its work and calls `finishInit` when that is done.
class LeafInit : public RootObject, public IInitializable {
public:
    void init(const Callback<>& onFinished, const Value& args = {}) override;
    void finishInit() override;
    bool isInitComplete() const { return mIsInitComplete; }

    void dispose() override;

protected:
    Value mArguments;

private:
    Callback<> mOnInitFinished;
    bool mIsInitComplete = false;
    std::int64_t mStartingTime = 0;
};
