/*
 * Looks for string literals in code that name a text, picture, template, sound or file the archive
 * does not hold. The constructor gathers the known names once from the archive's files. The check
 * then cuts each line into literals, decides whether each is a full name or only its beginning,
 * and judges its kind mostly by its prefix.
 */
#include "content/check/CodeCheck.h"

#include "base/Text.h"
#include "content/build/Files.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace content {

// `before` points into the line being checked, so a literal must not outlive that line.
struct CodeCheck::Literal {
    /// Up to the first format field.
    std::string text;
    // Set when the code completes the name at run time; one known name that begins with `text` is
    // then enough.
    bool isPrefix = false;
    /// The code on the line before it.
    std::string_view before;
};

namespace {

constexpr std::array TEXT_PREFIXES = {"IDS_", "FRMT_"};
constexpr std::array PICTURE_PREFIXES = {"Icons/", "Shapes/", "Goods/", "SpriteUI"};
constexpr std::array TEMPLATE_PREFIXES = {"tUI", "tContainer"};

bool beginsWithAny(std::string_view text, const auto& prefixes) {
    return std::ranges::any_of(prefixes, [&](std::string_view prefix) { return text.starts_with(prefix); });
}

void collectValues(std::set<std::string>& values, std::string_view xml, std::string_view attribute) {
    // The leading space keeps a longer attribute from matching: looking for "name" does not find
    // "typename".
    const std::string opening = fmt::format(" {}=\"", attribute);
    for (std::size_t at = xml.find(opening); at != std::string_view::npos; at = xml.find(opening, at)) {
        at += opening.size();
        values.emplace(xml.substr(at, xml.find('"', at) - at));
    }
}

/// Where the literal that opens at `open` closes, or the line's length.
std::size_t closingQuote(std::string_view line, std::size_t open) {
    std::size_t at = open + 1;
    while (at < line.size() && line[at] != line[open]) {
        // A backslash takes the next character with it, so an escaped quote does not close the
        // literal. That step can pass the end of the line, hence the limit below.
        at += line[at] == '\\' ? 2 : 1;
    }
    return std::min(at, line.size());
}

} // namespace

CodeCheck::CodeCheck(const std::filesystem::path& archive) : mFiles(listFiles(archive)) {
    for (const std::string& file : mFiles) {
        if (file == "lang/languagedata.en-GB.xml" || file == "lang/languagedata.city-Names.xml") {
            collectValues(mTextIds, readFile(archive / file), "tuid");
        } else if (file.starts_with("UI/") && file.ends_with(".xml")) {
            collectValues(file.ends_with("Atlas.xml") ? mPictures : mElementNames, readFile(archive / file), "name");
        } else if (file.starts_with("sound/")) {
            // Sounds are known by file name alone: "sound/a/click.ogg" is entered as "click".
            mSounds.insert(std::filesystem::path(file).stem());
        }
    }
}

std::vector<CodeCheck::Finding> CodeCheck::check(std::string_view code, std::string_view fileName) const {
    std::vector<Finding> findings;
    int lineNumber = 0;
    for (const std::string& line : split(code, "\n")) {
        ++lineNumber;
        // A line with NOCHECK starts at npos, which is below no position, so the loop never runs.
        std::size_t open = contains(line, "NOCHECK") ? std::string::npos : line.find_first_of("\"'");
        // The search for a comment starts behind the last literal, so slashes inside a string do
        // not end the line early.
        for (std::size_t end = 0; open < line.find("//", end); open = line.find_first_of("\"'", end)) {
            end = closingQuote(line, open) + 1;
            // In f("ab") the quote opens at 2 and `end` is 6, which leaves 2 characters from
            // position 3.
            const std::string whole = line.substr(open + 1, end - open - 2);
            Literal literal{whole.substr(0, whole.find('{')), false, std::string_view(line).substr(0, open)};
            // Closing brackets are skipped, so std::string("Icons/") + name also counts as a
            // beginning.
            const std::size_t next = line.find_first_not_of(" )", end);
            literal.isPrefix = literal.text != whole || (next != std::string::npos && line[next] == '+') ||
                               whole.ends_with('_') || whole.ends_with('-') || whole.ends_with('/');
            if (const std::string_view kind = missingKind(literal); !kind.empty()) {
                findings.push_back(
                    {fmt::format("{}:{}: there is no {} \"{}\"", fileName, lineNumber, kind, whole), literal.isPrefix});
            }
        }
    }
    return findings;
}

// Returns what kind of thing is missing, or nothing when the name is known or the literal fits no
// rule.
std::string_view CodeCheck::missingKind(const Literal& literal) const {
    const std::string& text = literal.text;
    const auto lacks = [&](const std::set<std::string>& names, bool asPrefix) {
        // If any name begins with the text, the first name not below it does, so one lookup serves
        // both cases.
        const auto found = names.lower_bound(text);
        return found == names.end() || !(asPrefix ? found->starts_with(text) : *found == text);
    };
    if (contains(text, " ")) {
        return "";
    }
    if (beginsWithAny(text, TEXT_PREFIXES)) {
        return lacks(mTextIds, literal.isPrefix) ? "text" : "";
    }
    if (beginsWithAny(text, PICTURE_PREFIXES)) {
        // Picture names are often completed elsewhere: by a size, a level or a number.
        return lacks(mPictures, true) ? "picture" : "";
    }
    if (beginsWithAny(text, TEMPLATE_PREFIXES)) {
        return lacks(mElementNames, literal.isPrefix) ? "template" : "";
    }
    if (literal.before.ends_with("playFX(")) {
        return lacks(mSounds, literal.isPrefix) ? "sound" : "";
    }
    if (text.ends_with(".xml")) {
        // Comparing only the ends lets code name a file without its folders.
        return std::ranges::none_of(mFiles, [&](const std::string& file) { return file.ends_with(text); }) ? "file"
                                                                                                           : "";
    }
    return "";
}

} // namespace content
