/*
 * Keeps a state and, where one was made, a picture for track tiles, both under the same coordinate
 * key. The state can come first: `setState` stores it even for a tile without a picture, and
 * `createRailImage` reads it later. `updateImage` sets the opacity that belongs to a state and so
 * replaces the fading left by `showBuilt`; it leaves visibility alone.
 */
#include "region/tracks/TrackTiles.h"

#include "base/Numbers.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureAtlas.h"
#include "region/mapdata/MapData.h"
#include "region/mapdata/Region2DProperties.h"
#include "region/tracks/RailImage.h"
#include "region/tracks/TrackPath.h"

TrackTiles::TrackTiles(Ref<TextureAtlas> atlas) : mAtlas(std::move(atlas)) {}

int TrackTiles::getState(int x, int y) const {
    const auto found = mTileStates.find(getIntKey(x, y));
    return found == mTileStates.end() ? TrackStates::STATE_LOCKED : found->second;
}

void TrackTiles::setTileState(int x, int y, int state) {
    mTileStates[getIntKey(x, y)] = state;
}

Ref<RailImage> TrackTiles::getRailImage(int x, int y) const {
    const auto found = mRailImages.find(getIntKey(x, y));
    return found == mRailImages.end() ? nullptr : found->second;
}

Ref<RailImage> TrackTiles::createRailImage(const MapData& map, const Tile& tile) {
    const int x = tile.getX();
    const int y = tile.getY();
    const int type = map.getTrackType(x, y);
    const Rail rail(tile, Tile::lowerSide(type), Tile::higherSide(type),
                    map.getTerrainType(x, y) == Region2DProperties::TERRAIN_TYPE_WATER);
    const auto image = make<RailImage>(nullptr);
    updateImage(*image, rail, getState(x, y));
    // A picture without a texture is not registered, so `getRailImage` gives null for that tile
    // too.
    return image->texture() ? mRailImages[getIntKey(x, y)] = image : nullptr;
}

void TrackTiles::updateImage(RailImage& image, const Rail& rail, int state) const {
    // The name comes first because the texture is looked up by it.
    image.setName(rail.spriteName(state, era()));
    image.setTexture(mAtlas->getTexture(image.name()));
    image.readjustSize();
    image.setAlpha(Rail::opacity(state));
}

void TrackTiles::setState(const TrackPath& path, int state) {
    for (const Rail& rail : path.vecTiles()) {
        setTileState(rail.getX(), rail.getY(), state);
        if (const auto image = getRailImage(rail.getX(), rail.getY()))
            updateImage(*image, rail, state);
    }
}

void TrackTiles::show(const TrackPath& path, bool visible) {
    for (const Rail& rail : path.vecTiles()) {
        if (const auto image = getRailImage(rail.getX(), rail.getY()))
            image->setVisible(visible);
    }
}

void TrackTiles::showBuilt(const TrackPath& path, double progress) {
    // Counts down by one per tile, also for tiles without a picture. Half of a 5-tile path gives
    // 2.5, 1.5, 0.5, -0.5 and -1.5: two tiles in full, the third at half opacity, the last two
    // hidden.
    double built = progress * path.getLength();
    for (const Rail& rail : path.vecTiles()) {
        if (const auto image = getRailImage(rail.getX(), rail.getY())) {
            image->setVisible(built >= 0);
            image->setAlpha(built);
        }
        --built;
    }
}

void TrackTiles::dispose() {
    killArray(mRailImages);
    mTileStates.clear();
    mAtlas = nullptr;
    RootObject::dispose();
}
