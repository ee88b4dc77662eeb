/*
 * Makes what moves above the map, the pictures for events, and the textures for water, smoke and
 * fog. Flyers and storms are models rendered with the shared IN_FLIGHT shot, and shadowOf derives
 * a separate shadow picture from a finished flyer. Clouds and effects need no model: paintPicture
 * calculates them pixel by pixel, mostly from noise. The three jobs don't depend on one another.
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

constexpr int WING_BEAT_FRAMES = 8;
constexpr int ROTOR_FRAMES = 4;
constexpr int STORM_FRAMES = 12;
// The sprite names of the signs spell out this size as "-96", so both have to change together.
constexpr int SIGN_SIDE = 96;

// The assembly to build and the sprite's name, to which drawSky adds "_shad" for the shadow.
constexpr std::array<std::pair<const char*, const char*>, 5> AIRCRAFT = {{
    {"balloon", "Airplane01/Balloon01"},
    {"biplane", "Airplane02/Airplane02"},
    {"airship", "Airplane03/zeppelin01"},
    {"airliner", "Airplane04/oldplane01"},
    {"jet", "Airplane06/jet01"},
}};

/// High above the ground nothing casts a shadow nearby; the game lays a picture of its own under each flyer.
const kit::Shot IN_FLIGHT = {.groundLevel = -1000, .shadowStrength = 0};

// The frame is a square round the origin, 144 pixels wide for a reach of 72. All frames of an
// animation share it, so the body doesn't jump between them; whatever lies beyond the reach is cut
// off.
Image renderFlyer(const kit::Model& model, int reach) {
    return kit::render(model, IN_FLIGHT, {-reach, -reach, 2 * reach, 2 * reach});
}

Image shadowOf(const Image& flyer) {
    constexpr int BLUR = 2;
    constexpr float OPACITY = 0.22f;
    return paintPicture({flyer.width(), flyer.height()}, [&](glm::vec2 at) {
        const Image around = flyer.cropped({int(at.x) - BLUR, int(at.y) - BLUR, 2 * BLUR + 1, 2 * BLUR + 1});
        float sum = 0;
        for (const Pixel& pixel : around.pixels())
            sum += float(pixel.a) / 255;
        // The opacity follows the mean alpha of 5 by 5 pixels, which softens the edge: amid solid
        // pixels it is 0.22, and with 10 of the 25 solid it is 0.088. The flyer's colours play no
        // part.
        return glm::vec4(0.04f, 0.09f, 0.14f, OPACITY * sum / float(around.pixels().size()));
    });
}

/// Thin enough to see the map through, since forty of them drift over it.
Image cloud(int seed) {
    const glm::ivec2 size = {300, 150};
    const auto density = [&](glm::vec2 at) {
        const float rim = glm::length(at / glm::vec2(size) * 2.0f - 1.0f);
        // The noise fades out between 0.75 and 1 of the radius. At the rim the density is thus
        // 0.72 - 1 = -0.28, which is fully transparent, so no cloud is cut off by the picture's
        // edge.
        return 0.72f - rim + 0.42f * kit::fractal(at / glm::vec2(58, 36), 4, seed) * glm::smoothstep(1.0f, 0.75f, rim);
    };
    return paintPicture(size, [&](glm::vec2 at) {
        // Positive where the cloud is denser 5 pixels to the left and 9 up than it is here, so the
        // lower right flanks turn bluish as if lit from the upper left.
        const float shade = glm::smoothstep(-0.05f, 0.25f, density(at - glm::vec2(5, 9)) - density(at));
        return glm::vec4(glm::mix(glm::vec3(1), {0.84f, 0.89f, 0.96f}, shade),
                         0.5f * glm::smoothstep(0.0f, 0.6f, density(at)));
    });
}

void drawSky(JobContext& job, const kit::Library& library) {
    constexpr int FLOCK_REACH = 36, AIRCRAFT_REACH = 72;
    std::vector<Sprite> sprites = {{"Clouds01_america", cloud(1)}, {"Clouds02_america", cloud(2)}};
    for (int frame = 0; frame < WING_BEAT_FRAMES; ++frame) {
        const Image flock =
            renderFlyer(library.build("flock", {{"phase", 360 * frame / WING_BEAT_FRAMES}}), FLOCK_REACH);
        sprites.push_back({fmt::format("Birds01/birds01_{:04}", frame + 1), flock});
    }
    // One shadow serves all wing beats. It is taken from the last sprite, so this has to stay
    // directly after the loop over the flock.
    sprites.push_back({"Birds01/birds01_shad", shadowOf(sprites.back().image)});
    // The frames cover only a quarter turn, at 0, 22.5, 45 and 67.5 degrees, so the loop closes
    // smoothly only if the rotor looks the same after 90. The factor is 90.0 because whole numbers
    // would drop the halves.
    for (int frame = 0; frame < ROTOR_FRAMES; ++frame) {
        const Image body =
            renderFlyer(library.build("helicopter", {{"phase", 90.0 * frame / ROTOR_FRAMES}}), AIRCRAFT_REACH);
        sprites.push_back({fmt::format("Airplane05/helicopter01_{:04}", frame + 1), body});
        sprites.push_back({fmt::format("Airplane05/helicopter01_shad_{:04}", frame + 1), shadowOf(body)});
    }
    for (const auto& [assembly, name] : AIRCRAFT) {
        const Image body = renderFlyer(library.build(assembly), AIRCRAFT_REACH);
        sprites.push_back({name, body});
        sprites.push_back({fmt::format("{}_shad", name), shadowOf(body)});
    }
    writeAtlas(job, "region/shared/clouds.atf", "region/shared/clouds.xml", sprites, {.trim = true});
    writeContactSheet(job, "sky", sprites, {.cellWidth = 160, .cellHeight = 144, .ground = SHEET_MEADOW});
}

void drawEvents(JobContext& job, const kit::Library& library) {
    const kit::Shot faceOn = {.camera = {.elevation = 8, .stretch = 1},
                              .sun = {-0.45f, -0.7f, 0.55f},
                              .groundLevel = -1000,
                              .shadowStrength = 0};
    std::vector<Sprite> sprites;
    for (const char* event : {"Maintenance", "Strike", "Overtime"}) {
        const kit::Model sign = library.build(fmt::format("sign{}", event));
        sprites.push_back(
            {fmt::format("IcoEvent{}-96", event), kit::renderFitted(sign, faceOn, glm::ivec2(SIGN_SIDE), 1)});
    }
    for (int frame = 0; frame < STORM_FRAMES; ++frame) {
        const kit::Model storm = library.build("storm", {{"frame", frame}, {"frames", STORM_FRAMES}});
        // The frame ends at y = 0, so the storm stands with its origin on the lower edge of the
        // sprite.
        sprites.push_back(
            {fmt::format("Storm/AniStorm{:04}", frame + 1), kit::render(storm, IN_FLIGHT, {-100, -180, 200, 180})});
    }
    writeAtlas(job, "UI/shared/assets/LibraryEvents.atf", "UI/shared/assets/LibraryEventsAtlas.xml", sprites);
    writeContactSheet(job, "events", sprites,
                      {.cellWidth = 200, .cellHeight = 180, .columns = 8, .ground = SHEET_MEADOW});
}

Image waterNormals() {
    constexpr int SIDE = 512;
    constexpr glm::ivec2 WAVES = {14, 26};
    // The 512 pixels span exactly 14 by 26 units of noise, and fractal receives the same whole
    // numbers; the scaling and the last argument have to agree.
    const auto height = [&](glm::vec2 at) { return kit::fractal(at / float(SIDE) * glm::vec2(WAVES), 3, 7, WAVES); };
    return paintPicture(glm::ivec2(SIDE), [&](glm::vec2 at) {
        const glm::vec2 slope = glm::vec2(height(at + glm::vec2(1, 0)), height(at + glm::vec2(0, 1))) - height(at);
        // Turns the slope into a normal and moves its range from -1..1 to 0..1, so level water
        // becomes 0.5, 0.5, 1.
        return glm::vec4(glm::normalize(glm::vec3(-2.2f * slope, 1)) * 0.5f + 0.5f, 1);
    });
}

/// The water reads only the few texels round the corner, and adds a white glint of its own to them.
Image waterSky() {
    constexpr int SIDE = 128;
    constexpr float GLINT = 0.07f;
    return paintPicture(glm::ivec2(SIDE), [&](glm::vec2 at) {
        // A full turn of the sine brings the tilt back to 0 at the opposite edge. Near the corner
        // one texel changes it by about 1, so the clamp below is reached after some two texels.
        const glm::vec2 tilt = glm::sin(at / float(SIDE) * glm::radians(360.0f)) * 20.0f;
        return glm::vec4(SEA - GLINT + 0.05f * glm::clamp(tilt.y - 0.4f * tilt.x, -2.0f, 2.0f), 1);
    });
}

/// A white spot that fades from `core` of its radius to the rim; `raggedness` frays it.
Image spot(float core, float raggedness, float opacity) {
    constexpr int SIDE = 64;
    return paintPicture(glm::ivec2(SIDE), [&](glm::vec2 at) {
        // A raggedness of 0 makes this 0 as well, which leaves a plain white disc, as the fog uses
        // it.
        const float billow = raggedness * kit::fractal(at / 13.0f, 3);
        const float radius = glm::length(at / float(SIDE) * 2.0f - 1.0f);
        // The opacity is full within `core`, which must be below 1, and reaches 0 at the rim, so
        // the corners stay transparent.
        return glm::vec4(glm::vec3(1 - raggedness * 0.3f + billow * 0.2f),
                         opacity * glm::smoothstep(1.0f, core, radius) * (1 + billow));
    });
}

void drawEffects(JobContext& job) {
    writePicture(job, "effects/water_normals.png", waterNormals());
    writePicture(job, "effects/water_sky.png", waterSky());
    writePicture(job, "effects/smoke.png", spot(0.05f, 0.7f, 0.3f));
    writePicture(job, "effects/ImgFogOfWar_64.png", spot(0.5f, 0, 1));
}

} // namespace

void planSky(Plan& plan) {
    addModelJob(plan, {.name = "world/sky"}, {"sky.model"}, drawSky);
    addModelJob(plan, {.name = "world/events"}, {"events.model"}, drawEvents);
    addDrawingJob(plan, "world/effects", drawEffects);
}

} // namespace content::world
