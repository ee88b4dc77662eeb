/*
 * Darkens the parts of the map that are far from connected objects. A mask on the CPU holds the
 * state: `updateColor` veils it and adds a spot of light for each connected object, and `upload`
 * makes a texture and a mesh from it. Both run late, when `mInvalid` or a cleared `mUploaded` asks
 * for them, so several changes between two frames cost one repaint. `render` then draws the mesh
 * at the place that `setPos` gave.
 */
#include "region/effects/FOW.h"

#include "base/Numbers.h"
#include "manager/core/Core.h"
#include "platform/gpu/GpuContext.h"
#include "platform/gpu/GpuMesh.h"
#include "platform/gpu/GpuTexture.h"
#include "platform/gpu/ShaderProgram.h"
#include "region/effects/EffectSupport.h"
#include "region/mapdata/Tile.h"
#include "region/objects/ObjectManager.h"
#include "region/objects/StaticObject.h"
#include "region/tracks/TrackManager.h"

#include <algorithm>
#include <cmath>

namespace {

// An untouched pixel has alpha 112, so the shader darkens it by 1 - 112/255, about 0.56, times the
// strength.
constexpr Pixel VEILED = {0, 0, 0, 0x70};
// Width of a spot of light, in map columns.
constexpr double SPOT_COLUMNS = 15;

// Mesh positions are mask pixels, so the 256 in the shader has to equal `TEXTURE_SIZE`; otherwise
// the mask would not line up with the mesh.
struct FogProgram : ShaderProgram {
    FogProgram()
        : ShaderProgram(R"(
            uniform vec4 maskToClip;
            layout(location = 0) in vec2 position;
            out vec2 uv;
            void main() {
                uv = position / 256.0;
                gl_Position = vec4(position * maskToClip.xy + maskToClip.zw, 0.0, 1.0);
            })",
                        R"(
            uniform sampler2D mask;
            uniform vec4 strength;
            in vec2 uv;
            out vec4 result;
            void main() { result = vec4(0.0, 0.0, 0.0, (1.0 - texture(mask, uv).a) * strength.x); })") {}
};

/// The brush's opacity between its pixels.
double opacityAt(const Bitmap& brush, double x, double y) {
    // Pixel centres lie at halves. For x = 3.2 the neighbours are pixels 2 and 3, with weight 0.7
    // on the latter. Near the border this asks the bitmap for pixels just outside it.
    const int left = int(std::floor(x - 0.5));
    const int top = int(std::floor(y - 0.5));
    const auto along = [&](int row) {
        return std::lerp(double(brush.pixel(left, row).a), double(brush.pixel(left + 1, row).a), x - 0.5 - left);
    };
    return std::lerp(along(top), along(top + 1), y - 0.5 - top);
}

} // namespace

FOW::FOW() : mMask(TEXTURE_SIZE, TEXTURE_SIZE) {}

FOW::~FOW() = default;

void FOW::dispose() {
    mEnabled = false;
    // Keeps a late `isInFog` from repainting the mask that is emptied below.
    mInvalid = false;
    mVeil = nullptr;
    if (mTexture)
        std::exchange(mTexture, nullptr)->dispose();
    mMask = {};
    Object::dispose();
}

void FOW::init(const Value&, const Callback<>&) {
    updateColor();
}

void FOW::setSize(int width, int height) {
    // At least 1, because `toMask` divides by both sizes.
    mWidth = std::max(width, 1);
    mHeight = std::max(height, 1);
    invalidate();
}

void FOW::setPos(double x, double y, double scale) {
    mMapPosition = {x, y};
    mScale = scale;
}

Point FOW::toMask(Point onMap) const {
    return {onMap.x * TEXTURE_SIZE / Tile::TILE_WIDTH / mWidth, onMap.y * TEXTURE_SIZE / Tile::TILE_HEIGHT / mHeight};
}

bool FOW::isInFog(double x, double y) {
    // A change since the last frame may not be painted yet, so the mask is brought up to date
    // before it is read.
    if (mInvalid)
        updateColor();
    const Point onMask = toMask({x, y});
    return mMask.pixel(toInt32(onMask.x), toInt32(onMask.y)).rgb() != 0;
}

void FOW::updateColor() {
    mInvalid = false;
    mUploaded = false;
    mMask.fill(VEILED);
    const Ref<ObjectManager> objects = core()->objectManager();
    const Ref<TrackManager> tracks = core()->trackManager();
    // Without the managers the mask stays veiled all over.
    if (!objects || !tracks)
        return;
    for (const auto& [id, object] : objects->getObjects()) {
        if (tracks->isConnected(id)) {
            const Point centre = toMask(object->position());
            // The size is converted from columns to mask pixels: on a map 60 columns wide, a spot
            // covers a quarter of the mask's width.
            drawCircle(centre.x, centre.y, SPOT_COLUMNS * TEXTURE_SIZE / mWidth);
        }
    }
}

void FOW::drawCircle(double cx, double cy, double size) {
    if (mBrush.width() == 0)
        mBrush = loadEffectPicture("ImgFogOfWar_64.png");
    const Rect spot{cx - size / 2, cy - size / 2, size, size};
    const double toBrush = mBrush.width() / size;
    for (int y = int(std::floor(spot.y)); y < spot.bottom(); ++y) {
        for (int x = int(std::floor(spot.x)); x < spot.right(); ++x) {
            const int light = int(opacityAt(mBrush, (x + 0.5 - spot.x) * toBrush, (y + 0.5 - spot.y) * toBrush));
            // Overlapping spots add up, and the limit stops a bright pixel from wrapping round to
            // dark: 200 + 100 would become 44. A light of 143 is enough to bring a veiled alpha of
            // 112 to 255, fully open.
            const auto add = [light](uint8_t channel) { return uint8_t(std::min(channel + light, 255)); };
            const Pixel old = mMask.pixel(x, y);
            mMask.setPixel(x, y, {add(old.r), add(old.g), add(old.b), add(old.a)});
        }
    }
}

void FOW::upload() {
    mUploaded = true;
    if (mTexture)
        mTexture->upload(mMask);
    else
        mTexture = make<GpuTexture>(mMask);

    // The mask is read between its pixels, so a cell of the mesh reaches from one pixel's centre to the next ones'.
    const auto isOpen = [this](int x, int y) { return mMask.pixel(x, y).a == 255; };
    // One cell more than pixels in each direction, since the cells lie between pixel centres. A
    // cell is left out only if all four pixels around it are open, as the shader would draw
    // nothing there.
    std::vector<Rect> veiled = coverCells(TEXTURE_SIZE + 1, TEXTURE_SIZE + 1, [&](int x, int y) {
        return !(isOpen(x - 1, y - 1) && isOpen(x, y - 1) && isOpen(x - 1, y) && isOpen(x, y));
    });
    // Cell x runs from the centre of pixel x - 1 to that of pixel x, hence the shift by half a
    // pixel.
    for (Rect& area : veiled)
        area = {area.x - 0.5, area.y - 0.5, area.width, area.height};
    mVeil = makeRectMesh(veiled);
}

void FOW::render() {
    if (!mEnabled || !isFrameDrawn())
        return;
    // This must come before the upload check, because `updateColor` clears `mUploaded`.
    if (mInvalid)
        updateColor();
    if (!mUploaded)
        upload();

    GpuContext& gpu = GpuContext::current();
    const auto [toClipX, toClipY, clipX, clipY] = gpu.pixelToClip();
    // `toMask` has no offset, so the point (1, 1) yields the plain ratio. With 0.02 mask pixels
    // per map pixel and a scale of 0.5, one mask pixel is 25 pixels wide on the screen.
    const Point maskPerMapPixel = toMask({1, 1});
    FogProgram& program = gpu.shared<FogProgram>();
    program.setVector("maskToClip", mScale / maskPerMapPixel.x * toClipX, mScale / maskPerMapPixel.y * toClipY,
                      mMapPosition.x * toClipX + clipX, mMapPosition.y * toClipY + clipY);
    program.setVector("strength", mAlpha);
    gpu.bindTexture(0, mTexture.get());
    gpu.setBlendMode(BlendMode::NORMAL);
    mVeil->draw();
}
