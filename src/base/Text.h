#pragma once

#include <string>
#include <string_view>
#include <vector>

// Text is UTF-8 throughout. Lengths and limits that a player or a server sees count UTF-16 units.

/// Reads the character at `offset` and moves past it. A malformed byte reads as U+FFFD.
char32_t nextCodePoint(std::string_view text, std::size_t& offset);
void appendCodePoint(std::string& text, char32_t codePoint);

int utf16Length(std::string_view text);
/// Up to `count` UTF-16 units from `start`; a character that would be cut in half is left out.
std::string utf16Substring(std::string_view text, int start, int count = 0x7fffffff);

bool contains(std::string_view text, std::string_view part);
/// Without the ASCII blanks at both ends.
std::string trim(std::string_view text);
/// Keeps empty pieces, so there is always at least one.
std::vector<std::string> split(std::string_view text, std::string_view separator);
std::string join(const std::vector<std::string>& pieces, std::string_view separator);
std::string replaceFirst(std::string_view text, std::string_view from, std::string_view to);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
std::string toLowerAscii(std::string_view text);
std::string toUpperAscii(std::string_view text);

/// Makes text safe to put into XML or text markup, as content or as an attribute.
std::string escapeMarkup(std::string_view text);
/// Escapes everything but letters, digits and `-._~`, for a query or a form field.
std::string urlEncode(std::string_view text);
