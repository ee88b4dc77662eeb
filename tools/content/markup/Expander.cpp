/*
 * Rewrites a tree of elements into the plain elements that it stands for. Definitions have to be
 * learned before `expand` is called; expansion itself leaves them unchanged. `expandInto` fills in
 * one element and chooses by its tag what to do, and the other methods come back to it through
 * `expandChildren`. A Scope travels down this recursion with the variables, slot contents and
 * orientation that apply at that point, and results are appended on the way back.
 */
#include "content/markup/Expander.h"

#include "base/Text.h"

#include <fmt/format.h>

#include <algorithm>

namespace content {

// What an element can see while it is expanded. A repeat works on a copy of the surrounding scope,
// while a definition starts a fresh one and sees only its own parameters and slots.
struct Expander::Scope {
    Orientation orientation = Orientation::LANDSCAPE;
    Variables variables = {};
    /// What the user of the current definition put into each slot; the unnamed slot is "".
    std::map<std::string, std::vector<Node>> slots = {};
    // How many definitions are being applied around this point; repeats do not count.
    int depth = 0;
};

namespace {

// A definition that uses its own tag would otherwise recurse without end.
constexpr int DEEPEST_DEFINITION = 32;

std::string nameOf(Orientation orientation) {
    return orientation == Orientation::PORTRAIT ? "portrait" : "landscape";
}

bool isOrientation(std::string_view word) {
    return word == "portrait" || word == "landscape";
}

// Only an empty text, "0" and "false" fail; "0.0" or "no" would hold.
bool holds(std::string_view condition) {
    return !condition.empty() && condition != "0" && condition != "false";
}

/// The element without its children, its attributes filled in and chosen for the orientation.
Node headOf(const Node& source, const Variables& variables, Orientation orientation) {
    Node head{.tag = source.tag, .text = substitute(source.text, variables), .origin = source.origin};
    for (const auto& [key, value] : source.attributes) {
        // With width="10" and portrait.width="6", portrait gets 6 and landscape 10. The plain key
        // never overwrites and the marked one does, so their order does not matter. A key such as
        // "font.size" keeps its dot, as "font" is no orientation.
        const std::string prefix = key.substr(0, key.find('.'));
        if (prefix == key || !isOrientation(prefix)) {
            head.setIfAbsent(key, substitute(value, variables));
        } else if (prefix == nameOf(orientation)) {
            head.set(key.substr(prefix.size() + 1), substitute(value, variables));
        }
    }
    return head;
}

/// The values of each round of a `<repeat>`.
std::vector<std::vector<std::string>> roundsOf(const Node& repeat, std::size_t variableCount) {
    std::vector<std::vector<std::string>> rounds;
    if (!repeat.has("in")) {
        // Both ends are included: to="3" alone gives 1, 2 and 3. A missing "to" throws, since an
        // empty text is not a number.
        for (double i = toNumber(repeat.get("from", "1")); i <= toNumber(repeat.get("to")); ++i) {
            rounds.push_back({fmt::format("{}", i)});
        }
        return rounds;
    }
    // With one variable each word is a round. With two, "1 2; 3 4" gives the rounds (1, 2) and (3,
    // 4). Empty rows are dropped, so a trailing semicolon does no harm.
    for (const std::string& row : variableCount == 1 ? words(repeat.get("in")) : split(repeat.get("in"), ";")) {
        if (auto values = words(row); !values.empty()) {
            rounds.push_back(std::move(values));
        }
    }
    return rounds;
}

void collectSlotNames(const Node& node, std::vector<std::string>& names) {
    if (node.tag == "slot" && node.has("name")) {
        names.push_back(node.get("name"));
    }
    for (const Node& child : node.children) {
        collectSlotNames(child, names);
    }
}

} // namespace

void Expander::learnDefinitions(Node& source) {
    for (Node& definition : source.extract("define")) {
        // Taking the tag out leaves just the parameters and their defaults as attributes.
        const auto tag = definition.take("tag");
        if (!tag) {
            throw SourceError(definition, "a <define> needs the tag that it defines");
        }
        mDefinitions[*tag] = std::move(definition);
    }
}

std::vector<Node> Expander::expand(const Node& source, Orientation orientation) const {
    std::vector<Node> out;
    expandInto(out, source, {orientation});
    return out;
}

void Expander::expandInto(std::vector<Node>& out, const Node& source, const Scope& scope) const try {
    Node node = headOf(source, scope.variables, scope.orientation);
    // Both conditions are taken off so that they never reach the output. The children of a dropped
    // element are not expanded, but its own attributes have been filled in already, so an unknown
    // variable there still throws.
    const bool wanted = holds(node.take("if").value_or("1"));
    if (holds(node.take("unless").value_or("0")) || !wanted) {
        return;
    }
    if (node.tag == "repeat") {
        // The children come from the raw source because they must be filled in anew for each
        // round.
        repeatInto(out, node, source, scope);
    } else if (node.tag == "slot") {
        // The content was already expanded in its user's scope, so it goes in as it is. It is
        // copied because a definition may show the same slot more than once.
        if (const auto content = scope.slots.find(node.get("name")); content != scope.slots.end()) {
            std::ranges::copy(content->second, std::back_inserter(out));
        }
    } else if (isOrientation(node.tag)) {
        if (node.tag == nameOf(scope.orientation)) {
            std::ranges::move(expandChildren(source, scope), std::back_inserter(out));
        }
    } else {
        // Expanded before the definition is applied, so the children see the user's variables and
        // not the definition's parameters.
        node.children = expandChildren(source, scope);
        if (const auto definition = mDefinitions.find(node.tag); definition != mDefinitions.end()) {
            std::ranges::move(applyDefinition(definition->second, std::move(node), scope), std::back_inserter(out));
        } else {
            out.push_back(std::move(node));
        }
    }
} catch (const SourceError&) {
    // Already carries the place of an inner element, which is closer to the mistake. This handler
    // has to stand first, as SourceError is itself a runtime_error.
    throw;
} catch (const std::runtime_error& error) {
    throw SourceError(source, error.what());
}

std::vector<Node> Expander::expandChildren(const Node& source, const Scope& scope) const {
    std::vector<Node> children;
    for (const Node& child : source.children) {
        expandInto(children, child, scope);
    }
    return children;
}

void Expander::repeatInto(std::vector<Node>& out, const Node& head, const Node& source, const Scope& scope) const {
    const auto names = words(head.get("for", "i"));
    const auto rounds = roundsOf(head, names.size());
    Scope inner = scope;
    for (std::size_t index = 0; index < rounds.size(); ++index) {
        // Two names with "1 2; 3" fail at round 2. A counted range has one value per round and so
        // allows only one name.
        if (rounds[index].size() != names.size()) {
            throw SourceError(source, fmt::format("round {} does not have {} values", index + 1, names.size()));
        }
        // Counts from 0. It is set before the named variables, so a variable called "index" wins.
        inner.variables["index"] = std::to_string(index);
        for (std::size_t i = 0; i < names.size(); ++i) {
            inner.variables[names[i]] = rounds[index][i];
        }
        std::ranges::move(expandChildren(source, inner), std::back_inserter(out));
    }
}

std::vector<Node> Expander::applyDefinition(const Node& definition, Node use, const Scope& scope) const {
    if (scope.depth == DEEPEST_DEFINITION) {
        throw SourceError(use, fmt::format("<{}> is defined by itself", use.tag));
    }
    Scope inner{.orientation = scope.orientation, .depth = scope.depth + 1};
    // Parameters are taken from the use, and what is left goes to the first resulting element
    // below. Defaults are filled in without variables, so they cannot refer to other parameters.
    for (const auto& [parameter, fallback] : headOf(definition, {}, scope.orientation).attributes) {
        inner.variables[parameter] = use.take(parameter).value_or(fallback);
    }

    std::vector<std::string> slotNames;
    collectSlotNames(definition, slotNames);
    for (Node& child : use.children) {
        // A child named like a slot is only a wrapper: its children fill that slot, and a second
        // wrapper of that name replaces the first. Other children go to the unnamed slot.
        if (std::ranges::find(slotNames, child.tag) != slotNames.end()) {
            inner.slots[child.tag] = std::move(child.children);
        } else {
            inner.slots[""].push_back(std::move(child));
        }
    }
    // Each slot's name also becomes a variable with its number of elements, so if="{title}" drops
    // an element when the title slot is empty.
    for (const std::string& name : slotNames) {
        inner.variables[name] = std::to_string(inner.slots[name].size());
    }

    std::vector<Node> result = expandChildren(definition, inner);
    if (!result.empty()) {
        // Later errors and output then point to the use, not to the definition. Attributes that
        // were no parameter override those of the first element, and are lost if there is none.
        result.front().origin = use.origin;
        for (auto& [key, value] : use.attributes) {
            result.front().set(key, std::move(value));
        }
    }
    return result;
}

} // namespace content
