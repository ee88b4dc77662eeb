/*
 * Passes one plan to the seven planners of the world's art, one after the other.
 */
#include "content/world/WorldArt.h"

namespace content {

void planWorldArt(Plan& plan) {
    world::planScenes(plan);
    world::planStation(plan);
    world::planLandscape(plan);
    world::planSettlements(plan);
    world::planTrains(plan);
    world::planSky(plan);
    world::planPreview(plan);
}

} // namespace content
