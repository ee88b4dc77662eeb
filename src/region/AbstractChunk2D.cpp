/*
 * Draws one block of the map and puts it on the region's shared layers while it is in view.
 * check() compares the chunk's bounds with the visible area and calls onShow() or onHide() when
 * the answer changes. The first onShow() builds water, tiles and props from the map data; later
 * ones attach the finished parts again. Positions are relative to the chunk's corner, except those
 * of finished props and rail highlights, which count from the corner of the map.
 */
#include "region/AbstractChunk2D.h"

#include "base/Random.h"
#include "platform/display/Image.h"
#include "platform/display/QuadBatch.h"
#include "region/AbstractRegion.h"
#include "region/MapPictures.h"
#include "region/MeadowMesh.h"
#include "region/objects/MapObject.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

constexpr int GRASS_PICTURES = 31;
constexpr std::string_view OPEN_SEA = "coast111111";
constexpr int WATER_WIDTH = 180;
constexpr int WATER_HEIGHT = 120;
/// The tiles that a water picture can show under, from the one at its top left corner.
constexpr std::array<TileOffset, 9> UNDER_WATER_PICTURE = {
    {{0, 0}, {1, 0}, {2, 0}, {-1, 1}, {0, 1}, {1, 1}, {0, 2}, {1, 2}, {2, 2}}};
/// A chunk counts as in view a little before it reaches the view from the side.
constexpr double WIDTH_SLACK = 1.02;
/// From the position that the map file gives a prop to the middle of its picture.
constexpr Point PROP_CENTRE = {Tile::TILE_WIDTH / 2.0, Tile::TILE_HEIGHT / 2.0};

/// Keeps a layer's chunks in reading order, so that what overlaps at their borders does not depend on the way there.
void attachChunkPart(DisplayContainer& layer, const Ref<DisplayObject>& part) {
    // Compares y first, then x: among parts at (0, 0), (500, 0) and (0, 300), one at (250, 0) goes
    // in at index 1. With none later, it goes last.
    const auto later = std::ranges::find_if(layer.children(), [&](const Ref<DisplayObject>& other) {
        return std::pair(other->y(), other->x()) > std::pair(part->y(), part->x());
    });
    layer.addChildAt(part, int(later - layer.children().begin()));
}

} // namespace

// mBounds and mMeadow are made from x() and y(), which read mX and mY, so those two must stay
// declared first.
AbstractChunk2D::AbstractChunk2D(AbstractRegion& view, int column, int row)
    : mView(view), mX(column), mY(row), mBounds{x(), y(), WIDTH, HEIGHT}, mWaterBatch(make<QuadBatch>()),
      mMeadow(make<MeadowMesh>(view.map(), Point{x(), y()})), mTileBatch(make<QuadBatch>()),
      mRailLayer(make<DisplayContainer>()), mRailHighlight(make<DisplayContainer>()),
      mBuildingLayer(make<DisplayContainer>()) {
    for (const Ref<DisplayObject>& part : parts()) {
        part->setPosition(x(), y());
        part->setTouchable(false);
    }
    // Highlights arrive with positions on the whole map, so their container must not add the
    // chunk's corner again.
    mRailHighlight->setPosition(0, 0);
}

int AbstractChunk2D::index() const {
    return mX + mY * Region2DProperties::NUM_CUNKS_X;
}

// What is listed here gets the chunk's position, leaves the view in onHide() and is disposed with
// the chunk. onShow() attaches each part by name, so a new part needs a line there, too.
std::vector<Ref<DisplayObject>> AbstractChunk2D::parts() const {
    return {mWaterBatch, mMeadow, mTileBatch, mRailLayer, mRailHighlight, mBuildingLayer};
}

void AbstractChunk2D::dispose() {
    for (const Ref<MapObject>& building : std::exchange(mBuildings, {}))
        building->dispose();
    for (const Ref<DisplayObject>& part : parts())
        part->dispose();
    mProps.clear();
    mPlacedProps.clear();
    Object::dispose();
}

void AbstractChunk2D::check(const Rect& area) {
    const Rect both = mBounds.united(area);
    // Two boxes overlap when the box round both is narrower than their widths together. With a
    // chunk and an area 1000 wide each, a gap of 30 gives 2030 < 2040 and still counts; a gap of
    // 50 does not. Vertically there is no slack, and touching edges are out of view.
    const bool inView =
        both.width < (mBounds.width + area.width) * WIDTH_SLACK && both.height < mBounds.height + area.height;
    if (inView == mVisible)
        return;
    mVisible = inView;
    if (inView)
        onShow();
    else
        onHide();
}

void AbstractChunk2D::onShow() {
    if (!std::exchange(mInitialized, true))
        buildChunk();
    attachChunkPart(*mView.getWaterLayer(), mWaterBatch);
    // Coasts reach over the grass, also over that of other chunks.
    mView.getTileLayer()->addChildAt(mMeadow, 0);
    mView.getTileLayer()->addChild(mTileBatch);
    mView.props().show(index(), mPlacedProps);
    attachChunkPart(*mView.getBuildingLayer(), mBuildingLayer);
    attachChunkPart(*mView.getRailLayer(), mRailLayer);
    mView.getRailHighlightLayer()->addChild(mRailHighlight);
    for (const Ref<MapObject>& building : mBuildings)
        building->onShow();
}

void AbstractChunk2D::onHide() {
    mView.props().hide(index());
    for (const Ref<DisplayObject>& part : parts())
        part->removeFromParent();
    for (const Ref<MapObject>& building : mBuildings)
        building->onHide();
}

void AbstractChunk2D::buildChunk() {
    buildWater();
    for (int column = 0; column < NUM_TILES_X; ++column) {
        for (int row = 0; row < NUM_TILES_Y; ++row)
            buildTile({mX * NUM_TILES_X + column, mY * NUM_TILES_Y + row});
    }
    // The list is used up here, as createProp() keeps the quads and not the images.
    for (const PropData& prop : std::exchange(mProps, {}))
        createProp(prop);
}

void AbstractChunk2D::buildWater() {
    for (int left = 0; left < WIDTH; left += WATER_WIDTH) {
        for (int top = 0; top < HEIGHT; top += WATER_HEIGHT) {
            // Map coordinates, not the chunk's, because the tiles looked at may lie in a
            // neighbouring chunk.
            const int column = mX * NUM_TILES_X + left / Tile::TILE_WIDTH;
            const int row = mY * NUM_TILES_Y + top / Tile::ROW_SPACING;
            const auto isWater = [&](TileOffset offset) {
                return mView.getTerrainType(column + offset.x, row + offset.y) ==
                       Region2DProperties::TERRAIN_TYPE_WATER;
            };
            // The tips of the row above reach into the picture, too.
            const bool underTip = isWater({-1, -1}) || isWater({0, -1}) || isWater({1, -1});
            if (underTip || std::ranges::any_of(UNDER_WATER_PICTURE, isWater)) {
                const Ref<Image> water = mView.pictures().getRandomWater();
                water->setPosition(left, top);
                mWaterBatch->add(*water);
            }
        }
    }
}

void AbstractChunk2D::buildTile(const Tile& tile) {
    const auto isGrass = [this](const Tile& place) {
        return mView.getTerrainType(place.getX(), place.getY()) == Region2DProperties::TERRAIN_TYPE_GRAS;
    };
    if (mView.getTileType(tile.getX(), tile.getY()) == Region2DProperties::TILE_TYPE_TRACK)
        createRail(tile);
    if (isGrass(tile)) {
        const int number = Random::shared().between(1, GRASS_PICTURES);
        mMeadow->add(tile, *mView.pictures().getTile(fmt::format("hexa_gras{:02}", number)));
        return;
    }
    std::string name = "coast";
    // One digit for each side, 0 for grass and 1 for anything else: with grass on side 0 alone,
    // the name is coast011111. With no grass around, the tile is left to the water picture.
    for (int side = 0; side < Tile::SIDE_COUNT; ++side)
        name += isGrass(tile.getNext(side)) ? '0' : '1';
    if (name == OPEN_SEA)
        return;
    const Ref<Image> coast = mView.pictures().getTile(name);
    centreOn(*coast, tile.getPos());
    mTileBatch->add(*coast);
}

void AbstractChunk2D::createProp(const PropData& prop) {
    centreOn(*prop.image, prop.position + PROP_CENTRE);
    // The image may serve many props, so its quads are taken now, before the next prop moves it.
    // The translation adds back the corner that centreOn() took off, since the region's prop batch
    // serves all chunks: with the corner at 1000, an image at 280 is stored at 1280.
    std::vector<StoredQuad> quads;
    Painter(quads).draw(*prop.image, Transform2D::translation(x(), y()));
    for (StoredQuad& quad : quads)
        mPlacedProps.push_back({prop.layer, std::move(quad)});
}

void AbstractChunk2D::centreOn(Image& image, Point position) const {
    image.setPosition(position.x - image.width() / 2 - x(), position.y - image.height() / 2 - y());
}

void AbstractChunk2D::addRail(const Tile& tile, const Ref<Image>& image) {
    mView.pictures().prepare(*image);
    centreOn(*image, tile.getPos());
    mRailLayer->addChild(image);
}

void AbstractChunk2D::addProp(Point position, const Ref<Image>& image, int layer) {
    mProps.push_back({position, layer, image});
    // Lets check() show the chunk while just this box, reaching past the tiles, is in view.
    mBounds = mBounds.united({position.x, position.y, image->width(), image->height()});
}

void AbstractChunk2D::addBuilding(Point position, const Ref<DisplayObject>& image, const Ref<MapObject>& object) {
    image->setPosition(position.x - x(), position.y - y());
    image->setName(object->getName() + "#" + object->getTextureName());
    image->setTouchable(false);
    mBuildings.push_back(object);
    // The position must be set by now, as it decides the place among the buildings, whatever the
    // order in which they were added.
    attachChunkPart(*mBuildingLayer, image);
}

void AbstractChunk2D::addRailHighlight(Point position, const Ref<Image>& image) {
    mView.pictures().prepare(*image);
    image->setPosition(position.x, position.y);
    mRailHighlight->addChild(image);
}
