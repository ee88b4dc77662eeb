#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// A regular expression (ICU syntax) for UTF-8 text. A match that backtracks for too long counts as no match, so
/// hostile input cannot stall the game.
class Regex {
public:
    enum class Case { Sensitive, Insensitive };

    /// Throws std::invalid_argument when the pattern is malformed.
    explicit Regex(std::string_view pattern, Case letterCase = Case::Sensitive);

    bool matchesWhole(std::string_view text) const;
    bool occursIn(std::string_view text) const;
    /// The first match followed by its groups.
    std::optional<std::vector<std::string>> find(std::string_view text) const;
    /// `replacement` may name groups as $1, $2 and so on.
    std::string replaceAll(std::string_view text, std::string_view replacement) const;

private:
    struct Pattern;
    class Matcher;
    std::shared_ptr<const Pattern> mPattern;
};
