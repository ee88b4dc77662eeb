/*
 * Follows one quest step from unlisted, through reported as done, to redeemed for money.
 */
#include "enums/vestrel/ResourceTypes.h"
#include "support/localworld/WorldTest.h"

namespace localworld {
namespace {

constexpr int OWN_RANK_SHOWN = 20401;

// Compares by tutorial_id, so the place of the step in the list does not matter.
bool lists(const Value& steps, int step) {
    for (const Value& row : steps.items()) {
        if (row["tutorial_id"].toInt() == step)
            return true;
    }
    return false;
}

TEST(QuestSteps, TheStepOfTheOwnRankIsOneToDoAndPaysItsReward) {
    TestWorld world;
    world.start(StartState::NEWCOMER);
    EXPECT_FALSE(lists(world.call("Tutorial.getTutorial"), OWN_RANK_SHOWN));
    EXPECT_NE(world.refusal("Tutorial.redeem", {OWN_RANK_SHOWN}), -1) << "not done yet";

    // Reporting the step is what lists it and makes it redeemable; before this the same redeem was
    // refused.
    world.call("Tutorial.setClientOk", {OWN_RANK_SHOWN});
    EXPECT_TRUE(lists(world.call("Tutorial.getTutorial"), OWN_RANK_SHOWN));
    const int money = world.amount(ResourceTypes::MONEY);
    world.call("Tutorial.redeem", {OWN_RANK_SHOWN});
    EXPECT_GT(world.amount(ResourceTypes::MONEY), money);
}

} // namespace
} // namespace localworld
