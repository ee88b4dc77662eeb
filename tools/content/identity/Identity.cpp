#include "content/identity/Identity.h"

#include "base/Text.h"
#include "content/imaging/Products.h"
#include "content/imaging/Svg.h"
#include "content/pictures/PictureSources.h"

#include <fmt/format.h>

namespace content {

namespace {

constexpr const char* AVATAR_PALETTE = "content/avatars/palette.tsv";
constexpr const char* AVATAR_PARTS = "content/avatars/parts.svg";
constexpr const char* CREST_DRAWINGS = "content/crests/crests.svg";

/// How the editor's pictures, numbered from 0, are called in the cards' library, which numbers them from 1.
constexpr std::pair<std::string_view, std::string_view> CREST_LAYERS[] = {
    {"128/Crest_", "BG{}"},
    {"128/Outline_", "BG{}_BORDER"},
    {"128/Pattern_", "pattern{}"},
    {"128/Symbol_", "icon{}"},
};

/// A job that draws the pictures of one source file and hands them to `write`.
Job drawingJob(const Plan& plan, std::string name, const std::string& palette, const std::string& sharedFile,
               const std::string& file, std::function<void(JobContext&, const std::vector<Sprite>&)> write) {
    PictureSources sources(Palette(palette), parseXml(plan.read(sharedFile), sharedFile));
    sources.add(file, parseXml(plan.read(file), file));
    std::vector<PictureDocument> documents = sources.documents(file);

    Job job{.name = std::move(name)};
    for (const PictureDocument& document : documents) {
        job.parameters += document.name + document.svg;
    }
    job.run = [documents = std::move(documents), write = std::move(write)](JobContext& context) {
        std::vector<Sprite> sprites;
        for (const PictureDocument& document : documents) {
            sprites.push_back({document.name, renderSvg(document.svg)});
        }
        write(context, sprites);
    };
    return job;
}

void writeLibraryAtlas(JobContext& job, const std::string& library, const std::vector<Sprite>& sprites, bool trim) {
    writeAtlas(job, fmt::format("UI/shared/assets/{}.atf", library),
               fmt::format("UI/shared/assets/{}Atlas.xml", library), sprites, {.trim = trim, .border = 2});
}

/// Every item on a dressed figure, as a layer can be judged only with those round it.
std::vector<Sprite> modelledItems(const std::vector<Sprite>& sprites) {
    constexpr std::string_view PREFIX = "avatar_";
    std::map<std::string, std::vector<const Sprite*>> byType;
    for (const Sprite& sprite : sprites) {
        byType[sprite.name.starts_with(PREFIX) ? sprite.name.substr(PREFIX.size() + 2, 2) : sprite.name].push_back(
            &sprite);
    }
    std::vector<Sprite> figures;
    for (const auto& [type, items] : byType) {
        for (const Sprite* item : type.starts_with("body") ? std::vector<const Sprite*>() : items) {
            Image figure = byType.at("body_euro").front()->image;
            for (const char* layer : {"00", "03", "06", "11", "04", "09"}) {
                figure.draw((layer == type ? item : byType.at(layer).front())->image, 0, 0);
            }
            figures.push_back({item->name.substr(PREFIX.size()), std::move(figure)});
        }
    }
    return figures;
}

void writeCrests(JobContext& job, const std::vector<Sprite>& sprites) {
    std::vector<Sprite> renamed;
    for (const Sprite& sprite : sprites) {
        for (const auto& [prefix, name] : CREST_LAYERS) {
            if (sprite.name.starts_with(prefix)) {
                const int number = std::stoi(sprite.name.substr(prefix.size())) + 1;
                renamed.push_back({fmt::format(fmt::runtime(name), number), sprite.image});
            }
        }
    }
    writeAtlas(job, "emblem/EmblemBig.atf", "emblem/EmblemBig.xml", renamed);
    writeLibraryAtlas(job, "LibraryCrests", sprites, false);
    writeContactSheet(job, "crests", renamed, {.columns = 12, .ground = Pixel::opaque(0x2A6378)});
}

} // namespace

void planAvatars(Plan& plan) {
    const std::string palette = plan.read(PALETTE_FILE) + plan.read(AVATAR_PALETTE);
    for (const std::string gender : {"Female", "Male"}) {
        const std::string library = "LibraryAvatar" + gender;
        const auto write = [library](JobContext& job, const std::vector<Sprite>& sprites) {
            writeLibraryAtlas(job, library, sprites, true);
            writeContactSheet(job, library, modelledItems(sprites), {.cellWidth = 150, .cellHeight = 150});
        };
        const std::string file = fmt::format("content/avatars/{}.svg", toLowerAscii(gender));
        plan.add(drawingJob(plan, "atlases/" + library, palette, AVATAR_PARTS, file, write));
    }
}

void planCrests(Plan& plan) {
    plan.add(drawingJob(plan, "atlases/LibraryCrests", plan.read(PALETTE_FILE), "content/pictures/shared.svg",
                        CREST_DRAWINGS, writeCrests));
}

} // namespace content
