#pragma once

#include "base/Callback.h"
#include "base/Geometry.h"
#include "base/Value.h"

#include <glm/mat4x4.hpp>

#include <memory>
#include <optional>
#include <vector>

class GpuMesh;
class GpuTexture;

/// The moving sea under the map: three drifting samples of a normal map, lit from above.
class HardwareWater final : public Object {
public:
    HardwareWater();
    ~HardwareWater() override;
    void dispose() override;

    /// Has the sea's pictures decoded off the main thread, where the first `init` would otherwise decode them in the
    /// first frame that draws the sea. Once decoded, they are kept for every later `init`.
    static void preparePictures();
    /// Uses neither argument, and does not call back.
    void init(const Value& data = {}, const Callback<>& onReady = {});
    /// Takes minus the map's x on the stage, its y, a transform of the colour, and the map's scale.
    void setData(double tx, double ty, const std::optional<glm::mat4>& ctf, double scale);
    /// The parts of the map where water can be seen, in map pixels; nothing is drawn elsewhere. Without them the water
    /// fills the stage.
    void setArea(std::optional<std::vector<Rect>> area);

    /// Switching off frees the GPU memory; the pictures stay decoded.
    void enable(bool enabled = true);
    bool isEnabled() const { return mEnabled; }
    void render();

private:
    void release();

    Ref<GpuTexture> mNormalMap;
    Ref<GpuTexture> mSkyMap;
    std::unique_ptr<GpuMesh> mMesh;
    std::optional<std::vector<Rect>> mArea;
    Point mOffset;
    std::optional<glm::mat4> mCTF;
    double mScale = 1;
    bool mEnabled = false;
};
