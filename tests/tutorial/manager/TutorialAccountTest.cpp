/*
 * Feeds reward records to a tutorial account and checks the figures, buildings, waggons, trains
 * and techs it keeps from them. Rewards enter through updateProfile, research through unlockTech,
 * and a schedule set on one train lowers the waggons that another train sees as free. No game
 * runs: the fixture builds the account over a property manager that it starts with the tutorial
 * flag set.
 */
#include "tutorial/manager/TutorialAccount.h"

#include "enums/vestrel/ResourceIDs.h"
#include "manager/properties/PropertyManagerDefault.h"
#include "region/trains/TrainProperties.h"
#include "tutorial/mapObjects/TutorialTrain.h"
#include "tutorial/mapObjects/TutorialTrainProperties.h"

#include <gtest/gtest.h>

namespace {

class TutorialAccountTest : public testing::Test {
protected:
    void SetUp() override {
        // The properties are filled before the account is built on them; TearDown goes the other
        // way round, so the account never outlives them.
        properties->init(Value::record({{"tutorial", true}}));
        account = make<TutorialAccount>(*properties);
    }
    void TearDown() override {
        account->dispose();
        properties->dispose();
    }

    Ref<PropertyManagerDefault> properties = make<PropertyManagerDefault>();
    Ref<TutorialAccount> account;
    int changes = 0;
};

/// What the step table grants as the tutorial starts.
Value startReward() {
    // The keys under "waggon" are resource IDs written as text; "4" is wood.
    return Value::record({{"money", 0},
                          {"moneyLimit", 200000},
                          {"rank", 1},
                          {"research", 7},
                          {"researchLimit", 8},
                          {"trainslot", 1},
                          {"name", "player"},
                          {"tech", TutorialAccount::FIRST_ENGINE},
                          {"chapter", 1},
                          {"waggon", Value::record({{"4", 0}})}});
}

} // namespace

TEST_F(TutorialAccountTest, StartsEmptyWithEveryBuildingAtItsFirstLevel) {
    EXPECT_EQ(account->money() + account->moneyLimit() + account->research() + account->rank(), 0);
    EXPECT_EQ(account->name(), "");
    EXPECT_EQ(account->numTrains(), 0);
    EXPECT_EQ(
        account->buildings(),
        (std::map<int, int>{{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}, {9, 1}, {10, 1}}));
    // Only these four resources have a waggon count from the start, each at zero.
    EXPECT_EQ(account->waggons(), (std::map<int, int>{{1, 0}, {2, 0}, {4, 0}, {5, 0}}));
}

TEST_F(TutorialAccountTest, TheStartRewardSetsUpThePlayerAndTellsTheOwner) {
    account->setOnChanged(Callback<>::unowned([this] { ++changes; }));
    account->updateProfile(startReward());
    // The owner is told once for the whole record, not once for each entry in it.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(account->moneyLimit(), 200000);
    EXPECT_EQ(account->research(), 7);
    EXPECT_EQ(account->researchLimit(), 8);
    EXPECT_EQ(account->trainslots(), 1);
    EXPECT_EQ(account->rank(), 1);
    EXPECT_EQ(account->name(), "player");
    EXPECT_EQ(account->currentChapter(), 1);
    EXPECT_TRUE(account->isTechResearched(TutorialAccount::FIRST_ENGINE));
    EXPECT_EQ(account->waggons()[ResourceIDs::WOOD], 0);
}

TEST_F(TutorialAccountTest, RewardsAddUpWhileZerosChangeNothing) {
    // Money adds up and may fall below zero: 3000 less 5000 leaves -2000. A zero is no new value,
    // so rank 4 survives the second record.
    account->updateProfile(Value::record({{"money", 3000}, {"rank", 4}}));
    account->updateProfile(Value::record({{"money", 0}, {"rank", 0}}));
    EXPECT_EQ(account->money(), 3000);
    EXPECT_EQ(account->rank(), 4);
    account->updateProfile(Value::record({{"money", -5000}}));
    EXPECT_EQ(account->money(), -2000);

    account->updateProfile(Value::record({{"waggon", Value::record({{"2", 3}, {"4", -1}})}}));
    EXPECT_EQ(account->waggons()[ResourceIDs::CEREAL], 3);
    // Waggon counts are not held at zero either.
    EXPECT_EQ(account->waggons()[ResourceIDs::WOOD], -1);

    // Here the number is a building's ID and not an amount, so 0 is a real reward: it raises
    // building 0 from level 1 to 2. ID 11 lies past the last building and must not create an
    // entry.
    account->updateProfile(Value::record({{"building", 0}}));
    account->updateProfile(Value::record({{"building", 11}}));
    EXPECT_EQ(account->buildings()[0], 2);
    EXPECT_FALSE(account->buildings().contains(11));

    account->updateProfile(Value::record({{"trainslot", 1}}));
    account->updateProfile(Value::record({{"trainslot", 1}}));
    EXPECT_EQ(account->trainslots(), 2);
}

TEST_F(TutorialAccountTest, FreeWaggonsAreACopyOfTheStock) {
    account->updateProfile(Value::record({{"waggon", Value::record({{"4", 5}})}}));
    std::map<int, int> free = account->freeWaggons();
    // Changes only the returned map; the account must still hold its 5 wood waggons.
    free[ResourceIDs::WOOD] = 0;
    EXPECT_EQ(account->freeWaggons(), account->waggons());
    EXPECT_EQ(account->waggons()[ResourceIDs::WOOD], 5);
}

TEST_F(TutorialAccountTest, ATrainIsGrantedOnceUnderItsId) {
    // The ID may come as text or as a number. The second grant of train 1 adds nothing, so three
    // records make two trains.
    account->updateProfile(Value::record({{"train", "1"}}));
    account->updateProfile(Value::record({{"train", "1"}}));
    account->updateProfile(Value::record({{"train", 2}}));
    ASSERT_EQ(account->numTrains(), 2);
    const Ref<TutorialTrain> first = account->trains().at("1");
    EXPECT_EQ(first->getType(), TutorialAccount::FIRST_ENGINE);
    EXPECT_EQ(first->mCanPull, 2);
    EXPECT_EQ(first->trainProperties()->reliability(), 100);
    EXPECT_TRUE(first->isIdle());
}

TEST_F(TutorialAccountTest, AnotherTrainsScheduleTakesTheFirstGoodItLoadsAtEachStop) {
    account->updateProfile(Value::record({{"waggon", Value::record({{"4", 5}, {"2", 3}})}}));
    account->updateProfile(Value::record({{"train", "1"}}));
    account->updateProfile(Value::record({{"train", "2"}}));
    TutorialStop forest;
    forest.resources = {{ResourceIDs::CEREAL, {.load = 2}}, {ResourceIDs::WOOD, {.load = 1}}};
    TutorialStop town;
    town.resources = {{ResourceIDs::WOOD, {.unload = 2}}, {ResourceIDs::BOARDS, {.load = 1}}};
    account->trains().at("1")->tutorialProperties()->setSchedule({forest, town});

    // At each stop only the first loaded good is taken off. In the forest cereal drops from 3 to
    // 1, and the wood loaded after it is ignored, so wood stays at 5. In town wood is only
    // unloaded, so boards count and fall from 0 to -1.
    const std::map<int, int> seenByTheOther = account->freeWaggons("2");
    EXPECT_EQ(seenByTheOther.at(ResourceIDs::CEREAL), 1);
    EXPECT_EQ(seenByTheOther.at(ResourceIDs::WOOD), 5);
    EXPECT_EQ(seenByTheOther.at(ResourceIDs::BOARDS), -1);
    // Asking twice gives the same answer, so the deduction is worked out afresh and not taken from
    // the stock.
    EXPECT_EQ(account->freeWaggons("2"), seenByTheOther);
    // A train's own schedule is not held against it, so train 1 sees the full stock.
    EXPECT_EQ(account->freeWaggons("1"), account->waggons());
    EXPECT_EQ(account->waggons()[ResourceIDs::CEREAL], 3);
}

TEST_F(TutorialAccountTest, OnlyTheFirstPowerUpgradeCanBeResearched) {
    EXPECT_EQ(account->getResearchCost(TutorialAccount::FIRST_ENGINE), 0);
    EXPECT_EQ(account->getResearchCost(210101), 7);
    EXPECT_EQ(account->getResearchCost(110200), 10);
    // An unknown tech costs 0, just like the first engine, so a cost of 0 does not say that a tech
    // may be researched.
    EXPECT_EQ(account->getResearchCost(999999), 0);
    const std::pair<int, bool> rules[] = {{210101, true}, {210102, false}, {210001, false}, {110100, false}};
    for (const auto& [tech, allowed] : rules)
        EXPECT_EQ(account->isAllowedForResearch(tech), allowed) << tech;

    account->updateProfile(startReward());
    // The start reward brings 7 research points and this upgrade costs 7, which leaves 0.
    account->unlockTech(210101);
    EXPECT_TRUE(account->isTechResearched(210101));
    EXPECT_EQ(account->research(), 0);
}
