#pragma once

#include "base/Geometry.h"
#include "system/graphics3D/particles/ParticleManager.h"

#include <memory>

class GpuMesh;
class GpuTexture;

/// One puff of smoke. It rises from (x, y), in map pixels, and drifts to the left.
struct Particle {
    Particle() { start(); }

    /// Makes it new, at (0, 0).
    void start();
    /// From 0 at birth to 1.
    double life() const { return mTime * speed; }

    double x;
    double y;
    /// The share of its life that it uses each second.
    double speed;
    /// How far it strays sideways in all.
    double dirX;
    /// Half a side, at birth.
    double size;
    double mTime;
    double mAngle;
    double mAngleAdd;
};

/// Moves and draws all the smoke of a map, in one draw call, leaving out the puffs wholly under a cover of the
/// interface.
class ParticleRenderer final : public BaseParticleRender {
public:
    static constexpr int NUM_PARTICLES = 1024;

    ParticleRenderer();
    ~ParticleRenderer() override;
    void dispose() override;

    /// Renderer 0 of the manager; null while there is no map.
    static Ref<ParticleRenderer> smoke();

    void init();
    /// A started puff, for the caller to place before the next frame; null when the air is full.
    Particle* addParticle();
    /// The same, placed at that point of the map.
    void emit(Point position);
    int numParticles() const { return int(mParticles.size()); }

    void render() override;

private:
    void calcParticles();
    /// Unless it lies wholly inside one of `hidden`.
    void addQuad(const Particle& puff, const std::vector<Rect>& hidden);

    std::unique_ptr<GpuMesh> mMesh;
    Ref<GpuTexture> mTex;
    std::int64_t mOldTick = 0;
    std::vector<Particle> mParticles;
    std::vector<float> mVertexData;
};
