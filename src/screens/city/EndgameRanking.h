#pragma once

#include "base/Value.h"

/// The entries of an endgame transport list, a record keyed by association or player id, as a list in the order of
/// their "Position", compared as numbers. Each entry gets its key as "ID"; one that is not a record is left out.
ValueList endgameRanking(const Value& entries);
