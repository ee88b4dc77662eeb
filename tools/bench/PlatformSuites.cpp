/*
 * Times the renderer apart from any game world: first quads drawn straight through the GPU
 * context, then a crowd of sprites on the stage's overlay. Both scenes take their texture from the
 * same translucent sheet helper and pass whole frames to `medianMs`, each ending in `finish()` so
 * that the drawing is waited for and not merely queued. The sprite scene is built and cleared
 * again for each number of sheets.
 */
#include "base/Random.h"
#include "bench/Measure.h"
#include "bench/Suites.h"
#include "bench/Targets.h"
#include "platform/display/DisplayContainer.h"
#include "platform/display/Image.h"
#include "platform/display/Texture.h"
#include "platform/gpu/Bitmap.h"
#include "platform/gpu/GpuContext.h"
#include "platform/gpu/GpuMesh.h"
#include "platform/gpu/ShaderProgram.h"
#include "platform/window/Stage.h"
#include "platform/window/Window.h"

#include <cstdlib>

#include <sched.h>

namespace bench {
namespace {

const int PLATFORM_FRAMES = repetitions(41, 11);
constexpr int FLOOR_QUADS = 6;
constexpr int SPRITES = 5000;
constexpr int SPRITE_SIDE = 32;
constexpr int SHEET_SIDE = 1024;

// The corners, 0 to 1, serve as texture coordinates unchanged; `corner * 2.0 - 1.0` takes 0 to -1
// and 1 to 1, so one quad fills the viewport and every further quad covers all its pixels again.
constexpr const char* FLOOR_VERTEX_SHADER = R"(
layout(location = 0) in vec2 corner;
out vec2 uv;
void main() { uv = corner; gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0); })";

constexpr const char* FLOOR_FRAGMENT_SHADER = R"(
uniform sampler2D picture;
in vec2 uv;
out vec4 result;
void main() { result = texture(picture, uv); })";

// Alpha 0x80 is 128 of 255, about half, so a layer cannot simply replace what lies beneath it.
Ref<Texture> translucentSheet() {
    return Texture::fromBitmap(Bitmap(SHEET_SIDE, SHEET_SIDE, Pixel::fromArgb(0x80C8963E)));
}

double spriteFrameMs(Window& window, int sheetCount) {
    std::vector<Ref<Texture>> sheets;
    for (int i = 0; i < sheetCount; ++i)
        sheets.push_back(translucentSheet());
    const Ref<Stage> stage = Stage::getInstance();
    stage->attach(window);
    // The fixed seed repeats the same scene from run to run.
    Random random(1);
    for (int i = 0; i < SPRITES; ++i) {
        // The left edge stays within 1024 - 32 = 992, which keeps the region on the sheet.
        const Rect area{double(random.below(SHEET_SIDE - SPRITE_SIDE)), 0, SPRITE_SIDE, SPRITE_SIDE};
        const auto sprite = make<Image>(random.pick(sheets)->region(area));
        sprite->setPosition(random.uniform(0, stage->stageWidth()), random.uniform(0, stage->stageHeight()));
        stage->overlay()->addChild(sprite);
    }
    const double ms = medianMs(PLATFORM_FRAMES, [&] {
        stage->runFrame(Stage::Drawing::ALWAYS);
        window.gpu().finish();
    });
    // The stage is shared: sprites left here would be drawn in the next call too, 10000 instead of
    // 5000.
    stage->overlay()->disposeChildren();
    return ms;
}

/// The threads that Mesa's software renderer draws with: one for each core that the process may run on, as pinned by
/// `taskset`, unless `LP_NUM_THREADS` names another number. With one core it draws on the main thread.
int softwareRendererThreads() {
    if (const char* wanted = std::getenv("LP_NUM_THREADS"); wanted && *wanted)
        return std::atoi(wanted);
    cpu_set_t cores;
    CPU_ZERO(&cores);
    // A failed query counts as one core and so gives 0.
    const int count = sched_getaffinity(0, sizeof(cores), &cores) == 0 ? CPU_COUNT(&cores) : 1;
    return count > 1 ? count : 0;
}

} // namespace

void measureFloor(Window& window) {
    GpuContext& gpu = window.gpu();
    const ShaderProgram program(FLOOR_VERTEX_SHADER, FLOOR_FRAGMENT_SHADER);
    GpuMesh quad({2});
    quad.setVertices(std::vector<float>{0, 0, 1, 0, 1, 1, 0, 1});
    quad.setIndices(GpuMesh::quadIndices(1));
    const Ref<Texture> sheet = translucentSheet();

    // Set once, outside the timed work: the frames below rely on this state lasting from one to
    // the next.
    program.use();
    gpu.bindTexture(0, &sheet->storage());
    gpu.setBlendMode(BlendMode::NORMAL);
    report("floor_ms", medianMs(PLATFORM_FRAMES, [&] {
               gpu.beginFrame(true);
               gpu.clear(0x000000);
               for (int i = 0; i < FLOOR_QUADS; ++i)
                   quad.draw();
               gpu.finish();
           }));
    // The bare frame is the renderer's: read it beside the threads that it had.
    if (gpu.isSoftware())
        report("renderer_threads", softwareRendererThreads());
}

void measureSprites(Window& window) {
    report("sprites_one_sheet_ms", spriteFrameMs(window, 1));
    report("sprites_four_sheets_ms", spriteFrameMs(window, 4));
    // Read last, so the count belongs to the scene with four sheets.
    report("sprites_draw_calls", window.gpu().drawCalls());
}

} // namespace bench
