#pragma once

#include "base/GUIDUtil.h"

#include <cstdint>
#include <string>

namespace localworld {

/// The text of a GUID. "None" is the empty text here and `NIL_GUID` on the wire; `idOrNil` converts.
using Id = std::string;

inline Id idOrNil(const Id& id) {
    return id.empty() ? NIL_GUID : id;
}

/// Milliseconds: since 1970 for a moment. The wire has seconds relative to the answer; see `World::secondsTo`.
using Time = std::int64_t;

inline constexpr Time SECOND = 1000;
inline constexpr Time MINUTE = 60 * SECOND;
inline constexpr Time HOUR = 60 * MINUTE;
inline constexpr Time DAY = 24 * HOUR;

constexpr Time fromSeconds(double seconds) {
    return static_cast<Time>(seconds * SECOND);
}

} // namespace localworld
