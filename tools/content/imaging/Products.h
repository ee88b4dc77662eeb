#pragma once

#include "content/build/Job.h"
#include "content/imaging/Atlas.h"
#include "content/imaging/ContactSheet.h"

#include <string_view>
#include <vector>

namespace content {

/// Hands a sprite to the job that packs the atlas `group`.
void writeSprite(JobContext& job, std::string_view group, const Sprite& sprite);
/// The sprites that the needed jobs wrote for `group`, sorted by name.
std::vector<Sprite> readSprites(const JobContext& job, std::string_view group);

/// Writes a PNG into the archive, whatever `path` ends in.
void writePicture(JobContext& job, std::string_view path, const Image& image);
void writeAtlas(JobContext& job, std::string_view sheetPath, std::string_view descriptionPath,
                const std::vector<Sprite>& sprites, const AtlasOptions& options = {});
/// Writes "sheets/<name>.png".
void writeContactSheet(JobContext& job, std::string_view name, const std::vector<Sprite>& sprites,
                       const ContactSheetOptions& options = {});

} // namespace content
