/*
 * Renders the avatar and crest drawings and turns them into atlases, contact sheets and worker
 * portraits. Source files are read and resolved while planning; the jobs carry the finished SVG
 * texts, render them when run and pass the sprites to a writing function. Those functions sort the
 * sprites by their names, so the names in the drawings are part of the contract. The atlas and the
 * portraits of one gender are separate jobs that render the same drawings.
 */
#include "content/identity/Identity.h"

#include "base/Text.h"
#include "content/imaging/Products.h"
#include "content/imaging/Svg.h"
#include "content/pictures/PictureSources.h"

#include <fmt/format.h>

#include <array>
#include <map>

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
    // The shared file and the palette are needed to resolve the drawings, so they are read here
    // and not when the job runs.
    PictureSources sources(Palette(palette), parseXml(plan.read(sharedFile), sharedFile));
    sources.add(file, parseXml(plan.read(file), file));
    std::vector<PictureDocument> documents = sources.documents(file);

    Job job{.name = std::move(name)};
    // The job lists no input files. What it depends on goes into its parameters instead: the name
    // and the finished SVG of every picture, with palette and shared parts already worked in.
    for (const PictureDocument& document : documents) {
        job.parameters += document.name + document.svg;
    }
    // Moves the documents into the job, so the parameters must have been gathered before this.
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
        // The type is the two characters that follow the prefix and two more: "avatar_f_03_1"
        // would give "03". Other sprites, such as "body_euro", are filed under their whole name.
        byType[sprite.name.starts_with(PREFIX) ? sprite.name.substr(PREFIX.size() + 2, 2) : sprite.name].push_back(
            &sprite);
    }
    std::vector<Sprite> figures;
    for (const auto& [type, items] : byType) {
        // Bodies get no figure of their own, as they are what the items are put on.
        for (const Sprite* item : type.starts_with("body") ? std::vector<const Sprite*>() : items) {
            // Throws when the drawings lack this body or, below, a sprite for one of the layers.
            Image figure = byType.at("body_euro").front()->image;
            // Layers are drawn in this order, later ones over earlier ones. The layer of the
            // item's own type shows the item, the others the first sprite of their type.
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
                // Reads the digits after the prefix and shifts the count by one: "128/Crest_0"
                // becomes "BG1". A name without a number there throws. Sprites that match no
                // prefix are left out of the cards' library.
                const int number = std::stoi(sprite.name.substr(prefix.size())) + 1;
                renamed.push_back({fmt::format(fmt::runtime(name), number), sprite.image});
            }
        }
    }
    writeAtlas(job, "emblem/EmblemBig.atf", "emblem/EmblemBig.xml", renamed);
    // The editor's library keeps the drawings' own names and takes all sprites, renamed or not.
    writeLibraryAtlas(job, "LibraryCrests", sprites, false);
    writeContactSheet(job, "crests", renamed, {.columns = 12, .ground = Pixel::opaque(0x2A6378)});
}

/// The worker portraits that the worker tables name.
constexpr int WORKER_PORTRAITS[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,
                                    17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32,
                                    33, 34, 35, 36, 37, 38, 39, 40, 41, 43, 44, 45, 46, 47, 48, 49,
                                    50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 81};
/// The skin of each face, by its number, as the avatar drawings give it.
constexpr std::array<const char*, 9> FACE_TONES[] = {
    {"euro", "asia", "dark", "euro", "euro", "euro", "dark", "arab", "euro"},
    {"euro", "asia", "dark", "euro", "euro", "dark", "euro", "arab", "arab"},
};
constexpr std::uint32_t WORKER_GROUNDS[] = {0xDCE8F0, 0xF2E3C6, 0xDDEBD5, 0xF0DAD5,
                                            0xE4DDF0, 0xD5ECEA, 0xF3EDC4, 0xE6E1D8};

/// As the workers' names go: women and men take turns, and from portrait 43 on the other way round.
bool isWomanWorker(int portrait) {
    // So 41 is a woman, 43 a man and 44 a woman.
    return portrait <= 41 ? portrait % 2 == 1 : portrait % 2 == 0 && portrait != 81;
}

/// Workers are dressed avatars: each portrait takes its own face, hair or hat, clothes and extras, so that no two look
/// alike, on a ground of its own.
void writeWorkers(JobContext& job, const std::vector<Sprite>& sprites, int gender) {
    // Both maps point into `sprites`, which must stay unchanged while they are in use.
    std::map<std::string, std::vector<const Sprite*>> byType;
    std::map<std::string, const Sprite*> bodies;
    constexpr std::string_view PREFIX = "avatar_";
    for (const Sprite& sprite : sprites) {
        if (sprite.name.starts_with(PREFIX))
            byType[sprite.name.substr(PREFIX.size() + 2, 2)].push_back(&sprite);
        else if (sprite.name.starts_with("body_"))
            bodies[sprite.name.substr(5)] = &sprite;
    }
    // Wraps round when there are fewer drawings than the index asks for, and gives null when the
    // type has none. The index must not be negative, as the remainder is taken unsigned.
    const auto pick = [&](const char* type, int index) -> const Sprite* {
        const auto found = byType.find(type);
        return found == byType.end() || found->second.empty() ? nullptr : found->second[index % found->second.size()];
    };
    // The index counts through the portraits of both genders, also those skipped here, so a
    // portrait's looks depend on its place in the table: inserting one in the middle changes those
    // after it.
    for (int index = 0; index < std::ssize(WORKER_PORTRAITS); ++index) {
        if (isWomanWorker(WORKER_PORTRAITS[index]) != (gender == 1))
            continue;
        // As 5 and 9 share no factor, nine indexes in a row give nine different faces: 3, 8, 4, 0,
        // 5, 1, 6, 2, 7.
        const int face = (index * 5 + 3) % 9;
        // The face number picks the skin here and the drawing of type "00" below, so those
        // drawings must come in the order of FACE_TONES, or head and body differ in colour.
        const Sprite* body = bodies.at(FACE_TONES[gender][face]);
        Image portrait(body->image.width(), body->image.height(),
                       Pixel::opaque(WORKER_GROUNDS[index % std::size(WORKER_GROUNDS)]));
        portrait.draw(body->image, 0, 0);
        // Drawn from first to last; -1 leaves a layer out. Index 9 gets "11" (9 % 3 is 0) and "04"
        // (9 % 4 is 1) but no "09" (9 % 5 is 4). Halving the choice below suits genders that take
        // turns: for "03", indexes 0, 2 and 4 give 1, 15 and 29, halved to 0, 7 and 14.
        const std::pair<const char*, int> layers[] = {{"00", face},
                                                      {"03", index * 7 + 1},
                                                      {"06", index * 3 + 2},
                                                      {"11", index % 3 == 0 ? index : -1},
                                                      {"04", index % 4 == 1 ? index : -1},
                                                      {"09", index % 5 == 2 ? index : -1}};
        for (const auto& [type, choice] : layers) {
            if (choice < 0)
                continue;
            // The face is chosen by its number, the rest among the drawings of that type.
            const Sprite* layer = std::string_view(type) == "00" ? pick(type, choice) : pick(type, choice / 2);
            // A type without drawings is simply left off the portrait.
            if (layer)
                portrait.draw(layer->image, 0, 0);
        }
        writePicture(job, fmt::format("workers/{}.png", WORKER_PORTRAITS[index]), portrait);
    }
}

} // namespace

void planAvatars(Plan& plan) {
    const std::string palette = plan.read(PALETTE_FILE) + plan.read(AVATAR_PALETTE);
    for (const std::string gender : {"Female", "Male"}) {
        const std::string library = "LibraryAvatar" + gender;
        // Copies the library's name, as the job runs after this loop has ended.
        const auto write = [library](JobContext& job, const std::vector<Sprite>& sprites) {
            writeLibraryAtlas(job, library, sprites, true);
            writeContactSheet(job, library, modelledItems(sprites), {.cellWidth = 150, .cellHeight = 150});
        };
        const std::string file = fmt::format("content/avatars/{}.svg", toLowerAscii(gender));
        plan.add(drawingJob(plan, "atlases/" + library, palette, AVATAR_PARTS, file, write));
        // This number is the row of FACE_TONES, and 1 selects the women's portraits.
        const int figure = gender == "Male" ? 0 : 1;
        plan.add(drawingJob(
            plan, "workers/" + library, palette, AVATAR_PARTS, file,
            [figure](JobContext& job, const std::vector<Sprite>& sprites) { writeWorkers(job, sprites, figure); }));
    }
}

void planCrests(Plan& plan) {
    // One job writes both crest libraries, so the drawings are rendered once for the two.
    plan.add(drawingJob(plan, "atlases/LibraryCrests", plan.read(PALETTE_FILE), "content/pictures/shared.svg",
                        CREST_DRAWINGS, writeCrests));
}

} // namespace content
