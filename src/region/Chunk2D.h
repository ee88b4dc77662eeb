#pragma once

#include "region/AbstractChunk2D.h"

class TrackTiles;

/// A chunk of a map with rails. Its rails are separate images, which the owner of the track tiles changes later.
class Chunk2D final : public AbstractChunk2D {
public:
    /// `tracks` gives each track tile its picture, and keeps it.
    Chunk2D(AbstractRegion& view, int column, int row, Ref<TrackTiles> tracks);
    void dispose() override;

private:
    void createRail(const Tile& tile) override;

    Ref<TrackTiles> mTracks;
};
