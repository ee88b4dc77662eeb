#pragma once

#include "content/markup/Node.h"

namespace content {

/// Spells out the attributes `at`, `size`, `inset`, `anchor` and `below`, and drops empty attributes, which the game
/// would read as 0.
void spellOutGeometry(Node& node);

/// Replaces the `<stack>` and `<spread>` children of an element by their own children, placed accordingly.
void spellOutArrangements(Node& parent);

/// Moves each attribute such as `mIcon.image` to a `<part>` child of that name.
void spellOutParts(Node& node);

} // namespace content
