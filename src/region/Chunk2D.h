#pragma once

#include "region/AbstractChunk2D.h"

/// A chunk of the game's map. Its rails are separate images, which the track manager changes later.
class Chunk2D final : public AbstractChunk2D {
public:
    using AbstractChunk2D::AbstractChunk2D;

private:
    void createRail(const Tile& tile) override;
};
