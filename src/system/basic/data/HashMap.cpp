/*
 * Counts entries afresh on each call, skipping keys that hold none.
 */
#include "system/basic/data/HashMap.h"

#include <algorithm>

int HashMap::size() const {
    return static_cast<int>(
        std::ranges::count_if(mEntries.items(), [](const Value& value) { return !value.isNone(); }));
}
