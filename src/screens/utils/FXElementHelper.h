#pragma once

#include "base/Value.h"

class FXElement;

/// Sets many properties of a loaded layout at once.
class FXElementHelper final {
public:
    FXElementHelper() = delete;

    /// `properties` maps paths such as "mBtBuy.mValue" to records of property and value. A path that leads nowhere
    /// is skipped. The property "template" names a template of the root's library.
    static void apply(FXElement& root, const Value& properties);
};
