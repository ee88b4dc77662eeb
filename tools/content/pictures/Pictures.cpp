/*
 * Plans the jobs that render pictures and those that pack them into atlases. Planning reads and
 * expands the sources at once, but rendering waits until a job runs. The two halves meet only in
 * the job names: atlases are found by looking through the plan for names under the sprite prefix,
 * so the pictures must be planned before the atlases.
 */
#include "content/pictures/Pictures.h"

#include "base/Text.h"
#include "content/imaging/Products.h"
#include "content/imaging/Svg.h"
#include "content/pictures/PictureSources.h"

#include <fmt/format.h>

#include <set>

namespace content {

namespace {

constexpr std::string_view PICTURES_FOLDER = "content/pictures";
constexpr std::string_view SHARED_DRAWINGS = "content/pictures/shared.svg";
constexpr std::string_view SINGLE_FILES = "files";
constexpr std::string_view SVG_ENDING = ".svg";
constexpr std::string_view SPRITE_JOBS = "sprites/";

/// The plain documents are the job's only input, so a change to the palette or to a shared drawing reaches just the
/// pictures that use it.
Job pictureJob(const std::string& group, const std::string& name, std::vector<PictureDocument> documents) {
    const bool single = group == SINGLE_FILES;
    // The group stands right after the prefix, as in "sprites/icons/town/Bank", because
    // planAtlases reads it back from there.
    Job job{.name = single ? "pictures/" + name : fmt::format("{}{}/{}", SPRITE_JOBS, group, name)};
    for (const PictureDocument& document : documents) {
        job.parameters += document.name + document.svg;
    }
    // The job runs after planning, so it owns its documents. They are moved in only here, once the
    // parameters have been built from them.
    job.run = [group, single, documents = std::move(documents)](JobContext& context) {
        for (const PictureDocument& document : documents) {
            if (single) {
                writePicture(context, document.name, renderSvg(document.svg));
            } else {
                writeSprite(context, group, {document.name, renderSvg(document.svg)});
            }
        }
    };
    return job;
}

void packGroup(JobContext& job, const std::string& group) {
    const std::vector<Sprite> sprites = readSprites(job, group);
    writeAtlas(job, fmt::format("UI/shared/assets/{}.atf", group), fmt::format("UI/shared/assets/{}Atlas.xml", group),
               sprites, {.border = 2});

    std::map<std::string, std::vector<Sprite>> sheets;
    for (const Sprite& sprite : sprites) {
        const std::size_t slash = sprite.name.rfind('/');
        // In the group "icons", "town/houses/Bank" goes to the sheet "icons-town-houses", and a
        // sprite without a folder to "icons". Names ending in "-32" are in the atlas but on no
        // sheet.
        const std::string folder = slash == std::string::npos ? "" : "-" + sprite.name.substr(0, slash);
        if (!sprite.name.ends_with("-32")) {
            sheets[group + replaceAll(folder, "/", "-")].push_back(sprite);
        }
    }
    for (const auto& [name, members] : sheets) {
        // The interface's shapes are white, to be tinted where they are used.
        const Pixel ground = Pixel::opaque(name.ends_with("-Shapes") ? 0x173A4A : 0xF6F0E1);
        writeContactSheet(job, name, members, {.cellWidth = 112, .cellHeight = 80, .columns = 12, .ground = ground});
    }
}

} // namespace

void planPictures(Plan& plan) {
    PictureSources sources(Palette(plan.read(PALETTE_FILE)), parseXml(plan.read(SHARED_DRAWINGS), SHARED_DRAWINGS));
    std::map<std::string, std::string> groupOfSource;
    for (const std::string& group : plan.folders(PICTURES_FOLDER)) {
        const std::string folder = fmt::format("{}/{}/", PICTURES_FOLDER, group);
        for (const std::string& file : plan.files(folder, SVG_ENDING)) {
            const std::string name = file.substr(folder.size(), file.size() - folder.size() - SVG_ENDING.size());
            // Sources are stored by name without their group, so a second one of the same name
            // would replace the first.
            if (!groupOfSource.try_emplace(name, group).second) {
                throw std::runtime_error(fmt::format("{}: {} has that picture too", file, groupOfSource[name]));
            }
            sources.add(name, parseXml(plan.read(file), file));
        }
    }
    // Starts only when all sources are known, since an icon may draw a picture from a folder that
    // is read later.
    for (const auto& [name, group] : groupOfSource) {
        plan.add(pictureJob(group, name, sources.documents(name)));
    }
}

void planAtlases(Plan& plan) {
    std::set<std::string> groups;
    for (const Job& job : plan.jobs()) {
        if (job.name.starts_with(SPRITE_JOBS)) {
            groups.insert(split(job.name, "/")[1]);
        }
    }
    // The groups are gathered first, so that the list of jobs does not grow while it is being
    // walked.
    for (const std::string& group : groups) {
        plan.add({.name = "atlases/" + group,
                  .needs = {fmt::format("{}{}/", SPRITE_JOBS, group)},
                  .run = [group](JobContext& job) { packGroup(job, group); }});
    }
}

} // namespace content
