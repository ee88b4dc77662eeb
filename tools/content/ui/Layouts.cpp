/*
 * Builds the game's interface files from the sources of libraries and layouts. LayoutBuild first
 * collects the names of texts, pictures and atlases, then reads all libraries into one shared
 * compiler and writes a file for each. After that it compiles each layout once for landscape and
 * once for portrait, with a compiler of its own that falls back on the shared one. Mistakes gather
 * in one set, and the job fails at the end if there are any.
 */
#include "content/ui/Layouts.h"

#include "base/Text.h"
#include "content/build/Job.h"
#include "content/markup/Expander.h"
#include "content/texts/Texts.h"
#include "content/ui/ElementCompiler.h"

#include <fmt/format.h>

namespace content {

namespace {

const std::string LIBRARIES_FOLDER = "content/libraries";
const std::string LAYOUTS_FOLDER = "content/layouts";
const std::string ATLAS_FOLDER = "UI/shared/assets/";
const std::string ATLAS_ENDING = "Atlas.xml";
/// Every layout imports this library. An atlas whose name begins so belongs to the library of its name, any other to
/// the one layout that shows its pictures.
const std::string MAIN_LIBRARY = "Library";

bool isLibrary(std::string_view name) {
    return name.starts_with(MAIN_LIBRARY);
}

// Builds the head of a library or layout file. Without an atlas there is no texture entry; atlas
// "City" gives shared/assets/City.atf and shared/assets/CityAtlas.xml.
Node librarySection(const std::string& atlas, const std::set<std::string>& imports, std::vector<Node> templates) {
    Node section{"library"};
    if (!atlas.empty()) {
        const std::string path = "shared/assets/" + atlas;
        section.children.push_back({"texture", {{"file", path + ".atf"}, {"atlas", path + ATLAS_ENDING}}});
    }
    Node list{"imports"};
    for (const std::string& library : imports) {
        list.children.push_back({.tag = "lib", .text = fmt::format("shared/{}.xml", library)});
    }
    section.children.push_back(std::move(list));
    section.children.push_back({"templates", {}, std::move(templates)});
    return section;
}

class LayoutBuild {
public:
    explicit LayoutBuild(JobContext& job)
        : mJob(job), mPalette(job.read(PALETTE_FILE)), mShared(mPalette, mAssets, mErrors) {}

    // The order matters: names must be known before anything is checked against them, and
    // mLibraries must be complete before compileLayout sorts needs into libraries and atlases.
    void run() {
        readAssets();
        readLibraries();
        writeLibraries();
        for (const std::string& file : mJob.files(LAYOUTS_FOLDER, ".xml")) {
            // A layout that throws is noted and the next one is still tried, so the final message
            // covers all files.
            try {
                writeLayouts(file);
            } catch (const std::runtime_error& error) {
                mErrors.insert(error.what());
            }
        }
        if (!mErrors.empty()) {
            throw std::runtime_error(fmt::format("\n{}", fmt::join(mErrors, "\n")));
        }
    }

private:
    void readAssets() {
        for (std::string& id : split(mJob.readProduct(Destination::PART, TEXT_IDS_PART), "\n")) {
            mAssets.textIds.insert(std::move(id));
        }
        for (const std::string& path : mJob.products(Destination::ARCHIVE, ATLAS_FOLDER)) {
            if (!path.ends_with(ATLAS_ENDING)) {
                continue;
            }
            // "UI/shared/assets/CityAtlas.xml" gives "City".
            const std::string atlas = replaceFirst(path.substr(ATLAS_FOLDER.size()), ATLAS_ENDING, "");
            mAtlases.insert(atlas);
            // An atlas with such a name makes a library even if there is no folder of templates
            // for it.
            if (isLibrary(atlas)) {
                mLibraries.insert(atlas);
            }
            for (const Node& sprite : parseXml(mJob.readProduct(Destination::ARCHIVE, path), path).children) {
                // If two atlases hold a picture of the same name, the first one read counts.
                mAssets.atlasOfPicture.try_emplace(sprite.get("name"), atlas);
            }
        }
    }

    // Goes over the sources twice. All definitions are learned before anything is expanded, so a
    // library can use a definition from a file that is read after it.
    void readLibraries() {
        std::vector<std::pair<std::string, Node>> sources;
        for (const std::string& file : mJob.files(LIBRARIES_FOLDER, ".xml")) {
            // The folder below content/libraries names the library, so several files in it add to
            // the same one.
            const std::string library = split(file.substr(LIBRARIES_FOLDER.size() + 1), "/").front();
            Node& source = sources.emplace_back(library, parseXml(mJob.read(file), file)).second;
            if (!isLibrary(library)) {
                throw SourceError(source, fmt::format("a library's folder is named \"{}...\"", MAIN_LIBRARY));
            }
            mExpander.learnDefinitions(source);
            mLibraries.insert(library);
        }
        for (const auto& [library, source] : sources) {
            const Node expanded = mExpander.expand(source).at(0);
            for (const Node& element : expanded.children) {
                // The template read first is kept, and the second only causes a warning. Inside a
                // layout the same clash is an error.
                if (!mShared.addTemplate(library, element)) {
                    mJob.warn(SourceError(element, "there is a template of this name already").what());
                }
            }
        }
    }

    void writeLibraries() {
        for (const std::string& library : mLibraries) {
            // Must come before needsOf, as the needs are noted while compiling.
            std::vector<Node> templates = mShared.compileTemplates(library);
            const std::set<std::string> imports = mShared.needsOf(library);
            // Refused are the atlas of a layout, any import by the main library, and two libraries
            // that need each other. Such a pair shows up at the latest when the second is
            // compiled, as the needs of the first are known by then.
            for (const std::string& other : imports) {
                // A circle of imports never finishes loading.
                if (!isLibrary(other) || library == MAIN_LIBRARY || mShared.needsOf(other).contains(library)) {
                    mErrors.insert(fmt::format("{} may not use templates or pictures of {}", library, other));
                }
            }
            const Node section = librarySection(mAtlases.contains(library) ? library : "", imports, templates);
            mJob.write(Destination::ARCHIVE, fmt::format("UI/shared/{}.xml", library),
                       toXml({"layout", {}, {section}}));
        }
    }

    void writeLayouts(const std::string& file) {
        Node source = parseXml(mJob.read(file), file);
        // Works on a copy, so that definitions made in one layout file don't reach the next.
        Expander expander = mExpander;
        expander.learnDefinitions(source);
        for (const Orientation orientation : {Orientation::LANDSCAPE, Orientation::PORTRAIT}) {
            Node expanded{.tag = "source", .children = expander.expand(source, orientation)};
            std::vector<Node> layouts = expanded.extract("layout");
            // Without a layout for portrait there is just no "MOB" file; without one for landscape
            // the source is wrong.
            if (layouts.empty() && orientation == Orientation::LANDSCAPE) {
                throw SourceError(source, "this is no <layout>, nor something that is defined as one");
            }
            for (Node& layout : layouts) {
                // take removes both attributes, which compileProperties would otherwise report as
                // unknown. Without them, shop.xml becomes UI/shared/shop.xml and
                // UI/shared/shopMOB.xml. Several layouts in one source need different names, or
                // they write to the same path.
                const std::string folder = layout.take("folder").value_or("shared");
                const std::string name = layout.take("file").value_or(std::filesystem::path(file).stem());
                const char* variant = orientation == Orientation::PORTRAIT ? "MOB" : "";
                mJob.write(Destination::ARCHIVE, fmt::format("UI/{}/{}{}.xml", folder, name, variant),
                           toXml(compileLayout(std::move(layout))));
            }
        }
    }

    // Adds all templates of the layout before compiling any, so they can use each other in any
    // order. Then come the templates, the data, and last the needs that both have left.
    Node compileLayout(Node data) {
        ElementCompiler compiler(mPalette, mAssets, mErrors, &mShared);
        for (const Node& section : data.extract("templates")) {
            for (const Node& element : section.children) {
                if (!compiler.addTemplate("", element)) {
                    throw SourceError(element, "there is a template of this name already");
                }
            }
        }
        // Names libraries or atlases that the compiler can't find out from the elements. It is
        // taken off before the data's properties are checked.
        const auto uses = words(data.take("uses").value_or(""));
        std::vector<Node> templates = compiler.compileTemplates("");
        data.tag = "data";
        compiler.compileData(data);

        std::set<std::string> needs = compiler.needsOf("");
        needs.insert(uses.begin(), uses.end());
        std::set<std::string> imports = {MAIN_LIBRARY};
        std::string atlas;
        // Libraries are asked for first, because a library's atlas has the same name and must not
        // count as the layout's own. The needs "City" and "LibraryShop" give the atlas City and
        // the imports Library and LibraryShop; a further atlas "Map" would throw.
        for (const std::string& need : needs) {
            if (mLibraries.contains(need)) {
                imports.insert(need);
            } else if (!mAtlases.contains(need)) {
                throw SourceError(data, fmt::format("there is no library or atlas {}", need));
            } else if (!atlas.empty()) {
                throw SourceError(data, fmt::format("a layout has one atlas of its own, not {} and {}", atlas, need));
            } else {
                atlas = need;
            }
        }
        return {"layout", {}, {librarySection(atlas, imports, std::move(templates)), std::move(data)}};
    }

    JobContext& mJob;
    Palette mPalette;
    Assets mAssets;
    std::set<std::string> mErrors;
    std::set<std::string> mAtlases;
    std::set<std::string> mLibraries;
    Expander mExpander;
    // Holds references to the palette, assets and errors above, so it is declared after them and
    // destroyed before them.
    ElementCompiler mShared;
};

} // namespace

// readAssets reads what the atlas jobs and the languages job produce, so both must be done first.
void planLayouts(Plan& plan) {
    plan.add({.name = "layouts",
              .inputs = {LIBRARIES_FOLDER, LAYOUTS_FOLDER, PALETTE_FILE, "tools/content/markup"},
              .needs = {"atlases/", LANGUAGES_JOB},
              .run = [](JobContext& job) { LayoutBuild(job).run(); }});
}

} // namespace content
