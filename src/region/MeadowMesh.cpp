#include "region/MeadowMesh.h"

#include "base/Random.h"
#include "platform/display/Image.h"
#include "platform/display/Painter.h"
#include "platform/display/Texture.h"
#include "platform/gpu/GpuContext.h"
#include "platform/gpu/GpuMesh.h"
#include "platform/gpu/ShaderProgram.h"
#include "region/mapdata/MapData.h"
#include "region/mapdata/Region2DProperties.h"

#include <cmath>

namespace {

/// Corner n lies between the sides n and n + 1.
constexpr std::array<Point, Tile::SIDE_COUNT> HEXAGON = {
    {{-60, 20}, {-60, -20}, {0, -40}, {60, -20}, {60, 20}, {0, 40}}};
constexpr std::array<uint32_t, 12> HEXAGON_TRIANGLES = {0, 1, 3, 0, 3, 4, 1, 2, 3, 4, 5, 0};

/// What the driest meadow gains in red, green and blue; the lushest loses as much.
constexpr std::array<double, 3> DRYNESS = {0.15, 0.06, 0.05};

struct MeadowProgram : ShaderProgram {
    MeadowProgram()
        : ShaderProgram(R"(
            uniform vec4 toClip;
            layout(location = 0) in vec4 positionAndUv;
            layout(location = 1) in vec3 colour;
            out vec2 uv;
            out vec3 tint;
            void main() {
                uv = positionAndUv.zw;
                tint = colour;
                gl_Position = vec4(positionAndUv.xy * toClip.xy + toClip.zw, 0.0, 1.0);
            })",
                        R"(
            uniform sampler2D sheet;
            in vec2 uv;
            in vec3 tint;
            out vec4 result;
            void main() { result = vec4(texture(sheet, uv).rgb * tint, 1.0); })") {}
};

/// Smooth noise from -1 to 1, with one bump to a unit square.
double meadowNoise(Point at) {
    const double left = std::floor(at.x);
    const double top = std::floor(at.y);
    const auto valueAt = [](double x, double y) {
        return Random(std::uint64_t(std::int64_t(x * 7919 + y))).uniform(-1, 1);
    };
    const auto ease = [](double share) { return share * share * (3 - 2 * share); };
    const auto along = [&](double y) { return std::lerp(valueAt(left, y), valueAt(left + 1, y), ease(at.x - left)); };
    return std::lerp(along(top), along(top + 1), ease(at.y - top));
}

} // namespace

MeadowMesh::MeadowMesh(const MapData& map, Point origin) : mMap(map), mOrigin(origin) {}

MeadowMesh::~MeadowMesh() = default;

void MeadowMesh::dispose() {
    mSheet = nullptr;
    mMesh = nullptr;
    mVertices = {};
    mTiles = 0;
    mColumns = {};
    DisplayObject::dispose();
}

std::array<float, 3> MeadowMesh::tintAt(const Tile& tile, int corner) const {
    // The grass on the coast pictures has no tint.
    for (const int side : {corner, (corner + 1) % Tile::SIDE_COUNT}) {
        const Tile next = tile.getNext(side);
        if (mMap.getTerrainType(next.getX(), next.getY()) != Region2DProperties::TERRAIN_TYPE_GRAS)
            return {1, 1, 1};
    }
    const Point onMap = tile.getPos() + HEXAGON[size_t(corner)];
    const Point onGround{onMap.x, 2 * onMap.y};
    const double dryness = 0.7 * meadowNoise(onGround / 1100) + 0.4 * meadowNoise(onGround / 310);
    return {float(1 + DRYNESS[0] * dryness), float(1 + DRYNESS[1] * dryness), float(1 + DRYNESS[2] * dryness)};
}

void MeadowMesh::add(const Tile& tile, const Image& picture) {
    const Texture& texture = *picture.texture();
    mSheet = &texture.storage();
    const Point centre = tile.getPos() - mOrigin;
    const Point centreInSheet{texture.source().x - texture.content().x + texture.width() / 2,
                              texture.source().y - texture.content().y + texture.height() / 2};
    for (int corner = 0; corner < Tile::SIDE_COUNT; ++corner) {
        const Point offset = HEXAGON[size_t(corner)];
        const Point texel = centreInSheet + offset / picture.scaleX();
        const auto [red, green, blue] = tintAt(tile, corner);
        mVertices.insert(mVertices.end(),
                         {float(centre.x + offset.x), float(centre.y + offset.y), float(texel.x / mSheet->width()),
                          float(texel.y / mSheet->height()), red, green, blue});
    }
    const Rect hexagon = Rect{centre.x, centre.y, 0, 0}.inflated(Tile::TILE_WIDTH / 2.0, Tile::TILE_HEIGHT / 2.0);
    mBounds = mBounds.united(hexagon);
    if (mColumns.empty() || mColumns.back().x != tile.getX())
        mColumns.push_back({.x = tile.getX(), .firstTile = mTiles, .bounds = hexagon});
    else
        mColumns.back().bounds = mColumns.back().bounds.united(hexagon);
    ++mTiles;
    markChanged();
}

void MeadowMesh::render(Painter& painter) {
    if (mTiles == 0 || !painter.isVisible(mBounds))
        return;
    // A chunk is larger than the window, so most of its columns usually lie outside it: only the run of columns from
    // the first one that can be seen to the last goes to the GPU.
    const auto seen = [&painter](const Column& column) { return painter.isVisible(column.bounds); };
    const auto first = std::ranges::find_if(mColumns, seen);
    if (first == mColumns.end() || !painter.beginCustomDraw())
        return;
    const auto afterLast = std::ranges::find_if(mColumns.rbegin(), mColumns.rend(), seen).base();
    const int firstTile = first->firstTile;
    const int endTile = afterLast == mColumns.end() ? mTiles : afterLast->firstTile;
    if (!mMesh) {
        std::vector<uint32_t> indices;
        for (int tile = 0; tile < mTiles; ++tile) {
            for (const uint32_t corner : HEXAGON_TRIANGLES)
                indices.push_back(uint32_t(tile * Tile::SIDE_COUNT) + corner);
        }
        mMesh = std::make_unique<GpuMesh>(std::vector{4, 3});
        mMesh->setVertices(std::exchange(mVertices, {}));
        mMesh->setIndices(indices);
    }
    GpuContext& gpu = GpuContext::current();
    const auto [toClipX, toClipY, clipX, clipY] = gpu.pixelToClip();
    const Transform2D& placed = painter.transform();
    gpu.shared<MeadowProgram>().setVector("toClip", placed.a * toClipX, placed.d * toClipY, placed.tx * toClipX + clipX,
                                          placed.ty * toClipY + clipY);
    gpu.bindTexture(0, mSheet.get());
    gpu.setBlendMode(BlendMode::NONE);
    constexpr int TRIANGLES_PER_TILE = int(HEXAGON_TRIANGLES.size()) / 3;
    mMesh->drawRange(firstTile * TRIANGLES_PER_TILE, (endTile - firstTile) * TRIANGLES_PER_TILE);
    painter.endCustomDraw();
}
