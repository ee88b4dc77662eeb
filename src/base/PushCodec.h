#pragma once

#include <string>
#include <string_view>

/// The escaping of the push protocol, by UTF-16 unit: "ä €" is "%E4%20%u20AC".
std::string escapePushLine(std::string_view text);
std::string unescapePushLine(std::string_view line);
