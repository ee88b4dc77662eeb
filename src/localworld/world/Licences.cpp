/*
 * Grants licences that run for a set time and turns a running one into a transport bonus and a
 * revenue count. `grantLicence` queues a new licence behind earlier ones for the same good, and
 * both event handlers act on one that has not ended.
 */
#include "localworld/world/Licences.h"

#include "localworld/world/Balancing.h"
#include "localworld/world/Trade.h"
#include "rules/Competitions.h"

namespace localworld {
namespace {

int bonusOfLicence(World& world, int good) {
    return licenceBonus(world.balancing().good(good).basePrice, world.balancing().constant("licences_bonus_percent"));
}

} // namespace

void grantLicence(World& world, const Id& playerId, int good, int price) {
    std::vector<Licence>& licences = world.edit<HeldLicences>(playerId).licences;
    std::erase_if(licences, [&](const Licence& licence) { return licence.endsAt <= world.now(); });
    Time start = world.now();
    for (const Licence& licence : licences) {
        if (licence.good == good)
            start = std::max(start, licence.endsAt);
    }
    // At hour 100, with a licence for this good ending at hour 130 and a duration of 24, the new
    // one ends at hour 154.
    licences.push_back({good, price, start + static_cast<Time>(world.balancing().constant("licence_duration")) * HOUR});
}

bool hasLicence(World& world, const Id& playerId, int good) {
    return std::ranges::any_of(world.get<HeldLicences>(playerId).licences, [&](const Licence& licence) {
        return licence.good == good && licence.endsAt > world.now();
    });
}

ON_EVENT(BonusesWanted, addLicenceBonus) {
    if (hasLicence(world, event.playerId, event.good))
        event.bonuses.licence += bonusOfLicence(world, event.good);
}

ON_EVENT(Delivered, countLicenceRevenue) {
    const Delivery& delivery = event.delivery;
    if (!hasLicence(world, delivery.playerId, delivery.good))
        return;
    // The check above guarantees a match. Licences for one good are appended in order of their
    // end, so the first match is the one now running, not one queued behind it.
    const auto running =
        std::ranges::find_if(world.edit<HeldLicences>(delivery.playerId).licences, [&](const Licence& licence) {
            return licence.good == delivery.good && licence.endsAt > world.now();
        });
    running->revenue += delivery.tons * bonusOfLicence(world, delivery.good);
}

} // namespace localworld
