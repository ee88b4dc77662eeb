/*
 * Tracks which tutorial steps a player has solved and which rewards were collected, and pays those
 * rewards out. A step moves in one direction: setClientOk marks it solved, then redeem marks it
 * redeemed and grants what its row in the balancing table lists. hasFinishedQuests looks at the
 * redeemed steps only, so a solved step with an uncollected reward still counts as open.
 */
#include "localworld/game/Call.h"
#include "localworld/world/Ledger.h"
#include "localworld/world/Quests.h"
#include "localworld/world/Trains.h"

#include <algorithm>

namespace localworld {
namespace {

/// Stored under the player's id.
struct QuestProgress {
    std::set<int> solved;
    // A subset of solved, since redeem adds a step only after finding it there.
    std::set<int> redeemed;
    STORED(QuestProgress, solved, redeemed)
};

Value questRow(World& world, int step) {
    const Value row = world.balancing().table("const_tutorialQuests")[step];
    require(row.isRecord(), "there is no such step", Refusal::BAD_PARAMETER);
    return row;
}

void giveQuestReward(World& world, const Id& playerId, const std::string& type, const Value& reward) {
    // Eras count from 0, and the cap keeps the factor within the number of eras. With an
    // eraFactor, an amount of 100 becomes 300 in era 2; without one it stays 100.
    const int era = std::min(world.era(), world.balancing().eraCount() - 1);
    const int amount = reward["amount"].toInt() * (reward["eraFactor"] ? era + 1 : 1);
    const int resource = Value(type).toInt();
    if (type == "waggon")
        world.edit<WaggonStock>(playerId).owned[reward["resourceTypes"].toInt()] += amount;
    else // An engine comes as a coupon, as the engine house may be full.
        grant(world, playerId, resource == ResourceTypes::TRAIN ? ResourceTypes::COUPON_TRAIN : resource, amount);
}

} // namespace

bool hasFinishedQuests(World& world, const Id& playerId) {
    const QuestProgress* progress = world.find<QuestProgress>(playerId);
    // Without stored progress nothing can have been redeemed, so the table need not be read.
    if (!progress)
        return false;
    const Value steps = world.balancing().table("const_tutorialQuests");
    return std::ranges::all_of(steps.members(), [&](const Value::Member& step) {
        return progress->redeemed.contains(Value(step.key).toInt());
    });
}

SERVER_FUNCTION(Tutorial, getTutorial) {
    const QuestProgress& progress = world.get<QuestProgress>(call.playerId());
    Value steps = Value::list();
    for (const int step : progress.solved) {
        const bool isRedeemed = progress.redeemed.contains(step);
        steps.push(Value::record({{"tutorial_id", step}, {"solved", "1"}, {"redeemed", isRedeemed ? "1" : "0"}}));
    }
    return steps;
}

SERVER_FUNCTION(Tutorial, setClientOk) {
    const int step = call[0].integer();
    // Called only for its check: a number without a row is refused before it can be stored as
    // solved.
    questRow(world, step);
    world.edit<QuestProgress>(call.playerId()).solved.insert(step);
    return true;
}

SERVER_FUNCTION(Tutorial, redeem) {
    const int step = call[0].integer();
    QuestProgress& progress = world.edit<QuestProgress>(call.playerId());
    // The order of the two conditions matters: the insert runs only for a solved step, and its
    // result is false when the step was redeemed before. That is what keeps a reward from being
    // paid twice.
    require(progress.solved.contains(step) && progress.redeemed.insert(step).second, "no reward is waiting");
    for (const auto& [type, reward] : questRow(world, step)["rewards"].members())
        giveQuestReward(world, call.playerId(), type, reward);
    return true;
}

SERVER_FUNCTION(Tutorial, cancelTutorial) {
    giveTutorialBonus(world, call.playerId());
    return true;
}

} // namespace localworld
