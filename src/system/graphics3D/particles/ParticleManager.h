#pragma once

#include "base/Ref.h"

#include <vector>

/// Draws one kind of particle over a map.
class BaseParticleRender : public Object {
public:
    void enable(bool enabled = true) { mEnabled = enabled; }
    bool isEnabled() const { return mEnabled; }
    virtual void render() = 0;

    /// Where the map lies on the stage; the manager sets these before each `render`.
    double x = 0;
    double y = 0;
    double scale = 1;

private:
    bool mEnabled = true;
};

/// Holds the particle renderers of the map that is shown, and tells them where that map lies.
class ParticleManager final : public Object {
public:
    /// A fresh manager after `dispose`.
    static Ref<ParticleManager> getInstance();
    /// Disposes the renderers.
    void dispose() override;

    void addRenderer(const Ref<BaseParticleRender>& renderer);
    /// Null when there is none.
    Ref<BaseParticleRender> getRenderer(int index) const;
    int getNumRenderer() const { return int(mRenderers.size()); }

    void setPos(double x, double y, double scale);
    void render();

private:
    std::vector<Ref<BaseParticleRender>> mRenderers;
    double mX = 0;
    double mY = 0;
    double mScale = 1;
};
