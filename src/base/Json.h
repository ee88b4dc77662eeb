#pragma once

#include "base/Value.h"

#include <optional>

/// Nothing when the text is not JSON or is nested absurdly deep; `error` then says why.
std::optional<Value> parseJson(std::string_view text, std::string* error = nullptr);

/// Compact JSON with members in their order, byte for byte the same on every run, as requests are hashed.
/// Absent members are left out; absent items, objects, NaN and the infinities are written as null.
std::string toJson(const Value& value);
