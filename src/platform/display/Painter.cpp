/*
 * Walks display objects and turns what they draw into quads, either sent to the shared
 * `QuadRenderer` or recorded in a list for a flattened container. `mState` carries transform,
 * alpha, blend mode and clip down the tree, and a `Restorer` puts it back after each object.
 * Textures, fills and stored quads meet in `submit`, which clips, drops and simplifies them. The
 * renderer gathers quads, so it must be flushed before the scissor changes and when the painter
 * ends.
 */
#include "platform/display/Painter.h"

#include "platform/display/DisplayObject.h"
#include "platform/display/QuadRenderer.h"
#include "platform/display/Texture.h"
#include "platform/gpu/GpuContext.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr Rect UNBOUNDED_CLIP{-1e9, -1e9, 2e9, 2e9};
constexpr Rect UNIT_SQUARE{0, 0, 1, 1};
/// From this many pixels on, drawing an opaque quad without blending, or a quad of plain colour without reading a
/// texture, is worth a draw call of its own.
constexpr double UNBLENDED_MIN_AREA = 400 * 400;

Transform2D stretchOver(const Rect& area) {
    return {area.width, 0, 0, area.height, area.x, area.y};
}

// Rounds the edges rather than the size, so that neighbours sharing an edge still do: x 0.4 and
// width 10.2 give 0 and 11.
Rect snappedToPixels(const Rect& area) {
    const double left = std::round(area.x);
    const double top = std::round(area.y);
    return {left, top, std::round(area.right()) - left, std::round(area.bottom()) - top};
}

/// Cuts an upright quad down to `kept`, a part of its bounds.
void cutQuad(Rect& source, Transform2D& placement, const Rect& kept) {
    // The share is in the unit square: a quad from 0 to 100 kept from 50 on has a share from 0.5
    // to 1, so a source from 0 to 64 becomes 32 to 64. Inverting the placement makes this hold for
    // mirrored quads, too.
    const Rect share = placement.inverted().apply(kept);
    source = stretchOver(source).apply(share);
    placement = placement * stretchOver(share);
}

/// Puts a variable back at the end of a scope, also when a node throws.
template <class T> struct Restorer {
    explicit Restorer(T& variable) : place(variable), saved(variable) {}
    ~Restorer() { place = saved; }

    T& place;
    T saved;
};

} // namespace

Painter::Painter() : mRenderer(&QuadRenderer::instance()) {
    const GpuContext& gpu = GpuContext::current();
    mState.blendMode = BlendMode::NORMAL;
    if (gpu.isDrawing())
        mState.clip = {0, 0, double(gpu.targetWidth()), double(gpu.targetHeight())};
}

Painter::Painter(std::vector<StoredQuad>& recording) : mRecording(&recording) {
    // Recording starts without a clip, as the clip of the moment is applied when the list is
    // drawn.
    mState.clip = UNBOUNDED_CLIP;
}

Painter::~Painter() {
    if (mRenderer)
        mRenderer->flush();
}

void Painter::draw(DisplayObject& object, const Transform2D& outer) {
    const Restorer restorer(mState);
    mState.transform = mState.transform * outer;
    draw(object);
}

void Painter::draw(DisplayObject& object) {
    if (!object.visible() || object.alpha() <= 0)
        return;
    const Restorer restorer(mState);
    mState.transform = mState.transform * object.transform();
    mState.alpha *= object.alpha();
    if (object.blendMode() != BlendMode::AUTO)
        mState.blendMode = object.blendMode();
    if (object.clipRect())
        clipTo(*object.clipRect());
    // A clip only shrinks on the way down, so nothing below could show.
    if (mState.clip.isEmpty())
        return;
    if (object.mask())
        drawMasked(object);
    else
        object.render(*this);
}

void Painter::drawMasked(DisplayObject& object) {
    if (mRecording) {
        // A mask cannot be kept as quads, so the container draws its children directly instead.
        mRecordingComplete = false;
        return;
    }
    const Rect area =
        snappedToPixels(mState.transform.apply(object.mask()->bounds()).inflated(1, 1)).intersection(mState.clip);
    if (area.isEmpty())
        return;
    const Rect whole{0, 0, area.width, area.height};
    // Shifts the area's corner to the textures' origin. Alpha is 1 here, as the last `submit`
    // applies it once to the finished picture, and overlapping parts then fade as one.
    const State inside{Transform2D::translation(-area.x, -area.y) * mState.transform, 1, BlendMode::NORMAL, whole};
    const auto content = make<GpuTexture>(int(area.width), int(area.height));
    const auto shape = make<GpuTexture>(int(area.width), int(area.height));
    {
        const Restorer restorer(mState);
        const Restorer hidden(mHidden);
        mState = inside;
        // The hidden areas are in the outer target's pixels and do not fit the textures.
        mHidden.clear();
        {
            const TargetScope scope(*shape);
            draw(*object.mask());
        }
        const TargetScope scope(*content);
        object.render(*this);
        mRenderer->add(shape.get(), whole, stretchOver(whole), {}, BlendMode::MASK);
    }
    submit(content.get(), whole, stretchOver(area), {}, BlendMode::AUTO);
    mRenderer->flush();
}

void Painter::drawTexture(const Texture& texture, const Rect& area, const QuadStyle& style) {
    const Rect content = texture.content();
    if (content.isEmpty())
        return;
    // A texture of 100 by 50 with content 80 wide from 10, drawn 200 by 100, gives a quad 160 wide
    // from 20.
    const double scaleX = area.width / texture.width();
    const double scaleY = area.height / texture.height();
    drawQuad(
        texture.storage(), texture.source(),
        {area.x + content.x * scaleX, area.y + content.y * scaleY, content.width * scaleX, content.height * scaleY},
        style);
}

void Painter::drawQuad(GpuTexture& texture, const Rect& source, const Rect& area, const QuadStyle& style) {
    submit(&texture, source, mState.transform * stretchOver(area), style, BlendMode::AUTO);
}

void Painter::fillRect(const Rect& area, const QuadStyle& style) {
    submit(nullptr, {}, mState.transform * stretchOver(area), style, BlendMode::AUTO);
}

void Painter::drawStored(const std::vector<StoredQuad>& quads) {
    for (const StoredQuad& quad : quads)
        submit(quad.texture.get(), quad.source, mState.transform * quad.placement, quad.style, quad.blendMode);
}

void Painter::submit(GpuTexture* texture, Rect source, Transform2D placement, QuadStyle style, BlendMode mode) {
    // Nearly every quad is upright, and its bounds are its corners.
    const bool upright = placement.b == 0 && placement.c == 0;
    // A mirrored side runs left or up from its origin: an `a` of -100 at tx 300 covers 200 to 300.
    const Rect bounds =
        upright ? Rect{placement.tx + (placement.a < 0 ? placement.a : 0),
                       placement.ty + (placement.d < 0 ? placement.d : 0), std::abs(placement.a), std::abs(placement.d)}
                : placement.apply(UNIT_SQUARE);
    const bool inside = mState.clip.contains(bounds);
    const Rect kept = inside ? bounds : bounds.intersection(mState.clip);
    style.alpha = std::min(style.alpha, 1.0f) * float(mState.alpha);
    if (kept.isEmpty() || !(style.alpha > 0) || (hidesAnything() && isHidden(kept)))
        return;
    if (mode == BlendMode::AUTO)
        mode = mState.blendMode;

    if (!inside && upright)
        cutQuad(source, placement, kept);
    if (mRecording) {
        // A turned quad that a clip cuts cannot be stored as cut, so the list alone would show too
        // much.
        mRecordingComplete = mRecordingComplete && (inside || upright);
        mRecording->push_back({texture, source, placement, style, mode});
        return;
    }
    if (texture && !texture->handle())
        return;

    const bool large = kept.width * kept.height >= UNBLENDED_MIN_AREA;
    // A white picture tinted is its tint.
    if (texture && large && texture->isWhite(source))
        texture = nullptr;
    const bool opaque = style.alpha >= 1 && (!texture || texture->isOpaque());
    // At full alpha a normal blend gives just the source colour, so going without it changes
    // nothing.
    if (mode == BlendMode::NORMAL && opaque && large)
        mode = BlendMode::NONE;
    // Turned quads are not cut to the clip, so the scissor does it. A clip of the target's full
    // size needs none, as the target's own edge cuts them.
    const bool scissored = !inside && !upright && isClipped() && beginCustomDraw();
    if (!texture && large)
        mRenderer->addPlain(placement, style, mode);
    else
        mRenderer->add(texture, source, placement, style, mode);
    if (scissored) {
        mRenderer->flush();
        endCustomDraw();
    }
}

// One area must hold it all; two that cover it only together do not count.
bool Painter::isHidden(const Rect& area) const {
    return std::ranges::any_of(mHidden, [&](const Rect& hidden) { return hidden.contains(area); });
}

void Painter::clipTo(const Rect& area) {
    const Rect placed = mState.transform.apply(area);
    // Recorded clips stay exact, since their pixels are known only once the list is drawn.
    mState.clip = mState.clip.intersection(mRecording ? placed : snappedToPixels(placed));
}

bool Painter::isClipped() const {
    const GpuContext& gpu = GpuContext::current();
    // Comparing sizes is enough, as the clip starts as the whole target and only shrinks.
    return mState.clip.width < gpu.targetWidth() || mState.clip.height < gpu.targetHeight();
}

bool Painter::isVisible(const Rect& area) const {
    return mState.transform.apply(area).intersects(mState.clip);
}

bool Painter::beginCustomDraw() {
    if (mRecording) {
        mRecordingComplete = false;
        return false;
    }
    // What was queued before must be drawn without the new scissor. In the same way, a caller
    // flushes its own quads before `endCustomDraw`.
    mRenderer->flush();
    if (isClipped())
        GpuContext::current().setScissor(mState.clip);
    return true;
}

void Painter::endCustomDraw() {
    GpuContext::current().setScissor(std::nullopt);
}
