#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace content {

/// An XML element as a value that can be copied and rewritten, and that remembers where it was written.
struct Node {
    std::string tag;
    std::vector<std::pair<std::string, std::string>> attributes = {};
    std::vector<Node> children = {};
    std::string text = {};
    /// "file:line".
    std::string origin = {};

    bool has(std::string_view key) const;
    std::string get(std::string_view key, std::string_view fallback = {}) const;
    /// Removes an attribute and gives its value.
    std::optional<std::string> take(std::string_view key);
    void set(std::string_view key, std::string value);
    void setIfAbsent(std::string_view key, std::string value);
    /// Removes the descendants that have the tag, and gives them in document order.
    std::vector<Node> extract(std::string_view wantedTag);
};

/// A mistake in a source file; the message begins with the place.
class SourceError : public std::runtime_error {
public:
    SourceError(const Node& node, std::string_view message);
};

/// Throws when the document is not well formed.
Node parseXml(std::string_view document, std::string_view fileName);
std::string toXml(const Node& root);

/// The pieces of `text` between blanks.
std::vector<std::string> words(std::string_view text);

} // namespace content
