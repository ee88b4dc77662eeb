#pragma once

#include "content/markup/Node.h"
#include "content/markup/Palette.h"

#include <map>
#include <optional>
#include <set>
#include <string>

namespace content {

/// The names that layouts may refer to.
struct Assets {
    std::set<std::string> textIds;
    std::map<std::string, std::string> atlasOfPicture;
};

/// An element as the game sees it once its template is applied.
struct Shape {
    std::string kind;
    std::map<std::string, std::string> properties = {};
    std::vector<Shape> parts = {};

    std::string name() const;
    const Shape* part(std::string_view name) const;
};

/// Turns expanded source elements into the form that the game reads, and finds the mistakes that the game would pass
/// over in silence. One compiler serves the templates of all libraries, and one more each layout.
class ElementCompiler {
public:
    /// Templates that this compiler doesn't have are taken from `shared`. Mistakes are added to `errors`.
    ElementCompiler(const Palette& palette, const Assets& assets, std::set<std::string>& errors,
                    ElementCompiler* shared = nullptr);

    /// False, and nothing is added, when there is a template of that name already.
    bool addTemplate(const std::string& library, Node source);
    std::vector<Node> compileTemplates(const std::string& library);
    /// Compiles the tree of a layout in place.
    void compileData(Node& data);

    /// The libraries and atlases that what has been compiled for `library` draws on; "" for a layout.
    std::set<std::string> needsOf(const std::string& library);

private:
    struct Template {
        std::string library;
        Node node;
        std::optional<Shape> shape = {};
        bool started = false;
    };

    /// What is being compiled: a template, or the data of a layout, which has no template name.
    struct Owner {
        std::string library;
        std::string templateName;
        int unnamedCount = 0;
    };

    const Shape* shapeOf(const std::string& templateName, const Node& user, const std::string& userLibrary);
    Shape compile(Node& node, const Shape* inherited, Owner& owner);
    Shape baseOf(Node& node, const Shape* inherited, const Owner& owner);
    void compileChildren(Node& node, Shape& shape, Owner& owner);
    void compileProperties(Node& node, const Owner& owner);
    void checkPicture(const Node& node, const std::string& name, bool isPrefix, const Owner& owner);
    void checkShape(const Node& node, const Shape& shape);
    void report(const Node& node, std::string_view message);

    const Palette& mPalette;
    const Assets& mAssets;
    std::set<std::string>& mErrors;
    ElementCompiler* mShared;
    std::map<std::string, Template> mTemplates;
    std::map<std::string, std::set<std::string>> mNeeds;
};

} // namespace content
