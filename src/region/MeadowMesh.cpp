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

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

/// Corner n lies between the sides n and n + 1.
constexpr std::array<Point, Tile::SIDE_COUNT> HEXAGON = {
    {{-60, 20}, {-60, -20}, {0, -40}, {60, -20}, {60, 20}, {0, 40}}};
constexpr std::array<uint32_t, 12> HEXAGON_TRIANGLES = {0, 1, 3, 0, 3, 4, 1, 2, 3, 4, 5, 0};
constexpr int TRIANGLES_PER_TILE = int(HEXAGON_TRIANGLES.size()) / 3;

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
    mTileBounds = {};
    mDrawnTiles = {};
    mTilesInside = 0;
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
    mTileBounds.push_back(hexagon);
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
    GpuContext& gpu = GpuContext::current();
    if (gpu.isDrawing()) {
        if (!mMesh) {
            mMesh = std::make_unique<GpuMesh>(std::vector{4, 3});
            mMesh->setVertices(std::exchange(mVertices, {}));
        }
        const auto afterLast = std::ranges::find_if(mColumns.rbegin(), mColumns.rend(), seen).base();
        const Transform2D& placed = painter.transform();
        const int inside =
            sortTiles(painter, {0, 0, double(gpu.targetWidth()), double(gpu.targetHeight())}, first, afterLast);
        const auto [toClipX, toClipY, clipX, clipY] = gpu.pixelToClip();
        gpu.shared<MeadowProgram>().setVector("toClip", placed.a * toClipX, placed.d * toClipY,
                                              placed.tx * toClipX + clipX, placed.ty * toClipY + clipY);
        gpu.bindTexture(0, mSheet.get());
        gpu.setBlendMode(BlendMode::NONE);
        mMesh->drawRange(0, inside * TRIANGLES_PER_TILE);
        mMesh->drawRange(inside * TRIANGLES_PER_TILE, (int(mDrawnTiles.size()) - inside) * TRIANGLES_PER_TILE);
    }
    painter.endCustomDraw();
}

// Once one corner of a run of triangles lies outside the target, the renderer sends the whole run through its clipping
// stage, which costs more than setting the triangles up. So the tiles wholly inside go in a run of their own, those
// that reach over an edge follow, and those wholly outside are left out. The hexagons meet without overlapping, so the
// order in which they are drawn shows nowhere. Tiles wholly under what a later layer paints over are left out too.
int MeadowMesh::sortTiles(const Painter& painter, const Rect& target, std::vector<Column>::const_iterator first,
                          std::vector<Column>::const_iterator afterLast) {
    const Transform2D& placed = painter.transform();
    // Well clear of the rounding of the GPU's corners.
    constexpr double MARGIN = 1;
    const Rect inner = target.inflated(-MARGIN, -MARGIN);
    const Rect outer = target.inflated(MARGIN, MARGIN);
    std::vector<int> inside;
    std::vector<int> edge;
    for (auto column = first; column != afterLast; ++column) {
        const Rect onTarget = placed.apply(column->bounds);
        if (!onTarget.intersects(outer) || painter.isHidden(onTarget))
            continue;
        const int end = std::next(column) == mColumns.end() ? mTiles : std::next(column)->firstTile;
        const bool columnInside = inner.contains(onTarget);
        for (int tile = column->firstTile; tile < end; ++tile) {
            const Rect hexagon =
                columnInside && !painter.hidesAnything() ? onTarget : placed.apply(mTileBounds[size_t(tile)]);
            if (painter.isHidden(hexagon))
                continue;
            if (columnInside || inner.contains(hexagon))
                inside.push_back(tile);
            else if (hexagon.intersects(outer))
                edge.push_back(tile);
        }
    }
    const int insideCount = int(inside.size());
    inside.insert(inside.end(), edge.begin(), edge.end());
    if (insideCount == mTilesInside && inside == mDrawnTiles)
        return mTilesInside;
    std::vector<uint32_t> indices;
    indices.reserve(inside.size() * HEXAGON_TRIANGLES.size());
    for (const int tile : inside) {
        for (const uint32_t corner : HEXAGON_TRIANGLES)
            indices.push_back(uint32_t(tile * Tile::SIDE_COUNT) + corner);
    }
    mMesh->setIndices(indices);
    mDrawnTiles = std::move(inside);
    return mTilesInside = insideCount;
}
