/*
 * Compiles source elements into the nodes that the game reads and, beside each node, builds a
 * Shape: the element with all that it inherits. Templates are added first; shapeOf then compiles
 * each one when it is first used and keeps the result. compile works down the tree through baseOf,
 * compileProperties and compileChildren, which calls compile again for the children. Most mistakes
 * are collected in the shared error set and work goes on, so one run shows many. What a library or
 * layout draws on is noted on the way and read through needsOf afterwards.
 */
#include "content/ui/ElementCompiler.h"

#include "base/Text.h"
#include "content/ui/Shorthand.h"

#include <fmt/format.h>

#include <algorithm>

namespace content {

namespace {

std::set<std::string> setOfWords(std::string_view text) {
    const auto list = words(text);
    return {list.begin(), list.end()};
}

const auto ELEMENT_KINDS = setOfWords("element image movieclip erasableimage text button checkbox listbox switch "
                                      "slider progressbar piechart radiobutton popover scrollbar group container "
                                      "textinput combobox scrollarea");

/// Every property that the game reads; anything else is a slip of the pen.
const auto KNOWN_PROPERTIES =
    setOfWords("name template type x y width height pivotX pivotY scaleX scaleY alpha color colorOffset "
               "multiplyParentColor visible enable clickable clickableChildren halign valign margin marginLeft "
               "marginRight marginTop marginBottom layout alignBelow belowSibling fixed tooltip clickSound "
               "clickLongEnabled clickLongTime fadein swipeClose image nss movieclip text font textsize bold "
               "ellipsetext haligntext valigntext dynamic filter password htmltextenabled useNativeTextfield "
               "embedFonts weblinkPopover multiline wordwrap maxChars maxLines align maskByParentListBox direction "
               "deselectable pressedStates min max useProgressClipRect innerradiusratio originY "
               "mouseWheelScrollSpeedMultiplier lint roomIn");

/// The game takes only "true" for true in these, and a comparison in braces gives 1.
const auto FLAG_PROPERTIES = setOfWords("visible enable clickable");

/// The part without which a widget does nothing.
const std::map<std::string, std::string> VITAL_PARTS = {
    {"listbox", "mContent"},  {"container", "data"},     {"textinput", "mLabel"},
    {"combobox", "mLbPopUp"}, {"scrollbar", "mControl"}, {"scrollarea", "mClipArea"},
};

// Searches at any depth, whereas Shape::part looks at direct parts only.
bool holdsPart(const Shape& shape, std::string_view name) {
    return shape.part(name) ||
           std::ranges::any_of(shape.parts, [&](const Shape& part) { return holdsPart(part, name); });
}

bool sizesItself(const Shape& shape) {
    return shape.kind == "image" || shape.kind == "movieclip" || shape.kind == "erasableimage";
}

/// The game puts an element's own children after the parts that it takes unchanged from its template, which would lift
/// a changed background over its label. So every part after the first changed one is listed too.
std::vector<Node> inTemplateOrder(std::map<std::string, Node> changed, const std::vector<Shape>& parts) {
    // With parts A, B, C and D of which B and D are changed, the result is B, C, D: A stays out
    // because it comes before the first change.
    std::vector<Node> ordered;
    for (const Shape& part : parts) {
        if (const auto found = changed.find(part.name()); found != changed.end()) {
            ordered.push_back(std::move(found->second));
        } else if (!ordered.empty()) {
            // An unchanged part is listed by kind and name alone, and so takes nothing over from
            // the source.
            ordered.push_back({part.kind, {{"name", part.name()}}});
        }
    }
    return ordered;
}

} // namespace

std::string Shape::name() const {
    const auto found = properties.find("name");
    return found == properties.end() ? "" : found->second;
}

// The pointer leads into `parts` and is no longer valid once that vector grows.
const Shape* Shape::part(std::string_view name) const {
    const auto found = std::ranges::find(parts, name, &Shape::name);
    return found == parts.end() ? nullptr : &*found;
}

// Palette, assets and errors are held by reference. They must outlive the compiler, and assets may
// still be filled after it is made, as long as that happens before anything is compiled.
ElementCompiler::ElementCompiler(const Palette& palette, const Assets& assets, std::set<std::string>& errors,
                                 ElementCompiler* shared)
    : mPalette(palette), mAssets(assets), mErrors(errors), mShared(shared) {}

// The name is copied out first because `source` is moved into the map. A template without a name
// throws.
bool ElementCompiler::addTemplate(const std::string& library, Node source) {
    const std::string name = source.get("name");
    if (name.empty()) {
        throw SourceError(source, "a template needs a name");
    }
    return mTemplates.try_emplace(name, Template{library, std::move(source)}).second;
}

// shapeOf compiles the stored node in place, or does nothing more if another template has used it
// already. The copy is taken after that, so it is the compiled form.
std::vector<Node> ElementCompiler::compileTemplates(const std::string& library) {
    std::vector<Node> nodes;
    for (const auto& [name, entry] : mTemplates) {
        if (entry.library == library) {
            shapeOf(name, entry.node, library);
            nodes.push_back(entry.node);
        }
    }
    return nodes;
}

// The owner stays without a library and a template name, which marks a layout: its unnamed
// children stay unnamed, and what it needs is noted under "".
void ElementCompiler::compileData(Node& data) {
    Owner owner;
    compileProperties(data, owner);
    data.setIfAbsent("width", "100%");
    data.setIfAbsent("height", "100%");
    Shape shape;
    compileChildren(data, shape, owner);
}

// A library's use of its own templates is noted like any other, so it is taken out here. The
// answer is complete only after the library has been compiled.
std::set<std::string> ElementCompiler::needsOf(const std::string& library) {
    mNeeds[library].erase(library);
    return mNeeds[library];
}

// Finds a template and compiles it on first use. The pointer leads into the map entry and stays
// valid as other templates are added. Null means that the mistake has been reported.
const Shape* ElementCompiler::shapeOf(const std::string& templateName, const Node& user,
                                      const std::string& userLibrary) {
    // A template of a layout hides a shared one of the same name.
    const bool isOwn = mTemplates.contains(templateName) || !mShared;
    ElementCompiler& compiler = isOwn ? *this : *mShared;
    const auto found = compiler.mTemplates.find(templateName);
    if (found == compiler.mTemplates.end()) {
        report(user, fmt::format("\"{}\" is neither a kind of element, a template nor a definition", templateName));
        return nullptr;
    }
    Template& entry = found->second;
    // The need is noted in this compiler, for the user; the template's own needs are noted in the
    // compiler that holds it.
    mNeeds[userLibrary].insert(entry.library);
    // `started` is set before the work begins. If the template comes up again inside itself, it is
    // started but has no shape yet, and that is reported instead of recursing without end.
    if (!std::exchange(entry.started, true)) {
        Owner owner{entry.library, templateName};
        entry.shape = compiler.compile(entry.node, nullptr, owner);
    } else if (!entry.shape) {
        report(user, fmt::format("the template {} is made of itself", templateName));
    }
    return entry.shape ? &*entry.shape : nullptr;
}

Shape ElementCompiler::compile(Node& node, const Shape* inherited, Owner& owner) {
    Shape shape = baseOf(node, inherited, owner);
    spellOutParts(node);
    compileProperties(node, owner);
    // This follows compileProperties, so a width or height that is set by then is kept.
    if (shape.kind == "group" && !inherited && !node.has("template")) {
        node.setIfAbsent("width", "100%");
        node.setIfAbsent("height", "100%");
    }
    // Own properties go over the inherited ones, in the shape only. If the template has width 200
    // and the element 300, the shape says 300, while the node keeps just what the element itself
    // sets.
    for (const auto& [key, value] : node.attributes) {
        shape.properties[key] = value;
    }
    compileChildren(node, shape, owner);
    return shape;
}

/// What an element starts from: the part of its parent's template that it changes, its template, or nothing.
Shape ElementCompiler::baseOf(Node& node, const Shape* inherited, const Owner& owner) {
    // A tag that is no kind of element is taken for the name of a template: <okButton> becomes a
    // part with template="okButton".
    if (node.tag != "part" && !ELEMENT_KINDS.contains(node.tag)) {
        node.set("template", std::exchange(node.tag, "part"));
    }
    node.tag = node.take("tag").value_or(node.tag);
    Shape base{node.tag};
    if (inherited) {
        base = *inherited;
        if (node.has("template")) {
            report(node, fmt::format("{} is a part of its parent's template and cannot have another", base.name()));
        }
    } else if (node.has("template")) {
        if (const Shape* found = shapeOf(node.get("template"), node, owner.library)) {
            base = *found;
        }
    } else if (node.tag == "part") {
        report(node, fmt::format("the template has no part \"{}\"", node.get("name")));
    }
    // A part takes the kind of what it starts from. If nothing was found, the kind remains "part",
    // by which checkShape knows that the mistake is already reported. Any other tag replaces the
    // template's kind.
    if (node.tag == "part") {
        node.tag = base.kind;
    }
    base.kind = node.tag;
    return base;
}

// Compiles the children and puts them back in a fixed order: states, then changed parts of the
// template, then added children.
void ElementCompiler::compileChildren(Node& node, Shape& shape, Owner& owner) {
    spellOutArrangements(node);
    // `inherited` points into this copy, because shape.parts may move in memory as children are
    // added to it.
    const Shape base = shape;
    std::map<std::string, Node> changedParts;
    std::vector<Node> added;
    for (Node& child : std::exchange(node.children, {})) {
        if (child.tag == "state") {
            compileProperties(child, owner);
            node.children.push_back(std::move(child));
            continue;
        }
        // The game matches a template's children by name, and would take all unnamed ones for the same child.
        if (!owner.templateName.empty() && child.get("name").empty()) {
            // The counter belongs to the whole template, not to one parent, so unnamed children at
            // all depths get different names: card_1, card_2 and so on.
            child.set("name", fmt::format("{}_{}", owner.templateName, ++owner.unnamedCount));
        }
        const std::string name = child.get("name");
        if (const Shape* inherited = name.empty() ? nullptr : base.part(name)) {
            // New parts are only added at the end, so an index in `base` means the same part in
            // `shape`.
            shape.parts[inherited - base.parts.data()] = compile(child, inherited, owner);
            changedParts[name] = std::move(child);
            continue;
        }
        if (!owner.templateName.empty() && shape.part(name)) {
            report(child, fmt::format("a template cannot have two children named {} side by side", name));
        }
        shape.parts.push_back(compile(child, nullptr, owner));
        checkShape(child, shape.parts.back());
        added.push_back(std::move(child));
    }
    std::ranges::move(inTemplateOrder(std::move(changedParts), base.parts), std::back_inserter(node.children));
    // Runs when all children are known, so an element may sit below a sibling that comes later in
    // the source or from the template.
    for (Node& child : added) {
        if (child.has("alignBelow") && !shape.part(child.get("alignBelow"))) {
            report(child, fmt::format("there is no sibling {} to sit below", child.get("alignBelow")));
        }
        node.children.push_back(std::move(child));
    }
}

// Each property takes the first branch that fits, so the order of the checks matters. Values are
// rewritten in place: "1" for a flag becomes "true", and a palette colour of 255 becomes
// "0x0000FF".
void ElementCompiler::compileProperties(Node& node, const Owner& owner) {
    spellOutGeometry(node);
    for (auto& [key, value] : node.attributes) {
        if (!KNOWN_PROPERTIES.contains(key)) {
            report(node, fmt::format("the game reads no property \"{}\"", key));
        } else if (FLAG_PROPERTIES.contains(key) && (value == "1" || value == "0")) {
            value = value == "1" ? "true" : "false";
        } else if (key.starts_with("color") && value.starts_with('$')) {
            try {
                value = fmt::format("0x{:06X}", mPalette.colour(value.substr(1)));
            } catch (const std::runtime_error& error) {
                report(node, error.what());
            }
        } else if (key.starts_with("color") && value.starts_with('#')) {
            report(node, "a colour is written $name or 0xRRGGBB");
        } else if ((key == "nss") != (std::ranges::count(value, ',') == 3)) {
            // This works both ways: an nss of "4,4,4" has too few commas, and a tooltip "a, b, c,
            // d" has exactly the three that make it a rectangle.
            report(node, fmt::format("{}: the game reads just a text with three commas as a rectangle", key));
        } else if (key == "image" || key == "movieclip") {
            checkPicture(node, value, key == "movieclip", owner);
        } else if (value.starts_with("IDS_") && !mAssets.textIds.contains(value)) {
            report(node, fmt::format("there is no text {}", value));
        }
    }
}

// Names are sorted, so lower_bound lands on the first that could fit. For a movieclip "fire" that
// may be "fire_01", and the atlas of this first picture is the one noted as needed. An image must
// match in full.
void ElementCompiler::checkPicture(const Node& node, const std::string& name, bool isPrefix, const Owner& owner) {
    const auto found = mAssets.atlasOfPicture.lower_bound(name);
    if (found != mAssets.atlasOfPicture.end() && (isPrefix ? found->first.starts_with(name) : found->first == name)) {
        mNeeds[owner.library].insert(found->second);
    } else {
        report(node, fmt::format("there is no picture {}", name));
    }
}

// Judges the shape, not the node, so a size or part that comes from the template counts.
void ElementCompiler::checkShape(const Node& node, const Shape& shape) {
    const bool hasWidth = shape.properties.contains("width");
    const bool hasHeight = shape.properties.contains("height");
    const bool failedAlready = shape.kind == "part";
    // One of width and height alone is a mistake for every kind. Having neither is fine for an
    // image, but not for a button.
    if (!failedAlready && (hasWidth != hasHeight || (!hasWidth && !sizesItself(shape)))) {
        report(node, fmt::format("{} needs a width and a height, or it is one pixel in size", node.tag));
    }
    if (const auto vital = VITAL_PARTS.find(shape.kind); vital != VITAL_PARTS.end()) {
        if (!holdsPart(shape, vital->second)) {
            report(node, fmt::format("a {} needs the part {}; start from a template", shape.kind, vital->second));
        }
    }
}

void ElementCompiler::report(const Node& node, std::string_view message) {
    // The set keeps one copy of a message that comes up twice, as when a layout is compiled for
    // both orientations.
    mErrors.insert(SourceError(node, message).what());
}

} // namespace content
