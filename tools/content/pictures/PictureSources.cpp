/*
 * Turns picture sources into plain SVG in two stages. Adding a source expands its definitions and
 * stores its svg elements undrawn; asking for its documents copies those elements, draws the
 * copies and writes each out once for every name and size it goes by. Icons are looked up among
 * the stored sources only while drawing, so a source that others refer to must be added before
 * their documents are asked for.
 */
#include "content/pictures/PictureSources.h"

#include "base/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace content {

namespace {

constexpr const char* ICON_GRID = "64 64";
constexpr double OUTLINE_WIDTH = 2;
/// How far the shade reaches into a painted shape, and the light as a share of that.
constexpr const char* SHADE_DEPTH = "4";
constexpr double LIGHT_SHARE = 0.8;
constexpr int DEEPEST_PICTURE = 64;

bool isSize(std::string_view text) {
    return !text.empty() && std::isdigit(static_cast<unsigned char>(text.front())) &&
           text.find_first_not_of("0123456789x") == std::string_view::npos;
}

/// Splits "Icons/IcoEar-56x48" into its stem and its size; the size is empty when the name ends in none.
std::pair<std::string, std::string> stemAndSize(const std::string& name) {
    // The last dash counts: "Rail-Left-64" gives "Rail-Left" and "64", while "Rail-Left" comes
    // back whole.
    const std::size_t dash = name.rfind('-');
    if (dash == std::string::npos || !isSize(name.substr(dash + 1))) {
        return {name, ""};
    }
    return {name.substr(0, dash), name.substr(dash + 1)};
}

/// The names that a picture goes by. A name may end in "@size", which is not part of it.
std::vector<std::string> namesOf(Node& svg, const std::string& sourceName) {
    std::vector<std::string> names = {svg.take("sprite").value_or(sourceName)};
    const auto [stem, size] = stemAndSize(names.front());
    for (const std::string& other : words(svg.take("also").value_or(""))) {
        names.push_back(isSize(other) ? stem + "-" + other : other);
    }
    // Walks over a copy, because adding to the list being walked would invalidate the loop's
    // iterators. "Icons/IcoEar-64" also yields "Icons/IcoEar-32".
    for (const std::string& name : std::vector(names)) {
        if (name.starts_with("Icons/Ico") && name.ends_with("-64")) {
            names.push_back(stemAndSize(name).first + "-32");
        }
    }
    return names;
}

PictureDocument documentOf(Node svg, const std::string& nameAndSize) {
    const auto pieces = split(nameAndSize, "@");
    // A size after the @ wins over one at the end of the name: "Ear-64@128" is called "Ear-64" but
    // drawn 128 by 128.
    const std::string size = pieces.size() > 1 ? pieces[1] : stemAndSize(pieces[0]).second;
    const auto box = words(svg.get("viewBox"));
    // A size of one number splits into one piece, which is both first and last, so "64" means 64
    // by 64. Without a size the viewBox gives the lengths; documents() has checked that it holds
    // four numbers.
    const auto lengths = split(size, "x");
    svg.set("width", size.empty() ? box.at(2) : lengths.front());
    svg.set("height", size.empty() ? box.at(3) : lengths.back());
    return {pieces[0], toXml(svg)};
}

Node with(Node node, std::initializer_list<std::pair<const char*, std::string>> attributes) {
    for (const auto& [key, value] : attributes) {
        node.set(key, value);
    }
    return node;
}

Node shifted(double offset, std::vector<Node> children) {
    return {"g", {{"transform", fmt::format("translate({0} {0})", offset)}}, std::move(children)};
}

} // namespace

PictureSources::PictureSources(Palette palette, Node shared) : mPalette(std::move(palette)) {
    mExpander.learnDefinitions(shared);
}

void PictureSources::add(const std::string& name, Node source) {
    // The source's own definitions go into a copy, so that they do not reach other sources.
    Expander expander = mExpander;
    expander.learnDefinitions(source);
    Node expanded{.tag = "source", .children = expander.expand(source)};
    mSources[name] = expanded.extract("svg");
    if (mSources[name].empty()) {
        throw SourceError(source, "there is no <svg> in this file");
    }
}

std::vector<PictureDocument> PictureSources::documents(const std::string& name) const {
    std::vector<PictureDocument> documents;
    for (Node svg : mSources.at(name)) {
        const auto names = namesOf(svg, name);
        svg.setIfAbsent("viewBox", "0 0 " + svg.take("size").value_or(ICON_GRID));
        if (words(svg.get("viewBox")).size() != 4) {
            throw SourceError(svg, "a size is a width and a height, a viewBox four numbers, with blanks between");
        }
        svg.set("xmlns", "http://www.w3.org/2000/svg");
        svg.setIfAbsent("stroke-width", fmt::format("{}", OUTLINE_WIDTH));
        svg.setIfAbsent("stroke-linejoin", "round");
        svg.setIfAbsent("stroke-linecap", "round");
        // Counted anew for each picture, so that its clip ids do not depend on what else was
        // drawn.
        int clipCount = 0;
        svg = draw(std::move(svg), clipCount, 0);
        for (const std::string& each : names) {
            documents.push_back(documentOf(svg, each));
        }
    }
    return documents;
}

// Resolves an icon first, then draws the children, and the node itself last. An icon's borrowed
// children still hold shorthand, and a painted parent repeats its children in several layers, so
// they must be plain by then.
Node PictureSources::draw(Node node, int& clipCount, int depth) const {
    // An icon that leads back to itself would nest for ever. The depth counts elements, not icons,
    // so plain nesting of 64 levels ends here as well.
    if (depth == DEEPEST_PICTURE) {
        throw SourceError(node, "a picture contains itself");
    }
    if (node.tag == "icon") {
        node = drawIcon(std::move(node));
    }
    for (Node& child : node.children) {
        child = draw(std::move(child), clipCount, depth + 1);
    }
    try {
        for (auto& [key, value] : node.attributes) {
            if (value.starts_with('$')) {
                value = colour(value.substr(1));
            }
        }
        if (const auto paint = node.take("paint")) {
            return drawPainted(node, *paint, clipCount);
        }
        if (const auto paint = node.take("flat")) {
            return with(node, {{"fill", colour(*paint)}, {"stroke", colour(*paint + ".line")}});
        }
        if (const auto paint = node.take("line")) {
            return with(node, {{"fill", "none"}, {"stroke", colour(*paint)}});
        }
        if (const auto paint = node.take("rod")) {
            return drawRod(node, *paint);
        }
    } catch (const std::runtime_error& error) {
        throw SourceError(node, error.what());
    }
    return node;
}

Node PictureSources::drawIcon(Node use) const {
    // The slash on both sides makes a match begin at the start of a path part: "Bell" finds
    // "town/Bell-64" but not "town/DoorBell-64". Of several matches the first in name order is
    // used.
    const std::string wanted = "/" + use.take("of").value_or("");
    const auto source = std::ranges::find_if(
        mSources, [&](const auto& entry) { return ("/" + stemAndSize(entry.first).first).ends_with(wanted); });
    if (source == mSources.end()) {
        throw SourceError(use, fmt::format("there is no picture file \"{}\"", wanted.substr(1)));
    }
    const std::string position = use.take("at").value_or("0 0");
    // At a scale of 0.5 the outline below becomes 2 * (1 + 2) / 2 = 3 wide, which shows as 1.5,
    // where plain shrinking would leave 1.
    const double scale = toNumber(use.take("scale").value_or("1"));
    use.tag = "g";
    // The element's own transform stands last and so acts first, in the icon's own units, before
    // the scaling and the move.
    use.set("transform", fmt::format("translate({}) scale({}) {}", position, scale, use.get("transform")));
    // Outlines shrink less than the drawing, or a small part would look faint beside a large one.
    use.setIfAbsent("stroke-width", fmt::format("{:.3f}", OUTLINE_WIDTH * (1 + 1 / scale) / 2));
    use.children = source->second.front().children;
    return use;
}

/// The shape in its dark tone, then twice more within its own edge, shifted so that a rim of shade stays at the lower
/// right and a rim of light at the upper left; the outline last.
Node PictureSources::drawPainted(Node shape, const std::string& paint, int& clipCount) const {
    const double shade = toNumber(shape.take("depth").value_or(SHADE_DEPTH));
    const std::string id = fmt::format("edge{}", ++clipCount);
    const auto filled = [&](const char* tone) { return with(shape, {{"fill", colour(paint + tone)}}); };
    const auto clipped = [&](Node child) { return Node{"g", {{"clip-path", "url(#" + id + ")"}}, {std::move(child)}}; };

    // With a shade of 4 the light layer moves by -4 and the body inside it by 7.2, which comes to
    // 3.2 in all and leaves a rim of light that deep. The body's clip moves with the light layer,
    // so the body cannot cover the dark rim.
    const Node body = clipped(shifted(shade * (1 + LIGHT_SHARE), {filled("")}));
    // A clip path ignores fill-rule, so the shape's rule is handed on as clip-rule; otherwise the
    // shifted layers would spill into its holes.
    return {"g",
            {},
            {Node{"clipPath", {{"id", id}}, {with(shape, {{"clip-rule", shape.get("fill-rule", "nonzero")}})}},
             filled(".dark"), clipped(shifted(-shade, {filled(".light"), body})),
             with(shape, {{"fill", "none"}, {"stroke", colour(paint + ".line")}})}};
}

Node PictureSources::drawRod(Node shape, const std::string& paint) const {
    const double width = toNumber(shape.get("stroke-width", "4"));
    const auto stroked = [&](const char* tone, double strokeWidth) {
        return with(
            shape,
            {{"fill", "none"}, {"stroke", colour(paint + tone)}, {"stroke-width", fmt::format("{}", strokeWidth)}});
    };
    // For a width of 4 the strokes are 8, 4 and 4/3 wide, one on the other, so 2 of the dark line
    // shows on each side.
    return {"g",
            {},
            {stroked(".line", width + 2 * OUTLINE_WIDTH), stroked("", width),
             shifted(-width / 6, {stroked(".light", width / 3)})}};
}

std::string PictureSources::colour(const std::string& name) const {
    return fmt::format("#{:06X}", mPalette.colour(name));
}

} // namespace content
