#pragma once

#include "base/Value.h"

/// A row that a list box can sort.
class ISortObject {
public:
    /// A record of the fields to sort by, with the row itself as "container".
    virtual Value getSortObject() = 0;

protected:
    ~ISortObject() = default;
};
