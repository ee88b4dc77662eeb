#pragma once

#include "content/markup/Expander.h"
#include "content/markup/Palette.h"

#include <map>
#include <string>
#include <vector>

namespace content {

/// A plain SVG document and the name of the picture it gives.
struct PictureDocument {
    std::string name;
    std::string svg;
};

/// Turns picture sources, which are SVG with the shorthand of docs/content.md, into plain SVG.
class PictureSources {
public:
    /// `shared` holds the definitions that every picture may use.
    PictureSources(Palette palette, Node shared);

    /// Makes a source known, so that others can draw it with `<icon of="..."/>`. Its pictures are called `name` unless
    /// they say otherwise.
    void add(const std::string& name, Node source);
    /// One document for each picture of the source `name`, in each of its sizes.
    std::vector<PictureDocument> documents(const std::string& name) const;

private:
    Node draw(Node node, int& clipCount, int depth) const;
    Node drawIcon(Node use) const;
    Node drawPainted(Node shape, const std::string& paint, int& clipCount) const;
    Node drawRod(Node shape, const std::string& paint) const;
    std::string colour(const std::string& name) const;

    Palette mPalette;
    Expander mExpander;
    /// The `<svg>` elements of each source.
    std::map<std::string, std::vector<Node>> mSources;
};

} // namespace content
