/*
 * Reads tables of texts row by row into TextTable. A faulty row is noted in `errors` and skipped,
 * so one pass finds the faults of all rows, and the caller decides what to do about them.
 */
#include "content/texts/TextTable.h"

#include "base/Text.h"

#include <fmt/format.h>

#include <cctype>
#include <optional>
#include <set>

namespace content {

namespace {

/// The indices of the parameters that a text shows, written as %0 or as a tag such as _MONEY1.
std::set<char> parametersOf(std::string_view text) {
    // A digit counts if "%" or a tag of capitals after "_" stands right before it: "%0 pays
    // _MONEY1" gives 0 and 1. Being a set, it ignores order and repeats, so a translation may move
    // its parameters.
    std::set<char> indices;
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (std::isdigit(static_cast<unsigned char>(text[i]))) {
            const std::size_t start = text.find_last_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ", i - 1);
            // If capitals reach back to the start of the text, `start` is npos; the first
            // comparison then fails and text[start] isn't read.
            const bool afterTag = start < i - 1 && text[start] == '_';
            if (text[i - 1] == '%' || afterTag) {
                indices.insert(text[i]);
            }
        }
    }
    return indices;
}

std::optional<std::string> faultOf(const std::vector<std::string>& columns) {
    if (columns.size() != 3 || columns[0].empty() || columns[1].empty() || columns[2].empty()) {
        return "a row is an id, the English and the German text, with one tab between each";
    }
    // A "#" at the very start is let through. substr(1) needs the check for empty columns above.
    if (contains(columns[1].substr(1), "#") || contains(columns[2].substr(1), "#")) {
        return "the game cuts a text off at \"#\"";
    }
    if (parametersOf(columns[1]) != parametersOf(columns[2])) {
        return "the English and the German text use different parameters";
    }
    return std::nullopt;
}

} // namespace

void TextTable::read(std::string_view table, std::string_view fileName) {
    int lineNumber = 0;
    for (const std::string& line : split(table, "\n")) {
        const std::string origin = fmt::format("{}:{}", fileName, ++lineNumber);
        if (trim(line).empty() || line.starts_with('#')) {
            continue;
        }
        // Line breaks are put in only now, when the table is already cut into lines.
        const auto columns = split(replaceAll(line, "\\n", "\n"), "\t");
        if (const auto fault = faultOf(columns)) {
            errors.push_back(fmt::format("{}: {}", origin, *fault));
            continue;
        }
        for (const std::string& id : split(trim(columns[0]), " ")) {
            const auto [first, isNew] = texts.try_emplace(id, Translation{columns[1], columns[2], origin});
            if (!isNew) {
                warnings.push_back(fmt::format("{}: {} is already in {}", origin, id, first->second.origin));
            }
        }
    }
}

} // namespace content
