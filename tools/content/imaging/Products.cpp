/*
 * Moves pictures between build jobs as PNG data. Sprites go out one by one under a folder for
 * their group, and a later job reads that folder back into named sprites, ready for packing.
 * Writing and reading must agree on the folder and the ending, so both take them from the same
 * helpers.
 */
#include "content/imaging/Products.h"

#include <fmt/format.h>

#include <algorithm>

namespace content {

namespace {

constexpr std::string_view PNG_ENDING = ".png";

std::string spriteFolder(std::string_view group) {
    return fmt::format("sprites/{}/", group);
}

} // namespace

void writeSprite(JobContext& job, std::string_view group, const Sprite& sprite) {
    job.write(Destination::PART, fmt::format("{}{}{}", spriteFolder(group), sprite.name, PNG_ENDING),
              sprite.image.toPng());
}

std::vector<Sprite> readSprites(const JobContext& job, std::string_view group) {
    const std::string folder = spriteFolder(group);
    std::vector<Sprite> sprites;
    for (const std::string& path : job.products(Destination::PART, folder)) {
        // The name is what remains between folder and ending: "sprites/ui/ok.png" loses 11
        // characters in front and 4 behind, leaving "ok".
        sprites.push_back({path.substr(folder.size(), path.size() - folder.size() - PNG_ENDING.size()),
                           Image::fromPng(job.readProduct(Destination::PART, path))});
    }
    // Sorting makes the result independent of the order in which the job lists its products.
    std::ranges::sort(sprites, {}, &Sprite::name);
    return sprites;
}

void writePicture(JobContext& job, std::string_view path, const Image& image) {
    job.write(Destination::ARCHIVE, path, image.toPng());
}

void writeAtlas(JobContext& job, std::string_view sheetPath, std::string_view descriptionPath,
                const std::vector<Sprite>& sprites, const AtlasOptions& options) {
    // Sheet and description must come from the same packing, since one describes the other.
    const Atlas atlas = packAtlas(sprites, options);
    writePicture(job, sheetPath, atlas.sheet);
    job.write(Destination::ARCHIVE, descriptionPath, atlas.description);
}

void writeContactSheet(JobContext& job, std::string_view name, const std::vector<Sprite>& sprites,
                       const ContactSheetOptions& options) {
    job.write(Destination::SHEET, fmt::format("{}{}", name, PNG_ENDING), makeContactSheet(sprites, options).toPng());
}

} // namespace content
