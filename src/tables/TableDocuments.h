#pragma once

#include "base/Value.h"

#include <string_view>

/// The balancing that a world runs on.
enum class TableSet { DEFAULT, SPEED };

/// Parses the compiled-in document content/tables/<name>.json afresh; throws when there is none. The speed set is the
/// default set with the changes that "speed.json" lists.
Value tableDocument(std::string_view name, TableSet set = TableSet::DEFAULT);
