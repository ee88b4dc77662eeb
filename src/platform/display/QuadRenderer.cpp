/*
 * Turns quads into corners held on the CPU and sends them in batches, each with one blend mode.
 * Quads enter through add or addPlain; claimSlot gives a texture its slot, and the corners carry
 * that number so one shader can serve several textures. Whatever a pending batch cannot take makes
 * flush run first, which picks a program by the number of textures, binds them, uploads the
 * corners and empties the batch. As flush draws into the target current at that moment,
 * TargetScope flushes before it switches targets.
 */
#include "platform/display/QuadRenderer.h"

#include "platform/gpu/GpuMesh.h"
#include "platform/gpu/GpuTexture.h"
#include "platform/gpu/ShaderProgram.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <bit>
#include <cstddef>

namespace {

constexpr int MAX_QUADS_PER_CALL = 8192;
static_assert(MAX_QUADS_PER_CALL * 4 <= 65536, "a call's corners are counted in 16 bits");
// Fails every slot test in the fragment shader, so the texel stays white and an untextured quad
// can join a batch that has textures.
constexpr uint8_t NO_TEXTURE_SLOT = 255;

// Tint and offset leave here multiplied by alpha. The colour bytes arrive scaled to 0..1, but the
// offset bytes arrive as 0..255 because the slot number shares their attribute, hence the division
// by 255.
constexpr const char* QUAD_VERTEX_SHADER = R"(
uniform vec4 pixelToClip;
layout(location = 0) in vec4 positionAndUv;
layout(location = 1) in vec4 color;
layout(location = 2) in vec4 offsetAndSlot;
out vec2 uv;
flat out vec4 tint;
flat out vec4 extra;
void main() {
    uv = positionAndUv.zw;
    tint = vec4(color.rgb * color.a, color.a);
    extra = vec4(offsetAndSlot.rgb * (color.a / 255.0), offsetAndSlot.a);
    gl_Position = vec4(positionAndUv.xy * pixelToClip.xy + pixelToClip.zw, 0.0, 1.0);
})";

// SAMPLE is a macro that program() defines for each shading. The offset is scaled by the texel's
// alpha, so it adds nothing where the texel is fully transparent.
constexpr const char* QUAD_FRAGMENT_SHADER = R"(
uniform sampler2D textures[8];
in vec2 uv;
flat in vec4 tint;
flat in vec4 extra;
out vec4 result;
void main() {
    int slot = int(extra.a);
    vec4 texel = vec4(1.0);
    SAMPLE
    result = texel * tint + vec4(extra.rgb * texel.a, 0.0);
})";

/// Mesa's software renderer runs every branch of an `if` for every pixel, but jumps straight to one element of a
/// sampler array. On a real GPU it is the other way round: the branch is cheap and such an index is undefined.
bool shouldIndexSamplers() {
    GLint major = 0;
    GLint minor = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    glGetIntegerv(GL_MINOR_VERSION, &minor);
    // Version 3.2 becomes 32, the lowest that accepts the 320 es shader which program() builds
    // when this gives true.
    return GpuContext::current().isSoftware() && major * 10 + minor >= 32;
}

// Chains one test per slot, "if (slot == 0) … else if (slot == 1) …", with constant indices only.
// A slot that matches none leaves the texel white.
std::string branchingSample(int textures) {
    std::string code;
    for (int slot = 0; slot < textures; ++slot)
        code += fmt::format("{0}if (slot == {1}) texel = texture(textures[{1}], uv);", slot > 0 ? "else " : "", slot);
    return code;
}

GLuint makePlaceholderTexture(int side) {
    GLuint handle = 0;
    glGenTextures(1, &handle);
    GpuContext::current().editTexture(handle);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, side, side);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return handle;
}

} // namespace

QuadRenderer::QuadRenderer() : mVertices(MAX_QUADS_PER_CALL * 4) {
    glGenVertexArrays(1, &mArray);
    glGenBuffers(1, &mVertexBuffer);
    glGenBuffers(1, &mIndexBuffer);
    // The vertex array records the index buffer binding and the attribute layout, so it has to be
    // bound before both are set up.
    glBindVertexArray(mArray);

    // Short indices, and the range of vertices that a call uses, let a software renderer take each corner once from
    // the buffer instead of looking every index up in its cache of shaded corners.
    const std::vector<uint32_t> corners = GpuMesh::quadIndices(MAX_QUADS_PER_CALL);
    const std::vector<uint16_t> indices(corners.begin(), corners.end());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mIndexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(uint16_t)), indices.data(),
                 GL_STATIC_DRAW);

    // Each attribute remembers the buffer bound here at the time it is described, so this binding
    // must come before the describe calls.
    glBindBuffer(GL_ARRAY_BUFFER, mVertexBuffer);
    const auto describe = [](GLuint location, GLenum type, GLboolean normalized, size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, 4, type, normalized, sizeof(Vertex), reinterpret_cast<const void*>(offset));
    };
    describe(0, GL_FLOAT, GL_FALSE, offsetof(Vertex, x));
    describe(1, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(Vertex, color));
    describe(2, GL_UNSIGNED_BYTE, GL_FALSE, offsetof(Vertex, offsetAndSlot));

    // Side 2 is a power of two and side 3 is not: one placeholder for each half of the slots, in
    // the order bindTextures picks them.
    mPlaceholders = {makePlaceholderTexture(2), makePlaceholderTexture(3)};
}

QuadRenderer::~QuadRenderer() {
    glDeleteTextures(GLsizei(mPlaceholders.size()), mPlaceholders.data());
    glDeleteBuffers(1, &mVertexBuffer);
    glDeleteBuffers(1, &mIndexBuffer);
    glDeleteVertexArrays(1, &mArray);
}

void QuadRenderer::add(const GpuTexture* texture, const Rect& source, const Transform2D& placement,
                       const QuadStyle& style, BlendMode mode) {
    // Must run before mBlendMode changes, because flush draws the pending quads with the stored
    // mode. A textured quad cannot join a plain batch, but an untextured one may join a textured
    // batch.
    if (mode != mBlendMode || mQuads == MAX_QUADS_PER_CALL || (texture && mIsPlain))
        flush();
    mBlendMode = mode;

    uint8_t slot = NO_TEXTURE_SLOT;
    float left = 0, top = 0, right = 0, bottom = 0;
    if (texture) {
        // Claiming a slot can flush and set mQuads back to 0, so it has to happen before the write
        // position is taken from mQuads below.
        slot = uint8_t(claimSlot(*texture, style.smoothing ? Sampling::AS_CREATED : Sampling::NEAREST));
        const double width = texture->width();
        const double height = texture->height();
        // Texels become fractions of the texture: x 64 and width 32 in a texture 256 wide give
        // 0.25 to 0.375.
        left = float(source.x / width);
        right = float((source.x + source.width) / width);
        top = float(source.y / height);
        bottom = float((source.y + source.height) / height);
    }

    // Alpha is rounded to the nearest byte: 0.5 gives 127.5 + 0.5 = 128, and 1 gives 255. It has
    // to lie in 0..1 to fit.
    Vertex vertex{
        0,
        0,
        0,
        0,
        {uint8_t(style.color >> 16), uint8_t(style.color >> 8), uint8_t(style.color),
         uint8_t(style.alpha * 255 + 0.5f)},
        {uint8_t(style.colorOffset >> 16), uint8_t(style.colorOffset >> 8), uint8_t(style.colorOffset), slot}};
    Vertex* next = mVertices.data() + 4 * mQuads++;
    const auto addCorner = [&](double x, double y, float u, float v) {
        vertex.x = float(placement.tx + x);
        vertex.y = float(placement.ty + y);
        vertex.u = u;
        vertex.v = v;
        *next++ = vertex;
    };
    // Goes round the unit square: (0,0), (1,0), (1,1), (0,1). The step along x is (a, b) and the
    // step along y is (c, d), both added to (tx, ty).
    addCorner(0, 0, left, top);
    addCorner(placement.a, placement.b, right, top);
    addCorner(placement.a + placement.c, placement.b + placement.d, right, bottom);
    addCorner(placement.c, placement.d, left, bottom);
}

void QuadRenderer::addPlain(const Transform2D& placement, const QuadStyle& style, BlendMode mode) {
    if (mTextures > 0)
        flush();
    add(nullptr, {}, placement, style, mode);
    // Set only after add, which may flush and thereby clear the flag.
    mIsPlain = true;
}

// A software renderer compiles the program anew for each mix of sampler settings and of sizes that are or are not
// powers of two. To keep those pauses rare, only plainly sampled textures share a batch, each kind of size has its half
// of the units, and idle units hold a placeholder of that kind.
int QuadRenderer::claimSlot(const GpuTexture& texture, Sampling sampling) {
    texture.makeDeferredMipmaps();
    // One sampling holds for the whole batch, so a slot can be reused only when the sampling
    // matches too.
    if (sampling == mSampling) {
        for (int slot = 0; slot < SLOTS; ++slot) {
            if (mSlots[size_t(slot)] == texture.handle())
                return slot;
        }
    }
    const TextureOptions& options = texture.options();
    const bool shares = sampling == Sampling::AS_CREATED && options.smooth && !options.mipmaps && !options.repeat;
    const bool powerOfTwo =
        std::has_single_bit(unsigned(texture.width())) && std::has_single_bit(unsigned(texture.height()));
    const int first = powerOfTwo ? 0 : SLOTS / 2;

    int slot = first;
    while (slot < first + SLOTS / 2 && mSlots[size_t(slot)])
        ++slot;
    // A full half forces a flush even if the other half has room. Pending untextured quads alone
    // force none, and the new texture joins them. After a flush every slot is empty, so the first
    // of the half is free.
    if (mTextures > 0 && (!shares || !mSharesBatch || slot == first + SLOTS / 2)) {
        flush();
        slot = first;
    }
    mSlots[size_t(slot)] = texture.handle();
    ++mTextures;
    mSampling = sampling;
    mSharesBatch = shares;
    return mLastSlot = slot;
}

void QuadRenderer::flush() {
    if (mQuads == 0)
        return;
    GpuContext& gpu = GpuContext::current();
    // With no texture claimed the plain program reads none; with one, the texture is read from
    // unit 0 whatever its slot.
    ShaderProgram& shader = program(mTextures == 0 ? PLAIN : mTextures == 1 ? ONE_TEXTURE : MANY_TEXTURES);
    const auto [scaleX, scaleY, offsetX, offsetY] = gpu.pixelToClip();
    shader.setVector("pixelToClip", scaleX, scaleY, offsetX, offsetY);
    bindTextures(gpu);
    gpu.setBlendMode(mBlendMode);

    glBindVertexArray(mArray);
    glBindBuffer(GL_ARRAY_BUFFER, mVertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(sizeof(Vertex)) * 4 * mQuads, mVertices.data(), GL_STREAM_DRAW);
    // Three quads use corners 0 to 11 and 18 indices.
    glDrawRangeElements(GL_TRIANGLES, 0, GLuint(4 * mQuads - 1), 6 * mQuads, GL_UNSIGNED_SHORT, nullptr);
    gpu.countDrawCall();

    // mSampling and mSharesBatch keep their old values, as the next texture to claim a slot
    // overwrites them.
    mQuads = mTextures = 0;
    mSlots = {};
    mIsPlain = false;
}

void QuadRenderer::bindTextures(GpuContext& gpu) const {
    // Only a batch of one texture can have a sampling other than AS_CREATED, since claimSlot lets
    // no second texture join such a batch.
    if (mTextures == 1)
        gpu.bindTextureHandle(0, mSlots[size_t(mLastSlot)], mSampling);
    if (mTextures <= 1)
        return;
    for (int slot = 0; slot < SLOTS; ++slot) {
        const unsigned handle = mSlots[size_t(slot)];
        gpu.bindTextureHandle(slot, handle ? handle : mPlaceholders[slot < SLOTS / 2 ? 0 : 1]);
    }
}

// Builds each program on first use and keeps it. The version line has to come first in the source,
// so the header is put in front of both shaders.
ShaderProgram& QuadRenderer::program(Shading shading) {
    std::unique_ptr<ShaderProgram>& program = mPrograms[shading];
    if (program)
        return *program;

    std::string header = "#version 300 es\n";
    std::string sample;
    if (shading == ONE_TEXTURE) {
        sample = "if (slot < 8) texel = texture(textures[0], uv);";
    } else if (shading == MANY_TEXTURES && shouldIndexSamplers()) {
        header = "#version 320 es\n";
        // The mask keeps the index in range for untextured quads: 255 & 7 is 7, and that sample is
        // then dropped by the slot test.
        sample = "vec4 sampled = texture(textures[slot & 7], uv); if (slot < 8) texel = sampled;";
    } else if (shading == MANY_TEXTURES) {
        sample = branchingSample(SLOTS);
    }
    header += "precision highp float; precision highp int; precision highp sampler2D;\n#define SAMPLE " + sample + "\n";
    program = std::make_unique<ShaderProgram>(header + QUAD_VERTEX_SHADER, header + QUAD_FRAGMENT_SHADER);
    for (int slot = 0; slot < SLOTS; ++slot)
        program->setSampler(fmt::format("textures[{}]", slot), slot);
    return *program;
}

TargetScope::TargetScope(GpuTexture& target) {
    // Pending quads belong to the previous target, so they are drawn before the switch.
    QuadRenderer::instance().flush();
    mPrevious = GpuContext::current().setTarget(&target);
}

TargetScope::~TargetScope() {
    // Draws what was gathered for this target while it is still set; restoring the previous one
    // lets scopes nest.
    QuadRenderer::instance().flush();
    GpuContext::current().setTarget(mPrevious);
}
