#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
class xml_document;
struct xml_node_struct;
} // namespace pugi

struct XmlAttribute {
    std::string_view name;
    std::string_view value;
};

/// A view of one element, usable (like the texts it hands out) while its document lives.
/// Reading is total: a missing element is an empty node, which has no name, text, attributes or children.
class XmlNode {
public:
    XmlNode() = default;

    explicit operator bool() const { return mNode != nullptr; }
    /// Tells elements apart: no other element has it while this one's document lives.
    const void* identity() const { return mNode; }
    std::string_view name() const;

    /// The element's own text and CDATA pieces, joined; entities are resolved and white space is kept.
    std::string text() const;

    std::string_view attribute(std::string_view name, std::string_view fallback = {}) const;
    std::vector<XmlAttribute> attributes() const;

    /// The first child element of that name; the empty name matches every element, here and below.
    XmlNode child(std::string_view name = {}) const;
    XmlNode nextSibling(std::string_view name = {}) const;
    std::vector<XmlNode> children(std::string_view name = {}) const;

private:
    friend class XmlDocument;
    explicit XmlNode(pugi::xml_node_struct* node) : mNode(node) {}

    pugi::xml_node_struct* mNode = nullptr;
};

/// A parsed, read-only XML document. Copies share the tree. Comments, processing instructions and DTDs are dropped.
class XmlDocument {
public:
    /// Deeper documents are refused, so that readers may recurse.
    static constexpr int MAX_DEPTH = 256;

    /// Nothing when the text is not well-formed; `error` then says why and where.
    static std::optional<XmlDocument> parse(std::string_view text, std::string* error = nullptr);

    XmlNode root() const;

private:
    std::shared_ptr<pugi::xml_document> mDocument;
};

/// Makes a text safe as element content: `&`, `<` and `>` become entities.
std::string xmlEscape(std::string_view text);
