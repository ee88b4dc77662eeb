#pragma once

#include "platform/display/DisplayObject.h"

#include <array>
#include <memory>
#include <vector>

class GpuMesh;
class GpuTexture;
class Image;
class MapData;
class Tile;

/// The grass of a chunk, as hexagons that meet exactly. They are drawn once each and without blending, which is what
/// keeps a full screen of ground cheap. A slow tint lays lush and dry stretches over them, so that no pattern repeats.
class MeadowMesh final : public DisplayObject {
public:
    /// `origin` is where the mesh lies on the map.
    MeadowMesh(const MapData& map, Point origin);
    ~MeadowMesh() override;
    void dispose() override;

    /// Only before the first draw, column by column. All pictures come from one atlas, and reach a little beyond their
    /// hexagon.
    void add(const Tile& tile, const Image& picture);

    Rect localBounds() const override { return mBounds; }
    void render(Painter& painter) override;

private:
    /// The tiles of one column of the map, which follow each other in the mesh.
    struct Column {
        int x = 0;
        int firstTile = 0;
        Rect bounds;
    };

    std::array<float, 3> tintAt(const Tile& tile, int corner) const;
    /// Decides which of the columns' tiles go to the GPU and in which order; gives the number of those wholly inside.
    int sortTiles(const Painter& painter, const Rect& target, std::vector<Column>::const_iterator first,
                  std::vector<Column>::const_iterator afterLast);

    const MapData& mMap;
    Point mOrigin;
    Rect mBounds;
    int mTiles = 0;
    std::vector<Column> mColumns;
    std::vector<Rect> mTileBounds;
    /// What the index buffer holds: the tiles wholly inside the target, then those that reach over its edges.
    std::vector<int> mDrawnTiles;
    int mTilesInside = 0;
    Ref<GpuTexture> mSheet;
    std::vector<float> mVertices;
    std::unique_ptr<GpuMesh> mMesh;
};
