/*
 * Wraps a pugixml tree for reading. XmlDocument::parse builds the tree and rejects text that is
 * malformed or nested too deeply; root then gives the way in, and XmlNode steps through elements,
 * skipping text and comments. Nodes and the views they return point into the tree, so the document
 * must outlive them. A search that finds nothing gives a null node, on which further lookups again
 * find nothing.
 */
#include "base/Xml.h"

#include <fmt/format.h>
#include <iterator>
#include <pugixml.hpp>

namespace {

// The starting node itself may be the match; an empty name accepts any element.
pugi::xml_node firstElementFrom(pugi::xml_node node, std::string_view name) {
    while (node && (node.type() != pugi::node_element || (!name.empty() && name != node.name())))
        node = node.next_sibling();
    return node;
}

// Compared here by length, as a string_view need not end in a null character.
pugi::xml_attribute findXmlAttribute(pugi::xml_node node, std::string_view name) {
    pugi::xml_attribute attribute = node.first_attribute();
    while (attribute && name != attribute.name())
        attribute = attribute.next_attribute();
    return attribute;
}

struct XmlDepthCheck final : pugi::xml_tree_walker {
    // Returning false stops the walk and makes traverse fail. Depth starts at 0 for the document's
    // direct children.
    bool for_each(pugi::xml_node&) override { return depth() < XmlDocument::MAX_DEPTH; }
};

} // namespace

std::string_view XmlNode::name() const {
    return pugi::xml_node(mNode).name();
}

// Joins only the direct text and CDATA pieces: `x<b>y</b>z` inside an element gives "xz".
std::string XmlNode::text() const {
    std::string joined;
    for (const pugi::xml_node piece : pugi::xml_node(mNode).children()) {
        if (piece.type() == pugi::node_pcdata || piece.type() == pugi::node_cdata)
            joined += piece.value();
    }
    return joined;
}

std::string_view XmlNode::attribute(std::string_view name, std::string_view fallback) const {
    const pugi::xml_attribute found = findXmlAttribute(pugi::xml_node(mNode), name);
    // An attribute that is present but empty gives the empty text, not the fallback.
    return found ? found.value() : fallback;
}

std::vector<XmlAttribute> XmlNode::attributes() const {
    const auto attributes = pugi::xml_node(mNode).attributes();
    std::vector<XmlAttribute> all;
    all.reserve(std::distance(attributes.begin(), attributes.end()));
    for (const pugi::xml_attribute attribute : attributes)
        all.push_back({attribute.name(), attribute.value()});
    return all;
}

XmlNode XmlNode::child(std::string_view name) const {
    return XmlNode(firstElementFrom(pugi::xml_node(mNode).first_child(), name).internal_object());
}

XmlNode XmlNode::nextSibling(std::string_view name) const {
    return XmlNode(firstElementFrom(pugi::xml_node(mNode).next_sibling(), name).internal_object());
}

std::vector<XmlNode> XmlNode::children(std::string_view name) const {
    std::vector<XmlNode> all;
    for (XmlNode node = child(name); node; node = node.nextSibling(name))
        all.push_back(node);
    return all;
}

std::optional<XmlDocument> XmlDocument::parse(std::string_view text, std::string* error) {
    XmlDocument document;
    document.mDocument = std::make_shared<pugi::xml_document>();
    // load_buffer copies the text, so the caller's buffer may go afterwards. The extra flag keeps
    // blank text that is an element's only child, which the default would drop.
    const pugi::xml_parse_result result =
        document.mDocument->load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);

    XmlDepthCheck depthCheck;
    // The depth is walked only after a successful parse, so a good `result` below means that the
    // depth check failed.
    if (result && document.mDocument->traverse(depthCheck))
        return document;
    if (error) {
        *error = result ? "Elements are nested too deeply"
                        : fmt::format("{} at byte {}", result.description(), result.offset);
    }
    return std::nullopt;
}

XmlNode XmlDocument::root() const {
    return mDocument ? XmlNode(mDocument->document_element().internal_object()) : XmlNode();
}

std::string xmlEscape(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    // Each character is escaped once, so inserted ampersands are not escaped again. Quotes pass
    // unchanged.
    for (const char character : text) {
        switch (character) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        default:
            escaped += character;
        }
    }
    return escaped;
}
