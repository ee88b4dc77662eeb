/*
 * Queues messages in a stored record that the first announcement creates and taking them erases.
 */
#include "localworld/world/Updates.h"

namespace localworld {

void announceUpdate(World& world, Value values) {
    world.edit<PendingUpdates>().values.push_back(std::move(values));
}

std::vector<Value> takeUpdates(World& world) {
    // Looking first avoids creating a record just to empty it.
    if (!world.find<PendingUpdates>())
        return {};
    std::vector<Value> updates = std::move(world.edit<PendingUpdates>().values);
    world.erase<PendingUpdates>();
    return updates;
}

} // namespace localworld
