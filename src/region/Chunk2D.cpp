#include "region/Chunk2D.h"

#include "manager/core/Core.h"
#include "region/AbstractRegion.h"
#include "region/tracks/RailImage.h"
#include "region/tracks/TrackManager.h"

void Chunk2D::createRail(const Tile& tile) {
    if (const Ref<RailImage> rail = core()->trackManager()->createRailImage(view().map(), tile)) {
        rail->setChunkOrigin({x(), y()});
        addRail(tile, rail);
    }
}
