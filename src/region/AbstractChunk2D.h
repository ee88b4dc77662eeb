#pragma once

#include "base/Geometry.h"
#include "base/Ref.h"
#include "region/PropBatch.h"
#include "region/mapdata/Tile.h"

#include <vector>

class AbstractRegion;
class DisplayContainer;
class Image;
class MapObject;
class MeadowMesh;
class QuadBatch;

/// A block of 24 x 24 tiles. It builds its water, ground and props when it first comes into view, and lies on the
/// view's layers only while it is in view. A subclass adds the rails.
class AbstractChunk2D : public Object {
public:
    static constexpr int NUM_TILES_X = 24;
    static constexpr int NUM_TILES_Y = 24;
    static constexpr int WIDTH = NUM_TILES_X * Tile::TILE_WIDTH;
    static constexpr int HEIGHT = NUM_TILES_Y * Tile::ROW_SPACING;

    /// The view owns its chunks.
    AbstractChunk2D(AbstractRegion& view, int column, int row);
    /// Disposes the buildings, too.
    void dispose() override;

    /// The top left corner.
    double x() const { return mX * WIDTH; }
    double y() const { return mY * HEIGHT; }
    bool visible() const { return mVisible; }

    /// Shows or hides the chunk, by whether it lies in that part of the map.
    void check(const Rect& area);

    void addBuilding(Point position, const Ref<DisplayObject>& image, const Ref<MapObject>& object);
    /// Only before the chunk is built. One image may serve many props.
    void addProp(Point position, const Ref<Image>& image, int layer);
    void addRailHighlight(Point position, const Ref<Image>& image);

protected:
    /// Called for each track tile while the chunk is built.
    virtual void createRail(const Tile& /*tile*/) {}
    /// For `createRail`: puts the picture on the tile.
    void addRail(const Tile& tile, const Ref<Image>& image);
    AbstractRegion& view() const { return mView; }

private:
    struct PropData {
        Point position;
        int layer;
        Ref<Image> image;
    };

    int index() const;
    std::vector<Ref<DisplayObject>> parts() const;
    void onShow();
    void onHide();
    void buildChunk();
    void buildWater();
    void buildTile(const Tile& tile);
    void createProp(const PropData& prop);
    void centreOn(Image& image, Point position) const;

    AbstractRegion& mView;
    int mX;
    int mY;
    Rect mBounds;
    bool mVisible = false;
    bool mInitialized = false;

    Ref<QuadBatch> mWaterBatch;
    Ref<MeadowMesh> mMeadow;
    Ref<QuadBatch> mTileBatch;
    Ref<DisplayContainer> mRailLayer;
    Ref<DisplayContainer> mRailHighlight;
    Ref<DisplayContainer> mBuildingLayer;
    std::vector<Ref<MapObject>> mBuildings;
    std::vector<PropData> mProps;
    std::vector<PropBatch::Prop> mPlacedProps;
};
