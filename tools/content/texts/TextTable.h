#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace content {

struct Translation {
    std::string english;
    std::string german;
    /// "file:line".
    std::string origin;
};

/// Every text of the game by its id, gathered from tables with the columns id, English and German.
struct TextTable {
    std::map<std::string, Translation> texts;
    std::vector<std::string> errors;
    std::vector<std::string> warnings;

    /// The first column may hold several ids, with blanks between. In a text, "\n" is a line break. Lines that are
    /// empty or begin with "#" are skipped. Of two rows for one id the first counts.
    void read(std::string_view table, std::string_view fileName);
};

} // namespace content
