/*
 * Reads XML into Node values that can be freely changed, and writes them back as indented XML.
 * pugixml does the parsing, and its tree is copied into Nodes at once, so nothing refers to it
 * afterwards. Each Node gets its file and line during that copy, which SourceError later puts in
 * front of its message. Attributes are kept in a list, so they retain their order and are looked
 * up by a linear search.
 */
#include "content/markup/Node.h"

#include "base/Text.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <algorithm>

namespace content {

namespace {

/// Turns offsets into places. It is asked in document order, so it only ever counts forward.
class LineCounter {
public:
    LineCounter(std::string_view document, std::string_view fileName) : mDocument(document), mFileName(fileName) {}

    std::string placeOf(std::ptrdiff_t offset) {
        // Continues where the last call stopped, so the document is scanned once in all. In a
        // document whose second line holds the offset, one line break is passed and the place ends
        // in ":2". An offset before the last one gets the last one's line.
        for (; mOffset < offset && mOffset < std::ssize(mDocument); ++mOffset) {
            mLine += mDocument[mOffset] == '\n';
        }
        return fmt::format("{}:{}", mFileName, mLine);
    }

private:
    std::string_view mDocument;
    std::string_view mFileName;
    std::ptrdiff_t mOffset = 0;
    int mLine = 1;
};

Node toNode(const pugi::xml_node& element, LineCounter& lines) {
    // The text is only the first run of text directly inside the element; runs after it are not
    // kept. The place is taken before the children are visited, as LineCounter cannot go back.
    Node node{.tag = element.name(), .text = element.child_value(), .origin = lines.placeOf(element.offset_debug())};
    for (const pugi::xml_attribute& attribute : element.attributes()) {
        node.set(attribute.name(), attribute.value());
    }
    for (const pugi::xml_node& child : element.children()) {
        if (child.type() == pugi::node_element) {
            node.children.push_back(toNode(child, lines));
        }
    }
    return node;
}

// Text is written before the children. An element with text alone stays on one line, so that no
// line break gets into its text.
void appendXml(std::string& xml, const Node& node, std::size_t depth) {
    xml.append(depth, ' ').append("<").append(node.tag);
    for (const auto& [key, value] : node.attributes) {
        xml += fmt::format(" {}=\"{}\"", key, escapeMarkup(value));
    }
    if (node.children.empty() && node.text.empty()) {
        xml += "/>\n";
        return;
    }
    xml.append(">").append(escapeMarkup(node.text));
    if (!node.children.empty()) {
        xml += '\n';
        for (const Node& child : node.children) {
            appendXml(xml, child, depth + 1);
        }
        xml.append(depth, ' ');
    }
    xml.append("</").append(node.tag).append(">\n");
}

// The deduced type lets const and changing methods share the search; take and set need an iterator
// that they can write through.
auto findAttribute(auto& attributes, std::string_view key) {
    return std::ranges::find_if(attributes, [&](const auto& attribute) { return attribute.first == key; });
}

} // namespace

bool Node::has(std::string_view key) const {
    return findAttribute(attributes, key) != attributes.end();
}

std::string Node::get(std::string_view key, std::string_view fallback) const {
    const auto found = findAttribute(attributes, key);
    return found == attributes.end() ? std::string(fallback) : found->second;
}

std::optional<std::string> Node::take(std::string_view key) {
    const auto found = findAttribute(attributes, key);
    if (found == attributes.end()) {
        return std::nullopt;
    }
    // Moved out first, because erase destroys the entry and invalidates the iterator.
    std::string value = std::move(found->second);
    attributes.erase(found);
    return value;
}

void Node::set(std::string_view key, std::string value) {
    if (const auto found = findAttribute(attributes, key); found != attributes.end()) {
        // An existing attribute keeps its position in the order.
        found->second = std::move(value);
    } else {
        attributes.emplace_back(key, std::move(value));
    }
}

void Node::setIfAbsent(std::string_view key, std::string value) {
    if (!has(key)) {
        attributes.emplace_back(key, std::move(value));
    }
}

std::vector<Node> Node::extract(std::string_view wantedTag) {
    std::vector<Node> found;
    // Empties the list and then puts back the children that stay, in their old order.
    for (Node& child : std::exchange(children, {})) {
        if (child.tag == wantedTag) {
            found.push_back(std::move(child));
        } else {
            // Searches only children that stay. An element with the tag inside another such
            // element is therefore left within it.
            std::ranges::move(child.extract(wantedTag), std::back_inserter(found));
            children.push_back(std::move(child));
        }
    }
    return found;
}

SourceError::SourceError(const Node& node, std::string_view message)
    : std::runtime_error(fmt::format("{}: {}", node.origin, message)) {}

Node parseXml(std::string_view document, std::string_view fileName) {
    pugi::xml_document xml;
    const pugi::xml_parse_result result = xml.load_buffer(document.data(), document.size());
    LineCounter lines(document, fileName);
    if (!result) {
        throw std::runtime_error(fmt::format("{}: {}", lines.placeOf(result.offset), result.description()));
    }
    // pugixml accepts several elements at the top, of which toNode would read only the first.
    if (xml.document_element().next_sibling()) {
        throw std::runtime_error(fmt::format("{}: a file has only one root element", fileName));
    }
    return toNode(xml.document_element(), lines);
}

std::string toXml(const Node& root) {
    std::string xml;
    appendXml(xml, root, 0);
    return xml;
}

std::vector<std::string> words(std::string_view text) {
    auto pieces = split(text, " ");
    // Several blanks in a row leave empty pieces: "a  b" gives just "a" and "b". Tabs and line
    // breaks do not separate words.
    std::erase(pieces, "");
    return pieces;
}

} // namespace content
