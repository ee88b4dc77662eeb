/*
 * Copies each entry before adding its key, so the answer itself stays unchanged, and sorts the
 * copies at the end.
 */
#include "screens/city/EndgameRanking.h"

#include <algorithm>

ValueList endgameRanking(const Value& entries) {
    ValueList ranking;
    for (const auto& [key, entry] : entries.members()) {
        if (!entry.isRecord())
            continue;
        Value copy = Value::record();
        for (const auto& [field, value] : entry.members())
            copy.set(field, value);
        ranking.push_back(copy.set("ID", Value(key)));
    }
    // Stable, so entries with equal positions keep their order from the record.
    std::ranges::stable_sort(ranking, {}, [](const Value& entry) { return entry["Position"].toDouble(); });
    return ranking;
}
