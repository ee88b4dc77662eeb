#pragma once

#include <map>
#include <string>
#include <string_view>

namespace content {

using Variables = std::map<std::string, std::string, std::less<>>;

/// Fills in every `{...}` of a text. Between the braces stands a variable, or arithmetic on numbers and variables with
/// `+ - * / %`, `>` and `=` (which give 1 or 0) and brackets. `{n:2}` writes a whole number with at least two digits.
/// Throws on an unknown variable or a malformed expression.
std::string substitute(std::string_view text, const Variables& variables);

/// Throws unless the whole text is a number.
double toNumber(std::string_view text);

} // namespace content
