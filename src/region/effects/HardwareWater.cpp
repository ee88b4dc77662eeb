/*
 * Draws the sea as a mesh of rectangles whose shader adds three moving samples of a normal map and
 * lights the sum. `setData` and `setArea` store state; `render` makes the textures and the mesh
 * when they are absent, then hands offset, scale, colour and time to the shader. Switching off
 * drops textures, mesh and colour transform: the next drawn frame after switching on makes the
 * first two again, but the transform has to come from a new `setData`. The decoded pictures live
 * in a singleton outside the object and outlast all that.
 */
#include "region/effects/HardwareWater.h"

#include "base/Clock.h"
#include "base/Teardown.h"
#include "platform/gpu/GpuContext.h"
#include "platform/gpu/GpuMesh.h"
#include "platform/gpu/GpuTexture.h"
#include "platform/gpu/ShaderProgram.h"
#include "platform/loop/EventLoop.h"
#include "platform/window/Stage.h"
#include "region/effects/EffectSupport.h"

#include <glm/gtc/type_ptr.hpp>

#include <array>
#include <cmath>
#include <memory>
#include <optional>

namespace {

/// How often each of the three layers repeats across a stage of `PATTERN_STAGE`, at scale 1.
constexpr std::array<double, 3> LAYER_REPEATS = {0.6, 2.4, 1.6};
constexpr Point PATTERN_STAGE = {1580, 850};

constexpr const char* WATER_VERTEX_SHADER = R"(
uniform vec4 toStage;  // to shares of the stage, from its lower left corner
uniform vec4 toClip;
uniform vec4 lighting;
uniform vec4 layer1, layer2, layer3;
layout(location = 0) in vec2 position;
out vec4 uv12;
out vec4 uv3AndPoint;
void main() {
    vec2 share = position * toStage.xy + toStage.zw;
    uv12 = vec4(share * layer1.xy + layer1.zw, share * layer2.xy + layer2.zw);
    uv3AndPoint = vec4(share * layer3.xy + layer3.zw, (share * 2.0 - 1.0) * lighting.xy);
    gl_Position = vec4(share * toClip.xy + toClip.zw, 0.0, 1.0);
})";

// Each sample lies in 0 to 1, so taking 1.5 from the sum of three centres it on zero before it is
// normalized. The `max` comes before the squaring, since a negative glint would otherwise turn
// bright. `glint` is squared here and again in the sum, so the highlight follows the fourth power.
// The output alpha is fixed at 1, which is why `render` can draw without blending.
constexpr const char* WATER_FRAGMENT_SHADER = R"(
uniform sampler2D normals;
uniform sampler2D sky;
uniform mat4 colourTransform;
in vec4 uv12;
in vec4 uv3AndPoint;
out vec4 result;
const vec3 EYE = vec3(0.0, 10.0, 7.0);
void main() {
    vec3 sum = texture(normals, uv12.xy).rgb + texture(normals, uv12.zw).rgb + texture(normals, uv3AndPoint.xy).rgb;
    vec3 normal = normalize((sum - 1.5) * vec3(1.0, 1.0, 0.5));
    vec3 toEye = normalize(EYE - vec3(uv3AndPoint.zw, 0.0));
    float glint = max(normalize(toEye + normal * dot(normal, toEye)).z, 0.0);
    glint *= glint;
    vec3 colour = max(normal.z, 0.0) * texture(sky, normal.xy * 0.02).rgb + 0.25 * glint * glint;
    result = vec4(mat3(colourTransform) * colour, 1.0);
})";

// The sampler units 0 and 1 have to match the `bindTexture` calls in `render`.
struct WaterProgram : ShaderProgram {
    WaterProgram() : ShaderProgram(WATER_VERTEX_SHADER, WATER_FRAGMENT_SHADER) {
        setSampler("normals", 0);
        setSampler("sky", 1);
    }
};

constexpr std::array<std::string_view, 2> PICTURES = {"water_normals.png", "water_sky.png"};

/// The sea's pictures, decoded once, ahead by `preparePictures` or by the first `init`, and kept: the sea lets its
/// textures go whenever the map is hidden, and makes them again from these as the map shows.
class SeaPictures final : public Object {
public:
    using Decoded = std::array<std::optional<Bitmap>, PICTURES.size()>;

    /// Written by the worker of `preparePictures` until it is done.
    std::shared_ptr<Decoded> decoded = std::make_shared<Decoded>();
    bool isDone = true;
};

// Decodes on demand, so it serves both a sea that was never prepared and one whose worker has
// finished. The reference points into `decoded` and ends when that array is replaced.
const Bitmap& keptPicture(SeaPictures& kept, std::size_t index) {
    std::optional<Bitmap>& picture = (*kept.decoded)[index];
    if (!picture)
        picture = loadEffectPicture(PICTURES[index]);
    return *picture;
}

/// How far each layer has swayed, at scale 1.
std::array<Point, 3> layerDrift(double ms) {
    // The linear term makes the first layer travel steadily, by 0.005 of a repeat each second or
    // one whole repeat in 200 seconds. The other terms are bounded and swing about a fixed place.
    return {{{0.005 * std::sin(0.0005 * ms), 0.000005 * ms + 0.005 * std::cos(0.0006 * ms)},
             {0.003 * std::sin(0.00055 * ms), -0.005 * std::sin(0.00045 * ms)},
             {-0.01 * std::cos(0.0007 * ms), 0.02 * std::sin(0.00035 * ms)}}};
}

} // namespace

HardwareWater::HardwareWater() = default;

HardwareWater::~HardwareWater() = default;

void HardwareWater::dispose() {
    enable(false);
    Object::dispose();
}

void HardwareWater::preparePictures() {
    if (Singleton<SeaPictures>::existing())
        return;
    const Ref<SeaPictures> kept = Singleton<SeaPictures>::instance();
    kept->isDone = false;
    // The worker holds its own reference to the array. `init` can therefore put a new array into
    // `kept` while the worker still writes to the old one, and the two never share a slot.
    EventLoop::instance()->runInBackground(
        [decoded = kept->decoded] {
            for (std::size_t index = 0; index < PICTURES.size(); ++index)
                (*decoded)[index] = decodeEffectPicture(PICTURES[index]);
        },
        {kept, [target = kept.get()] { target->isDone = true; }});
}

void HardwareWater::init(const Value&, const Callback<>&) {
    // `render` calls this for each drawn frame, so the normal map stands for both textures and
    // makes repeated calls cheap.
    if (mNormalMap || !GpuContext::exists())
        return;
    const Ref<SeaPictures> kept = Singleton<SeaPictures>::instance();
    if (!kept->isDone) {
        // Still on the worker: decoded here rather than waited for, and what the worker makes goes unused.
        kept->decoded = std::make_shared<SeaPictures::Decoded>();
        kept->isDone = true;
    }
    mNormalMap = make<GpuTexture>(keptPicture(*kept, 0), TextureOptions{.repeat = true});
    mSkyMap = make<GpuTexture>(keptPicture(*kept, 1), TextureOptions{.repeat = true});
}

// Leaves area, offset and scale in place, so they still hold when the sea is switched on again.
void HardwareWater::release() {
    for (Ref<GpuTexture>* texture : {&mNormalMap, &mSkyMap}) {
        if (*texture)
            std::exchange(*texture, nullptr)->dispose();
    }
    mMesh = nullptr;
    mCTF.reset();
}

void HardwareWater::enable(bool enabled) {
    mEnabled = enabled;
    if (!enabled)
        release();
}

void HardwareWater::setData(double tx, double ty, const std::optional<glm::mat4>& ctf, double scale) {
    mOffset = {tx, ty};
    mCTF = ctf;
    mScale = scale;
}

// No value and an empty list differ: without a value the water fills the stage, while an empty
// list gives a mesh without rectangles. The old mesh is dropped here and built again by the next
// drawn frame.
void HardwareWater::setArea(std::optional<std::vector<Rect>> area) {
    mArea = std::move(area);
    mMesh = nullptr;
}

void HardwareWater::render() {
    if (!mEnabled || !isFrameDrawn())
        return;
    init();
    if (!mMesh)
        mMesh = makeRectMesh(mArea ? *mArea : std::vector<Rect>{{0, 0, 1, 1}});

    GpuContext& gpu = GpuContext::current();
    WaterProgram& program = gpu.shared<WaterProgram>();
    const double width = Stage::getInstance()->stageWidth();
    const double height = Stage::getInstance()->stageHeight();
    const Point shift{mOffset.x / width, mOffset.y / height};
    // Area rectangles are in map pixels and must become shares of the stage; the single unit
    // rectangle already is one. With the map's x at -200, `mOffset.x` is 200: at scale 0.5 on a
    // stage 1000 wide, map pixel 600 gives 0.3 - 0.2 = 0.1, which is stage pixel 100.
    if (mArea)
        program.setVector("toStage", mScale / width, -mScale / height, -shift.x, 1 - shift.y);
    else
        program.setVector("toStage", 1, 1, 0, 0);
    const auto [toClipX, toClipY, clipX, clipY] = gpu.pixelToClip();
    // Shares grow upwards and stage pixels downwards, hence the negative factor and the added
    // height: share 1 lands on stage y 0, share 0 on `height`.
    program.setVector("toClip", width * toClipX, -height * toClipY, clipX, height * toClipY + clipY);
    program.setVector("lighting", 50 * mScale, 19);

    // A larger stage gets more repeats, so the pattern keeps its size in pixels: a width of 3160
    // at scale 1 gives a density of 2. Zooming affects the pattern half as much as the map: at
    // scale 0.5 the divisor is 0.75.
    const Point density = Point{width / PATTERN_STAGE.x, height / PATTERN_STAGE.y} / (0.5 + 0.5 * mScale);
    const std::array<Point, 3> drift = layerDrift(double(nowMs()));
    constexpr std::array LAYER_NAMES = {"layer1", "layer2", "layer3"};
    for (size_t layer = 0; layer < LAYER_NAMES.size(); ++layer) {
        const double repeats = LAYER_REPEATS[layer];
        // Adding `shift` ties the pattern to the map instead of the stage, so a dragged map
        // carries its waves along. As the textures repeat, an offset of 3.25 samples the same
        // place as 0.25.
        const Point offset = shift * repeats + drift[layer] * mScale;
        // Whole repeats are dropped here, where there is precision to spare.
        program.setVector(LAYER_NAMES[layer], repeats * density.x, repeats * density.y,
                          std::fmod(offset.x * density.x, 1), std::fmod(offset.y * density.y, 1));
    }
    const glm::mat4 colourTransform = mCTF.value_or(glm::mat4(1));
    program.setMatrix("colourTransform", std::span<const float, 16>(glm::value_ptr(colourTransform), 16));

    gpu.bindTexture(0, mNormalMap.get());
    gpu.bindTexture(1, mSkyMap.get());
    gpu.setBlendMode(BlendMode::NONE);
    mMesh->draw();
}
