#pragma once

#include "content/build/Job.h"
#include "content/imaging/Image.h"
#include "content/kit/Library.h"

#include <functional>
#include <string>
#include <vector>

namespace content::world {

/// The ground of contact sheets that show things of the map.
inline constexpr Pixel SHEET_MEADOW = Pixel::opaque(0x87A852);

using ModelWork = std::function<void(JobContext& job, const kit::Library& library)>;

/// Adds a job that works with the shared parts and with `sources`, which are files or folders of `content/models`.
void addModelJob(Plan& plan, Job job, const std::vector<std::string>& sources, ModelWork work);

/// Adds a job "<family>/<file's name>" for each description in a folder of `content/models`, so that editing one
/// renders only its own models.
void addJobPerFile(Plan& plan, const std::string& family, const std::string& folder, const ModelWork& work);

/// Adds a job that draws without a description.
void addDrawingJob(Plan& plan, const std::string& name, std::function<void(JobContext&)> work);

/// The default of a parameter of an assembly, by which a description tells the build about itself; else `fallback`.
double declared(const kit::Library& library, std::string_view assembly, std::string_view parameter, double fallback);

/// Turns a building so that the map's camera sees its sunlit front and its shaded east side.
kit::Model asOnMap(const kit::Model& model);
kit::Model posed(const kit::Model& model, float heading);

/// Joins the rows that the jobs of a family left under `parts` (a folder of part products) into a table, writes it as
/// the sheet `sheet`, and warns when it no longer matches `kept`, the copy in `content/tables` that the game reads.
void checkMeasuredTable(JobContext& job, const std::string& parts, const std::string& sheet, const std::string& kept);

/// The sprites without their empty margins, for a contact sheet.
std::vector<Sprite> cropped(std::vector<Sprite> sprites);

} // namespace content::world
