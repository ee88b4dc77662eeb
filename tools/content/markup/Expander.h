#pragma once

#include "content/markup/Expression.h"
#include "content/markup/Node.h"

#include <map>
#include <string>
#include <vector>

namespace content {

enum class Orientation { LANDSCAPE, PORTRAIT };

/// Spells out what layout and picture sources abbreviate: `<define>`d tags with their `<slot>`s, `<repeat>`, `{...}`,
/// `if` and `unless`, and whatever is marked for one orientation. docs/content.md has the syntax.
class Expander {
public:
    /// Takes the `<define>` elements out of a source and learns them. A later one replaces an earlier of the same tag.
    void learnDefinitions(Node& source);

    /// What `source` stands for: no, one or several elements. Throws a `SourceError`.
    std::vector<Node> expand(const Node& source, Orientation orientation = Orientation::LANDSCAPE) const;

private:
    struct Scope;

    void expandInto(std::vector<Node>& out, const Node& source, const Scope& scope) const;
    std::vector<Node> expandChildren(const Node& source, const Scope& scope) const;
    void repeatInto(std::vector<Node>& out, const Node& head, const Node& source, const Scope& scope) const;
    std::vector<Node> applyDefinition(const Node& definition, Node use, const Scope& scope) const;

    std::map<std::string, Node> mDefinitions;
};

} // namespace content
