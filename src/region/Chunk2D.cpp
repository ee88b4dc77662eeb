/*
 * Makes the rail pictures of a chunk from the track tiles and gives each the chunk's position as
 * its origin.
 */
#include "region/Chunk2D.h"

#include "region/AbstractRegion.h"
#include "region/tracks/RailImage.h"
#include "region/tracks/TrackTiles.h"

Chunk2D::Chunk2D(AbstractRegion& view, int column, int row, Ref<TrackTiles> tracks)
    : AbstractChunk2D(view, column, row), mTracks(std::move(tracks)) {}

void Chunk2D::createRail(const Tile& tile) {
    // A tile that yields no image gets no rail.
    if (const Ref<RailImage> rail = mTracks->createRailImage(view().map(), tile)) {
        rail->setChunkOrigin({x(), y()});
        addRail(tile, rail);
    }
}

void Chunk2D::dispose() {
    mTracks = nullptr;
    AbstractChunk2D::dispose();
}
