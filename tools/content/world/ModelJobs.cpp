/*
 * Sets up the jobs that turn model descriptions into pictures, and holds small helpers for the
 * work they do. addModelJob is the core: it lists the description files once, declares them as
 * inputs and loads the same list into a fresh library when the job runs. addJobPerFile calls it
 * for each file of a folder, while addDrawingJob serves work that needs no library.
 */
#include "content/world/ModelJobs.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>

namespace content::world {
namespace {

const std::string MODELS = "content/models/";
const std::string KIT_CODE = "tools/content/kit";
constexpr float MAP_HEADING = -35;
constexpr std::string_view MODEL_ENDING = ".model";

} // namespace

void addModelJob(Plan& plan, Job job, const std::vector<std::string>& sources, ModelWork work) {
    // The palette comes first: constants may build on those of earlier files.
    std::vector<std::string> files = {MODELS + "palette.model"};
    std::ranges::copy(plan.files(MODELS + "parts", MODEL_ENDING), std::back_inserter(files));
    for (const std::string& source : sources) {
        if (source.ends_with(MODEL_ENDING))
            files.push_back(MODELS + source);
        else
            std::ranges::copy(plan.files(MODELS + source, MODEL_ENDING), std::back_inserter(files));
    }
    std::ranges::copy(files, std::back_inserter(job.inputs));
    // Nothing reads this path in the job; it is listed because the pictures depend on the drawing
    // code as well.
    job.inputs.push_back(KIT_CODE);
    // The job runs after this function has returned, so the lambda owns its file list and work.
    job.run = [files, work = std::move(work)](JobContext& context) {
        kit::Library library;
        for (const std::string& file : files)
            library.add(file, context.read(file));
        work(context, library);
    };
    plan.add(std::move(job));
}

void checkMeasuredTable(JobContext& job, const std::string& parts, const std::string& sheet, const std::string& kept) {
    std::vector<std::string> rows;
    for (const std::string& path : job.products(Destination::PART, parts))
        rows.push_back(job.readProduct(Destination::PART, path));
    // Rows "a" and "b" become "{\na,\nb\n}\n". The comparison below is exact, so the kept copy has
    // to match down to the last line break.
    const std::string table = fmt::format("{{\n{}\n}}\n", fmt::join(rows, ",\n"));
    job.write(Destination::SHEET, sheet, table);
    if (table != job.read(kept))
        job.warn(fmt::format("chimneys have moved: copy sheets/{} to {}", sheet, kept));
}

void addJobPerFile(Plan& plan, const std::string& family, const std::string& folder, const ModelWork& work) {
    // addModelJob puts MODELS in front again, so it is cut off here:
    // "content/models/props/x.model" is passed on as "props/x.model".
    for (const std::string& file : plan.files(MODELS + folder, MODEL_ENDING))
        addModelJob(plan, {.name = family + "/" + std::filesystem::path(file).stem().string()},
                    {file.substr(MODELS.size())}, work);
}

void addDrawingJob(Plan& plan, const std::string& name, std::function<void(JobContext&)> work) {
    plan.add({.name = name, .inputs = {KIT_CODE}, .run = std::move(work)});
}

double declared(const kit::Library& library, std::string_view assembly, std::string_view parameter, double fallback) {
    const kit::Statement* definition = library.find(assembly);
    // An unknown assembly and a missing parameter both end in the fallback.
    const kit::Statement::Argument* argument = definition ? definition->find(parameter) : nullptr;
    kit::Dice dice;
    return argument ? argument->values.at(0).evaluate(library.constants(), dice) : fallback;
}

kit::Model asOnMap(const kit::Model& model) {
    return posed(model, MAP_HEADING);
}

kit::Model posed(const kit::Model& model, float heading) {
    kit::Model placed;
    placed.append(model, kit::turned(heading));
    return placed;
}

std::vector<Sprite> cropped(std::vector<Sprite> sprites) {
    for (Sprite& sprite : sprites)
        sprite.image = sprite.image.cropped(sprite.image.visibleArea());
    return sprites;
}

} // namespace content::world
