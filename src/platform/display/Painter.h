#pragma once

#include "base/Geometry.h"
#include "base/Ref.h"
#include "platform/display/Transform2D.h"
#include "platform/gpu/BlendMode.h"

#include <cstdint>
#include <vector>

class DisplayObject;
class GpuTexture;
class QuadRenderer;
class Texture;

/// How a quad is coloured: texel x `color` + `colorOffset`, faded by `alpha`. Colours are 0xRRGGBB.
struct QuadStyle {
    uint32_t color = 0xFFFFFF;
    uint32_t colorOffset = 0;
    float alpha = 1;
    bool smoothing = true;
};

/// A quad kept for later: the texels `source` stretched over the unit square, which `placement` puts in place.
struct StoredQuad {
    Ref<GpuTexture> texture; ///< Null for a plain colour.
    Rect source;
    Transform2D placement;
    QuadStyle style;
    BlendMode blendMode = BlendMode::AUTO;
};

/// What display objects draw with. While an object's `render` runs, the painter holds that object's transform, alpha,
/// blend mode and clip, so the object draws in its own coordinates. Quads are clipped on the CPU and gathered into few
/// draw calls, across textures and clips.
class Painter {
public:
    /// Draws into the GPU context's current target.
    Painter();
    /// Draws nothing, but appends each quad to `recording`.
    explicit Painter(std::vector<StoredQuad>& recording);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    /// Draws an object with its own placement, alpha, blend mode, clip and mask.
    void draw(DisplayObject& object);
    /// The same, seen through a further transform.
    void draw(DisplayObject& object, const Transform2D& outer);

    /// Stretches a picture over `area`.
    void drawTexture(const Texture& texture, const Rect& area, const QuadStyle& style = {});
    /// Stretches the texels `source` over `area`: the call for glyphs.
    void drawQuad(GpuTexture& texture, const Rect& source, const Rect& area, const QuadStyle& style = {});
    void fillRect(const Rect& area, const QuadStyle& style);
    void drawStored(const std::vector<StoredQuad>& quads);

    /// Leaves out what lies wholly inside one of `areas`, in pixels of the screen: what a later layer paints over.
    void hide(std::vector<Rect> areas) { mHidden = std::move(areas); }
    /// Whether `area`, in pixels of the target, lies wholly inside one of the areas hidden from this painter.
    bool isHidden(const Rect& area) const;
    bool hidesAnything() const { return !mHidden.empty(); }

    /// Narrows the clip for the rest of the current object's `render`.
    void clipTo(const Rect& area);
    /// False when nothing drawn inside `area` could be seen.
    bool isVisible(const Rect& area) const;

    /// From the current object's coordinates to pixels of the target.
    const Transform2D& transform() const { return mState.transform; }
    /// The current object's alpha times that of its ancestors.
    double alpha() const { return mState.alpha; }

    /// For an object with a program of its own: draws the pending quads and applies the clip. When this gives true,
    /// draw and then call `endCustomDraw`.
    [[nodiscard]] bool beginCustomDraw();
    void endCustomDraw();
    /// False when something was met that cannot be kept as quads.
    bool isRecordingComplete() const { return mRecordingComplete; }

private:
    struct State {
        Transform2D transform;
        double alpha = 1;
        BlendMode blendMode = BlendMode::AUTO;
        Rect clip;
    };

    void drawMasked(DisplayObject& object);
    bool isClipped() const;
    void submit(GpuTexture* texture, Rect source, Transform2D placement, QuadStyle style, BlendMode mode);

    State mState;
    QuadRenderer* mRenderer = nullptr;
    std::vector<StoredQuad>* mRecording = nullptr;
    bool mRecordingComplete = true;
    std::vector<Rect> mHidden;
};
