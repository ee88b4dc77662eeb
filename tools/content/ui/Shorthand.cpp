/*
 * Rewrites the short attributes and layout elements of a markup tree, in place, into the plain
 * ones they stand for. Shorthands are removed with take, and most results go in through
 * setIfAbsent, so a key written out in full wins. Stacks and spreads hand `below` and other
 * shorthands on to their children, so spellOutArrangements has to run before spellOutGeometry sees
 * those children. A malformed pair, inset or anchor throws a SourceError.
 */
#include "content/ui/Shorthand.h"

#include "content/markup/Expression.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace content {

namespace {

/// The width of a screen's column between its margins.
constexpr const char* COLUMN_SPAN = "592";

/// One value serves for both keys; "-" leaves a key to the template.
void spellOutPair(Node& node, std::string_view shorthand, std::string_view firstKey, std::string_view secondKey) {
    if (const auto value = node.take(shorthand)) {
        const auto values = words(*value);
        if (values.empty() || values.size() > 2) {
            throw SourceError(node, fmt::format("\"{}\" takes one value or two", shorthand));
        }
        // With a single value, front and back are the same word: size="40" sets both keys to 40,
        // while "- 40" sets the height alone.
        for (const auto& [key, each] : {std::pair(firstKey, values.front()), std::pair(secondKey, values.back())}) {
            if (each != "-") {
                node.setIfAbsent(key, each);
            }
        }
    }
}

/// One, two or four values, in the order of CSS.
void spellOutInset(Node& node) {
    constexpr std::array MARGINS = {"marginTop", "marginRight", "marginBottom", "marginLeft"};
    if (const auto inset = node.take("inset")) {
        const auto values = words(*inset);
        // 4 % 3 is 1 and 4 % 5 is 4, so the remainder rejects three values and more than four.
        if (values.empty() || MARGINS.size() % values.size() != 0) {
            throw SourceError(node, "\"inset\" takes one, two or four values");
        }
        // The index wraps round: "8 16" gives top 8, right 16, bottom 8 and left 16.
        for (std::size_t i = 0; i < MARGINS.size(); ++i) {
            node.setIfAbsent(MARGINS[i], values[i % values.size()]);
        }
    }
}

void spellOutAnchor(Node& node) {
    const auto sides = words(node.take("anchor").value_or(""));
    for (const std::string& side : sides) {
        if (side == "left" || side == "right") {
            node.setIfAbsent("halign", side);
        } else if (side == "top" || side == "bottom") {
            node.setIfAbsent("valign", side);
        } else if (side != "center") {
            throw SourceError(node, fmt::format("\"{}\" is no anchor", side));
        }
    }
    // Waits for the loop to end, so that "center" fills only an axis no side has claimed: "center
    // left" gives halign left and valign center.
    if (std::ranges::find(sides, "center") != sides.end()) {
        node.setIfAbsent("halign", "center");
        node.setIfAbsent("valign", "center");
    }
}

void placeStack(Node& stack) {
    for (Node& child : stack.children) {
        if (&child != &stack.children.front()) {
            child.setIfAbsent("below", stack.get("gap", "0"));
        } else if (stack.has("y")) {
            child.setIfAbsent("y", stack.get("y"));
        }
    }
}

/// A child's `share` (1 by default) is its part of the span, so that a long word can have a wider place.
void placeSpread(Node& spread) {
    // `span`, `gap` and `share` are taken out, not just read, because whatever stays on the spread
    // is copied to its children below.
    const double span = toNumber(spread.take("span").value_or(COLUMN_SPAN));
    const double gap = toNumber(spread.take("gap").value_or("16"));
    std::vector<double> shares;
    for (Node& child : spread.children) {
        shares.push_back(toNumber(child.take("share").value_or("1")));
    }
    const double total = std::accumulate(shares.begin(), shares.end(), 0.0);
    double left = -span / 2;
    for (size_t index = 0; index < spread.children.size(); ++index) {
        Node& child = spread.children[index];
        // A step includes one gap, and the last gap falls outside the span, hence span + gap. Two
        // equal shares of 592 with gap 16 give steps of 304, widths of 288 and centres at -152 and
        // 152.
        const double step = (span + gap) * shares[index] / total;
        child.set("halign", "center");
        child.set("x", std::to_string(std::lround(left + (step - gap) / 2)));
        child.setIfAbsent("width", std::to_string(std::lround(step - gap)));
        for (const auto& [key, value] : spread.attributes) {
            child.setIfAbsent(key, value);
        }
        left += step;
    }
}

} // namespace

void spellOutGeometry(Node& node) {
    // Goes first: a blank `x` would otherwise count as present and keep `at` from filling it.
    std::erase_if(node.attributes, [](const auto& attribute) { return words(attribute.second).empty(); });
    // Precedes `at`, so that the gap claims y: below="8" at="10 20" ends with x 10 and y 8.
    if (const auto gap = node.take("below")) {
        node.set("belowSibling", "true");
        node.setIfAbsent("y", *gap);
    }
    spellOutPair(node, "at", "x", "y");
    spellOutPair(node, "size", "width", "height");
    spellOutInset(node);
    spellOutAnchor(node);
}

void spellOutArrangements(Node& parent) {
    for (Node& child : std::exchange(parent.children, {})) {
        if (child.tag != "stack" && child.tag != "spread") {
            parent.children.push_back(std::move(child));
            continue;
        }
        // Inner arrangements dissolve first, so the outer one places their children as its own.
        spellOutArrangements(child);
        if (child.tag == "stack") {
            placeStack(child);
        } else {
            placeSpread(child);
        }
        std::ranges::move(child.children, std::back_inserter(parent.children));
    }
}

void spellOutParts(Node& node) {
    for (auto& [key, value] : std::exchange(node.attributes, {})) {
        const std::size_t dot = key.find('.');
        if (dot == std::string::npos) {
            node.attributes.emplace_back(std::move(key), std::move(value));
            continue;
        }
        const std::string name = key.substr(0, dot);
        auto part = std::ranges::find_if(node.children, [&](const Node& child) { return child.get("name") == name; });
        if (part == node.children.end()) {
            part = node.children.insert(part, {.tag = "part", .attributes = {{"name", name}}, .origin = node.origin});
        }
        // Only the first dot splits: "a.b.c" sets "b.c" on part "a". An attribute the child
        // already has is overwritten.
        part->set(key.substr(dot + 1), std::move(value));
    }
}

} // namespace content
