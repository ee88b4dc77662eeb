#pragma once

#include "base/Callback.h"
#include "base/Geometry.h"
#include "base/Value.h"
#include "platform/gpu/Bitmap.h"

#include <memory>

class GpuMesh;
class GpuTexture;

/// The fog of war: a dark veil over the map, with a soft hole round each location that the shown network reaches.
class FOW final : public Object {
public:
    static constexpr int TEXTURE_SIZE = 256;

    FOW();
    ~FOW() override;
    void dispose() override;

    /// Uses neither argument, and does not call back.
    void init(const Value& data = {}, const Callback<>& onReady = {});
    /// The connected locations have changed.
    void invalidate() { mInvalid = true; }
    /// True where the land is *revealed*. In map pixels.
    bool isInFog(double x, double y);

    /// The map's size in tiles.
    void setSize(int width, int height);
    /// Where the map lies on the stage.
    void setPos(double x, double y, double scale);
    void enable(bool enabled = true) { mEnabled = enabled; }
    double alpha() const { return mAlpha; }
    void setAlpha(double alpha) { mAlpha = alpha; }

    void render();

private:
    void updateColor();
    void drawCircle(double cx, double cy, double size);
    void upload();
    Point toMask(Point onMap) const;

    Bitmap mMask;
    Bitmap mBrush;
    Ref<GpuTexture> mTexture;
    /// Covers what is veiled, so that open land costs nothing.
    std::unique_ptr<GpuMesh> mVeil;
    Point mMapPosition;
    double mScale = 1;
    int mWidth = 100;
    int mHeight = 100;
    double mAlpha = 1;
    bool mEnabled = false;
    bool mInvalid = true;
    bool mUploaded = false;
};
