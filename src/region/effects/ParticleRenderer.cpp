/*
 * Ages smoke puffs by the clock and draws them as one batch of rotated, textured quads. A puff
 * stores its starting point, its age and its turn; place, size, shade and opacity are worked out
 * afresh from its life in `addQuad`. `render` drives it all: it ages the puffs, drops the expired
 * ones, fills the vertex list with those not covered, and draws. `init` has to come first, as it
 * sets the clock's starting point and makes the texture and the mesh.
 */
#include "region/effects/ParticleRenderer.h"

#include "base/Clock.h"
#include "base/Numbers.h"
#include "base/Random.h"
#include "platform/gpu/GpuContext.h"
#include "platform/gpu/GpuMesh.h"
#include "platform/gpu/GpuTexture.h"
#include "platform/gpu/ShaderProgram.h"
#include "region/effects/EffectSupport.h"
#include "system/graphics3D/Graphics3DManager.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Over a puff's whole life, in map pixels.
constexpr double PUFF_GROWTH = 50;
constexpr double PUFF_RISE = 80;
constexpr double PUFF_WIND = 100;
/// Four corners of x, y, u, v, grey and alpha.
constexpr size_t FLOATS_PER_QUAD = 4 * 6;

// Both shade values are equal at a quad's four corners, so they are passed flat. The colour is the
// mean of the texel as stored and the texel divided by its alpha; the lower bound of 0.001 keeps
// clear texels from dividing by zero. The result is not multiplied by alpha, which is what the
// blend mode in `render` expects.
struct SmokeProgram : ShaderProgram {
    SmokeProgram()
        : ShaderProgram(R"(
            uniform vec4 pixelToClip;
            layout(location = 0) in vec4 positionAndUv;
            layout(location = 1) in vec2 greyAndAlpha;
            out vec2 uv;
            flat out vec2 shade;
            void main() {
                uv = positionAndUv.zw;
                shade = greyAndAlpha;
                gl_Position = vec4(positionAndUv.xy * pixelToClip.xy + pixelToClip.zw, 0.0, 1.0);
            })",
                        R"(
            uniform sampler2D puff;
            in vec2 uv;
            flat in vec2 shade;
            out vec4 result;
            void main() {
                vec4 texel = texture(puff, uv);
                vec3 colour = 0.5 * (texel.rgb + texel.rgb / max(texel.a, 0.001));
                result = vec4(colour * shade.x, texel.a * shade.y);
            })") {}
};

} // namespace

// At a speed of 0.2 a puff lives for five seconds. `dirX` is a distance over the whole life, while
// `mAngleAdd` is in radians per second.
void Particle::start() {
    Random& random = Random::shared();
    x = 0;
    y = 0;
    speed = 0.2;
    dirX = random.uniform(-25, 25);
    size = 10;
    mTime = 0;
    mAngle = random.uniform(0, 2 * std::numbers::pi);
    mAngleAdd = random.uniform(-1.5, 1.5);
}

ParticleRenderer::ParticleRenderer() = default;

ParticleRenderer::~ParticleRenderer() = default;

Ref<ParticleRenderer> ParticleRenderer::smoke() {
    return ParticleManager::getInstance()->getRenderer(0).as<ParticleRenderer>();
}

void ParticleRenderer::init() {
    mParticles.reserve(NUM_PARTICLES);
    // Without this the first step would measure from tick 0 and could age the first puffs past
    // their end at once.
    mOldTick = nowMs();
    if (!GpuContext::exists())
        return;
    // Far out a puff is a few pixels wide: the smaller levels keep it soft instead of sparkling.
    mTex = make<GpuTexture>(loadEffectPicture("smoke.png"), TextureOptions{.mipmaps = true});
    // Four floats and two floats for each vertex, as in the shader's two inputs and in the order
    // that `addCorner` writes them.
    mMesh = std::make_unique<GpuMesh>(std::vector{4, 2});
    mMesh->setIndices(GpuMesh::quadIndices(NUM_PARTICLES));
}

void ParticleRenderer::dispose() {
    mMesh = nullptr;
    if (mTex)
        std::exchange(mTex, nullptr)->dispose();
    mParticles = {};
    mVertexData = {};
    BaseParticleRender::dispose();
}

// Accepts the 1023rd puff and refuses the next, so the indices made for 1024 quads always suffice.
// The space reserved in `init` means that later additions do not move the puffs; the next
// `calcParticles` may, so the pointer must not be kept beyond it.
Particle* ParticleRenderer::addParticle() {
    if (isDisposed() || numParticles() >= NUM_PARTICLES - 1)
        return nullptr;
    return &mParticles.emplace_back();
}

void ParticleRenderer::emit(Point position) {
    if (Particle* puff = addParticle()) {
        puff->x = position.x;
        puff->y = position.y;
    }
}

void ParticleRenderer::calcParticles() {
    const std::int64_t now = nowMs();
    // The step is the time since the last call, however long: after a gap of six seconds each puff
    // has gained 1.2 lives and is removed.
    const double seconds = double(now - std::exchange(mOldTick, now)) / MS_PER_SECOND;
    for (Particle& puff : mParticles) {
        puff.mTime += seconds;
        puff.mAngle += puff.mAngleAdd * seconds;
    }
    // Keeps life at 1 or less, so the opacity `1 - life` in `addQuad` cannot turn negative.
    std::erase_if(mParticles, [](const Particle& puff) { return puff.life() > 1; });
}

void ParticleRenderer::addQuad(const Particle& puff, const std::vector<Rect>& hidden) {
    const double life = puff.life();
    // Half the side times the root of two is the distance from centre to corner. The half side
    // grows from 10 at birth to 60.
    const double toCorner = (puff.size + PUFF_GROWTH * life) * std::numbers::sqrt2 * scale;
    const double across = toCorner * std::sin(puff.mAngle);
    const double along = toCorner * std::cos(puff.mAngle);
    // The rise is fast at first and the wind slow: at life 0.25 a puff is already 40 of its 80
    // pixels up, but the wind has moved it only 6.25 of 100.
    const Point onMap{puff.x + life * puff.dirX - PUFF_WIND * life * life, puff.y - PUFF_RISE * std::sqrt(life)};
    const Point centre = Point{x, y} + onMap * scale;
    // At least as large as the turned square needs, so a puff near the edge of a cover may be
    // drawn needlessly, but one that sticks out is not dropped.
    const double reach = std::abs(across) + std::abs(along);
    const Rect bounds{centre.x - reach, centre.y - reach, 2 * reach, 2 * reach};
    if (std::ranges::any_of(hidden, [&](const Rect& area) { return area.contains(bounds); }))
        return;
    const auto addCorner = [&](double dx, double dy, float u, float v) {
        mVertexData.insert(mVertexData.end(), {float(centre.x + dx), float(centre.y + dy), u, v,
                                               float(std::sqrt(life) + 0.5), float(1 - life)});
    };
    // Each corner is the one before turned by a quarter. At 45 degrees `across` and `along` both
    // equal half the side, and the square stands upright.
    addCorner(across, -along, 0, 0);
    addCorner(along, across, 0, 1);
    addCorner(-across, along, 1, 1);
    addCorner(-along, -across, 1, 0);
}

void ParticleRenderer::render() {
    // Comes before the early returns so that puffs age and expire even when nothing is drawn.
    calcParticles();
    if (mParticles.empty() || !mMesh || !isFrameDrawn())
        return;
    mVertexData.clear();
    const std::vector<Rect> hidden = Graphics3DManager::getInstance()->coveredAreas();
    for (const Particle& puff : mParticles)
        addQuad(puff, hidden);
    if (mVertexData.empty())
        return;
    mMesh->setVertices(mVertexData);

    GpuContext& gpu = GpuContext::current();
    const auto [toClipX, toClipY, clipX, clipY] = gpu.pixelToClip();
    gpu.shared<SmokeProgram>().setVector("pixelToClip", toClipX, toClipY, clipX, clipY);
    gpu.bindTexture(0, mTex.get());
    gpu.setBlendMode(BlendMode::STRAIGHT_ALPHA);
    // Two triangles for each quad: three puffs fill 72 floats, which makes 3 quads and a count of
    // 6.
    mMesh->draw(int(mVertexData.size() / FLOATS_PER_QUAD) * 2);
}
