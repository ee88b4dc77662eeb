#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace content {

/// Finds the texts, pictures, templates, layouts and sounds that the game's code names but the archive lacks.
///
/// It looks at string literals. One that is added to, that holds a format field or that ends in "_", "-" or "/" need
/// only begin a name. A line that holds "NOCHECK" is skipped.
class CodeCheck {
public:
    explicit CodeCheck(const std::filesystem::path& archive);

    struct Finding {
        std::string message;
        /// The code puts the name together, so it may never ask for one: a warning, not an error.
        bool isPrefix = false;
    };

    std::vector<Finding> check(std::string_view code, std::string_view fileName) const;

private:
    struct Literal;

    /// What kind of thing the literal names in vain; empty when it is found, or names nothing.
    std::string_view missingKind(const Literal& literal) const;

    std::vector<std::string> mFiles;
    std::set<std::string> mTextIds;
    std::set<std::string> mPictures;
    std::set<std::string> mElementNames;
    std::set<std::string> mSounds;
};

} // namespace content
