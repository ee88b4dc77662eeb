#pragma once

#include "platform/display/Painter.h"
#include "platform/gpu/GpuContext.h"

#include <array>
#include <memory>
#include <vector>

class ShaderProgram;

/// Gathers the painter's quads and sends them to the GPU, as many to a draw call as blend mode and texture units allow.
class QuadRenderer {
public:
    QuadRenderer();
    ~QuadRenderer();

    static QuadRenderer& instance() { return GpuContext::current().shared<QuadRenderer>(); }

    /// `placement` takes the unit square to pixels of the target.
    void add(const GpuTexture* texture, const Rect& source, const Transform2D& placement, const QuadStyle& style,
             BlendMode mode);
    /// A quad of plain colour in a call that reads no texture, shared with other such quads only: for a large one, as
    /// a call with textures reads a texel for every pixel, which on a software renderer costs most of a pixel.
    void addPlain(const Transform2D& placement, const QuadStyle& style, BlendMode mode);
    void flush();

private:
    static constexpr int SLOTS = GpuContext::TEXTURE_UNITS;
    enum Shading { PLAIN, ONE_TEXTURE, MANY_TEXTURES, SHADINGS };

    struct Vertex {
        float x, y, u, v;
        uint8_t color[4];
        uint8_t offsetAndSlot[4];
    };

    int claimSlot(const GpuTexture& texture, Sampling sampling);
    void bindTextures(GpuContext& gpu) const;
    ShaderProgram& program(Shading shading);

    std::vector<Vertex> mVertices;
    int mQuads = 0;
    BlendMode mBlendMode = BlendMode::NORMAL;
    std::array<unsigned, SLOTS> mSlots{};
    int mTextures = 0;
    int mLastSlot = 0;
    Sampling mSampling = Sampling::AS_CREATED;
    bool mSharesBatch = true;
    bool mIsPlain = false;

    std::array<std::unique_ptr<ShaderProgram>, SHADINGS> mPrograms;
    unsigned mArray = 0;
    unsigned mVertexBuffer = 0;
    unsigned mIndexBuffer = 0;
    std::array<unsigned, 2> mPlaceholders{};
};

/// Aims all drawing at a texture for as long as it lives.
class TargetScope {
public:
    explicit TargetScope(GpuTexture& target);
    ~TargetScope();
    TargetScope(const TargetScope&) = delete;
    TargetScope& operator=(const TargetScope&) = delete;

private:
    GpuTexture* mPrevious;
};
