#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

/// Unicode's rules for UTF-8 text. Positions are byte offsets.
namespace unicode {

/// Case mappings that are the same in every language, so they also serve for ids and commands.
std::string toUpperCase(std::string_view text);
std::string toLowerCase(std::string_view text);

/// Where a new line may begin, ascending.
std::vector<size_t> lineBreaks(std::string_view text);

/// The neighbouring boundaries of what a reader takes for one character, such as a letter with its accents.
size_t nextCharacter(std::string_view text, size_t offset);
size_t previousCharacter(std::string_view text, size_t offset);

/// The neighbouring word boundaries.
size_t nextWord(std::string_view text, size_t offset);
size_t previousWord(std::string_view text, size_t offset);

} // namespace unicode
