/*
 * Draws the wide backdrops and the title pictures, in which models stand under a painted sky, and
 * the blueprint paper of the research pages. The scenes go through underSky, which lays a
 * rendering over summerSky; each picture is then written as a product and as a sprite in the group
 * "backgrounds" or "titles". writeSceneSheets reads these groups back, so it has to run after the
 * drawing jobs, which planScenes arranges through their common name prefix.
 */
#include "content/imaging/Products.h"
#include "content/kit/Noise.h"
#include "content/kit/Renderer.h"
#include "content/world/Ground.h"
#include "content/world/ModelJobs.h"
#include "content/world/WorldArt.h"

#include <fmt/format.h>

namespace content::world {
namespace {

// Frames count pixels from the model's origin with y growing downwards, so this one runs from -800
// to 800 and from -600 to 600. PORTRAIT_PART counts from the picture's own corner instead.
constexpr Area BACKGROUND = {-800, -600, 1600, 1200};
/// The middle of a background, which is all that a portrait screen shows.
constexpr Area PORTRAIT_PART = {400, 0, 800, 1200};
constexpr Area TITLE = {-320, -140, 640, 200};
constexpr Area PASSENGER_TITLE = {-320, -100, 640, 128};
constexpr int PASSENGER_ERAS = 3;
// Negative, so the fade already begins 300 to the south of the origin.
constexpr float VALLEY_HAZE = -300;

/// A view of the valley; `train` chooses what crosses its viaduct.
struct Vista {
    const char* landscape;
    const char* portrait;
    double train;
};

constexpr std::array<Vista, 3> VISTAS = {{
    {"ImgBackgroundTutorial", "ImgBackgroundTutorialMOB", 0},
    {"ImgBackgroundGlobal", "ImgBackgroundGlobalMOB", 1},
    {"ImgBackgroundLoading", "ImgBackgroundLoading00MOB", 2},
}};

Image summerSky(glm::ivec2 size, float horizon) {
    return paintPicture(size, [&](glm::vec2 at) {
        const float lowness = std::min(at.y / (horizon * float(size.y)), 1.0f);
        const glm::vec3 clear =
            glm::mix(glm::vec3(0.33f, 0.60f, 0.84f), glm::vec3(0.93f, 0.92f, 0.86f), lowness * lowness);
        // The divisor falls from 90 at the top to 65 at the horizon, which makes the clouds
        // flatter the lower they hang.
        const float cloud = kit::fractal(glm::vec2(at.x / 260, at.y / (90 - 25 * lowness)), 5, 4);
        return glm::vec4(glm::mix(clear, glm::vec3(1, 0.99f, 0.96f), 0.85f * glm::smoothstep(0.12f, 0.55f, cloud)), 1);
    });
}

// The horizon isn't derived from the shot, so whoever changes the camera or the frame has to match
// it by hand.
Image underSky(const kit::Model& model, const kit::Shot& shot, Area frame, float horizon) {
    Image picture = summerSky({frame.width, frame.height}, horizon);
    picture.draw(kit::render(model, shot, frame), 0, 0);
    return picture;
}

/// `hazeFrom` is the distance to the north at which things begin to fade.
kit::Shot lowShot(float scale, float hazeFrom = 40) {
    return {.camera = {.elevation = 15, .scale = scale, .stretch = 1},
            .sun = {-0.58f, -0.5f, 0.64f},
            .supersampling = 2,
            .haze = {hazeFrom, 1150}};
}

void drawVista(JobContext& job, const kit::Library& library, const Vista& vista) {
    const Image picture =
        underSky(library.build("vista", {{"train", vista.train}}), lowShot(2, VALLEY_HAZE), BACKGROUND, 0.4f);
    writePicture(job, fmt::format("images/{}.atf", vista.landscape), picture);
    writePicture(job, fmt::format("images/{}.atf", vista.portrait), picture.cropped(PORTRAIT_PART));
    writeSprite(job, "backgrounds", {vista.landscape, picture});
}

/// Drawing paper for the research pages: dark and calm, since a tree of cards lies on it.
Image blueprint(const kit::Library& library) {
    // A shadow would have edges of its own, and the outline test below would trace them along with
    // the engine.
    const kit::Shot sideView = {.camera = {.elevation = 1, .scale = 17, .stretch = 1},
                                .supersampling = 2,
                                .groundLevel = -1,
                                .shadowStrength = 0};
    const Image engine =
        kit::renderFitted(library.build("engine120400"), sideView, {BACKGROUND.width, BACKGROUND.height}, 60);
    // Clamped, since the outline test looks two pixels to the right and down: from column 1599 it
    // asks for 1601.
    const auto toneAt = [&](glm::ivec2 at) {
        const Pixel pixel = engine.at(std::min(at.x, engine.width() - 1), std::min(at.y, engine.height() - 1));
        return glm::vec4(pixel.r, pixel.g, pixel.b, pixel.a) / 255.0f;
    };
    return paintPicture({BACKGROUND.width, BACKGROUND.height}, [&](glm::vec2 at) {
        const glm::ivec2 pixel = at;
        const float outline = glm::distance(toneAt(pixel), toneAt(pixel + glm::ivec2(2, 0))) +
                              glm::distance(toneAt(pixel), toneAt(pixel + glm::ivec2(0, 2)));
        const auto onGrid = [&](int pitch) { return pixel.x % pitch < 2 || pixel.y % pitch < 2 ? 0.022f : 0.0f; };
        // Every fifth line of the fine grid falls on the coarse one and gets twice the ink, 0.044.
        // Grid and outline together reach at most 0.154, which keeps the paper dark.
        const float ink = onGrid(40) + onGrid(200) + 0.11f * glm::smoothstep(0.05f, 0.3f, outline);
        const float glow = 1 - 0.6f * glm::length(at / glm::vec2(BACKGROUND.width, BACKGROUND.height) - 0.5f);
        return glm::vec4(glm::mix(glm::vec3(0.12f, 0.31f, 0.40f) * glow, glm::vec3(0.8f, 0.93f, 1), ink), 1);
    });
}

void drawResearchPaper(JobContext& job, const kit::Library& library) {
    const Image paper = blueprint(library);
    writePicture(job, "images/ImgBackgroundResearch.atf", paper);
    writePicture(job, "images/ImgBackgroundResearchMOB.atf", paper.cropped(PORTRAIT_PART));
    writePicture(job, "techtree/techtreeVBG.atf", paper.cropped(PORTRAIT_PART));
    writeSprite(job, "backgrounds", {"ImgBackgroundResearch", paper});
}

// A scale of 1.28 spreads 1024 pixels over 800 units, the same stretch that the vistas show with
// 1600 pixels at a scale of 2.
void drawShowground(JobContext& job, const kit::Library& library) {
    const Image picture =
        underSky(library.build("showground"), lowShot(1.28f, VALLEY_HAZE), {-512, -384, 1024, 768}, 0.4f);
    writePicture(job, "images/ImgBackgroundTrainBuy-1024.png", picture);
    writeSprite(job, "backgrounds", {"ImgBackgroundTrainBuy-1024", picture});
}

void writeTitle(JobContext& job, const std::string& name, const Image& picture) {
    writePicture(job, fmt::format("images/{}.atf", name), picture);
    writeSprite(job, "titles", {name, picture});
}

void drawCityTitles(JobContext& job, const kit::Library& library) {
    constexpr std::string_view CITY = "city";
    constexpr float CLOSEST = 1.5f;
    const kit::Model countryside = library.build("countryside");
    for (const std::string& city : library.names(CITY)) {
        const kit::Model town = asOnMap(library.build(city));
        // Tall towns are seen from farther away, to keep their towers in the picture; the countryside stays as it is.
        const float top = float(-kit::bodyExtent(town, lowShot(1).camera).y);
        // The 140 pixels above the origin, less a gap of 6, leave 134 for the town. A top of 200
        // at scale 1 gives 0.67; a low town with a top of 50 would get 2.68 and is held at 1.5.
        const float scale = std::min(float(-TITLE.y - 6) / top, CLOSEST);
        kit::Model model;
        // Rendering at `scale` cancels this factor, so the countryside has the same size in every
        // title.
        model.append(countryside, glm::mat3(1 / scale));
        model.append(town);
        const Image picture = underSky(model, lowShot(scale), TITLE, 0.3f);
        const std::string name = "ImgTitleCity" + city.substr(CITY.size());
        writeTitle(job, name, picture);
        writePicture(job, fmt::format("images/{}.png", name), picture);
    }
}

void drawOtherTitles(JobContext& job, const kit::Library& library) {
    writeTitle(job, "ImgTitleFactory00",
               underSky(library.build("industrialEstate", {{"level", 1}}), lowShot(1.6f), TITLE, 0.3f));
    for (int era = 0; era < PASSENGER_ERAS; ++era)
        writeTitle(job, fmt::format("ImgTitlePassenger{:02}-640x128", era + 1),
                   underSky(library.build("platformScene", {{"era", era}}), lowShot(2.6f), PASSENGER_TITLE, 0.5f));
}

void writeSceneSheets(JobContext& job) {
    writeContactSheet(job, "backgrounds", readSprites(job, "backgrounds"),
                      {.cellWidth = 640, .cellHeight = 480, .columns = 3});
    writeContactSheet(job, "titles", readSprites(job, "titles"),
                      {.cellWidth = TITLE.width, .cellHeight = TITLE.height, .columns = 3});
}

} // namespace

void planScenes(Plan& plan) {
    const std::vector<std::string> sources = {"scenes.model", "cities.model", "waggons.model", "engines", "factories"};
    const auto add = [&](const std::string& name, ModelWork work) {
        addModelJob(plan, {.name = "world/scenes/" + name}, sources, std::move(work));
    };
    add("cities", drawCityTitles);
    // The reference stays valid however late the job runs, because VISTAS lives as long as the
    // program.
    for (const Vista& vista : VISTAS)
        add(vista.landscape,
            [&vista](JobContext& job, const kit::Library& library) { drawVista(job, library, vista); });
    add("research", drawResearchPaper);
    add("showground", drawShowground);
    add("titles", drawOtherTitles);
    // The need is a name prefix that covers all jobs added above; the name of this job lies
    // outside it, so it doesn't wait for itself.
    plan.add({.name = "world/scene-sheets", .needs = {"world/scenes/"}, .run = writeSceneSheets});
}

} // namespace content::world
