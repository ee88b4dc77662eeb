/*
 * Renders cities and factories as they stand on the map, packs them into atlases and checks where
 * the factories smoke. Cities are drawn and packed in one job. Factories are drawn by separate
 * jobs, which leave sprites and measured smoke points behind; packFactories and checkSmoke gather
 * these and therefore need all factory jobs to be done.
 */
#include "content/imaging/Products.h"
#include "content/kit/Renderer.h"
#include "content/world/Ground.h"
#include "content/world/ModelJobs.h"
#include "content/world/WorldArt.h"

#include <fmt/format.h>

namespace content::world {
namespace {

// Indexed by level. packFactories recognises the sizes by these same endings, so a sprite's name
// must not get anything after them.
constexpr std::array FACTORY_SIZES = {"", "_02", "_03"};
constexpr glm::vec2 MEGACITY_PIVOT = {0.6f, 0.75f};
const std::string SMOKE_TABLE = "content/tables/factory_smoke.json";

/// Adds empty margins until the middle of the picture lies at `pivot`, given as shares of its size.
Image withPivot(const Image& centred, glm::vec2 pivot) {
    const Area visible = centred.visibleArea();
    const glm::vec2 middle = glm::vec2(centred.width(), centred.height()) / 2.0f;
    const glm::vec2 before = middle - glm::vec2(visible.x, visible.y);
    const glm::vec2 after = glm::vec2(visible.width, visible.height) - before;
    // The smallest size with room on both sides of the pivot, which must lie strictly between 0
    // and 1. With 100 pixels before the middle, 80 after it and a pivot of 0.6, the sides ask for
    // 167 and 200; 200 wins, puts the middle at 120 and so adds a margin of 20 in front.
    const glm::vec2 size = glm::ceil(glm::max(before / pivot, after / (1.0f - pivot)));
    const glm::ivec2 corner = glm::round(middle - size * pivot);
    return centred.cropped({corner.x, corner.y, int(size.x), int(size.y)});
}

void drawCities(JobContext& job, const kit::Library& library) {
    std::vector<Sprite> sprites;
    for (const std::string& name : library.names("city"))
        sprites.push_back({name, kit::renderCentred(asOnMap(library.build(name)))});
    sprites.push_back(
        {"megacity01", withPivot(kit::renderCentred(asOnMap(library.build("megacity01"))), MEGACITY_PIVOT)});
    for (const Sprite& sprite : sprites)
        writeSprite(job, "cities", sprite);
    writeAtlas(job, "region/shared/cities.atf", "region/shared/cities.xml", sprites, {.trim = true});
    writeContactSheet(job, "cities", cropped(sprites),
                      {.cellWidth = 400, .cellHeight = 330, .columns = 5, .ground = SHEET_MEADOW});
}

std::string smokePoints(const kit::Model& model) {
    std::vector<std::string> points;
    for (const glm::vec3& mouth : model.smoke) {
        // Pixels count downwards but the table counts upwards, hence the changed sign: a mouth
        // seen at 12.4, -40.3 is written as 12, 40.
        const glm::ivec2 pixel = glm::round(kit::Camera().projection() * mouth);
        points.push_back(fmt::format(R"({{"position": [{}, {}], "size": 0}})", pixel.x, -pixel.y));
    }
    return fmt::format("[{}]", fmt::join(points, ", "));
}

/// Renders each "Fac<type>" in its three sizes. Type 000 is the villages and building sites, which don't grow.
void drawFactories(JobContext& job, const kit::Library& library) {
    for (const std::string& name : library.names("Fac")) {
        // "Fac012" becomes 12, the key in the smoke table. A name without digits after "Fac" makes
        // stoi throw.
        const int type = std::stoi(name.substr(3));
        std::vector<std::string> smoke;
        for (size_t level = 0; level < (type > 0 ? FACTORY_SIZES.size() : 1); ++level) {
            const kit::Model model = asOnMap(library.build(name, {{"level", level}}));
            writeSprite(job, "factories", {name + FACTORY_SIZES[level], kit::renderCentred(model)});
            // Levels without chimneys are left out, and a type with none at any level writes no
            // part at all.
            if (!model.smoke.empty())
                smoke.push_back(fmt::format(R"("{}": {})", level, smokePoints(model)));
        }
        if (!smoke.empty())
            job.write(Destination::PART, "smoke/" + name,
                      fmt::format(R"(  "{}": {{{}}})", type, fmt::join(smoke, ", ")));
    }
}

void packFactories(JobContext& job) {
    const std::vector<Sprite> sprites = readSprites(job, "factories");
    writeAtlas(job, "region/shared/factories.atf", "region/shared/factories.xml", sprites, {.trim = true});
    std::array<std::vector<Sprite>, 2> smallAndLarge;
    // The sheets skip the middle size. The inner test gives 1 for the largest size and 0 for the
    // rest, so type 000 lands among the small ones.
    for (const Sprite& sprite : cropped(sprites))
        if (!sprite.name.ends_with(FACTORY_SIZES[1]))
            smallAndLarge[sprite.name.ends_with(FACTORY_SIZES[2])].push_back(sprite);
    const ContactSheetOptions layout = {.cellWidth = 220, .cellHeight = 150, .columns = 8, .ground = SHEET_MEADOW};
    writeContactSheet(job, "factories-small", smallAndLarge[0], layout);
    writeContactSheet(job, "factories-large", smallAndLarge[1], layout);
}

/// The game's table of smoke points is compiled in, so it cannot be a product; it is compared with the chimneys
/// instead.
void checkSmoke(JobContext& job) {
    // The prefix has to match the one under which drawFactories writes its parts.
    checkMeasuredTable(job, "smoke/", "factory_smoke.json", SMOKE_TABLE);
}

} // namespace

void planSettlements(Plan& plan) {
    addModelJob(plan, {.name = "world/cities"}, {"cities.model"}, drawCities);
    addJobPerFile(plan, "world/factories", "factories", drawFactories);
    plan.add({.name = "world/factories-atlas", .needs = {"world/factories/"}, .run = packFactories});
    // The table is an input because the outcome depends on its contents as well as on the models.
    plan.add(
        {.name = "world/factories-smoke", .inputs = {SMOKE_TABLE}, .needs = {"world/factories/"}, .run = checkSmoke});
}

} // namespace content::world
