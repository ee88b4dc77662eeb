/*
 * Stores the delivery bonuses that players hold for single cities, and applies them while they
 * last. A race win or the settling of a veteran writes a reward, which then sets the competition
 * factor for deliveries to that city and shows in the player's profile. Nothing here deletes a
 * reward that has run out, so both readers compare its end with the current time.
 */
#include "localworld/world/CityRewards.h"

#include "enums/vestrel/CityTenderingTypes.h"
#include "localworld/world/Players.h"
#include "localworld/world/Trade.h"

namespace localworld {
namespace {

constexpr Time REWARD_DURATION = 2 * DAY;
constexpr double RACE_REWARD = 1.25;
/// The veteran has won the last race of its home town.
constexpr double VETERAN_REWARD = 1.5;

std::string rewardKey(const Id& playerId, const Id& cityId) {
    // A player has at most one reward per city, and a new one replaces the old together with its
    // end. The slash keeps the profile's prefix search for a player "p1" from matching "p12".
    return playerId + "/" + cityId;
}

void grantReward(World& world, const Id& playerId, const Id& cityId, double amount) {
    world.edit<CityReward>(rewardKey(playerId, cityId)) = {cityId, CityTenderingTypes::DELIVERY_MONEY_BONUS, amount,
                                                           world.now() + REWARD_DURATION};
}

} // namespace

void rewardRaceWinner(World& world, const Id& playerId, const Id& cityId) {
    grantReward(world, playerId, cityId, RACE_REWARD);
}

ON_EVENT(PlayerSettled, rewardVeteranTown) {
    if (event.player.kind == PlayerKind::VETERAN)
        grantReward(world, event.player.id, event.player.homeTown, VETERAN_REWARD);
}

ON_EVENT(BonusesWanted, addCityReward) {
    const CityReward* reward = world.find<CityReward>(rewardKey(event.playerId, event.destination.id));
    // The amount replaces the competition factor instead of multiplying it, so 1.25 means a
    // quarter more.
    if (reward && reward->endsAt > world.now() && reward->type == CityTenderingTypes::DELIVERY_MONEY_BONUS)
        event.bonuses.competitionFactor = reward->amount;
}

ON_EVENT(ProfileWanted, addCityRewards) {
    Value rewards = Value::list();
    for (const CityReward* reward : world.withPrefix<CityReward>(event.player.id + "/")) {
        if (reward->endsAt > world.now())
            rewards.push(Value::record({{"Type", reward->type},
                                        {"Location", reward->city},
                                        {"Amount", reward->amount},
                                        {"EndTime", world.secondsTo(reward->endsAt)}}));
    }
    event.profile.set("cityRewards", rewards);
}

} // namespace localworld
