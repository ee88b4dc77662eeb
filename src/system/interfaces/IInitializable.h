#pragma once

#include "base/Callback.h"
#include "base/Value.h"

/// An object whose set-up takes more than one turn: `init` starts it, and `finishInit` calls `onFinished`.
class IInitializable {
public:
    virtual void init(const Callback<>& onFinished, const Value& args = {}) = 0;
    virtual void finishInit() = 0;

protected:
    ~IInitializable() = default;
};
