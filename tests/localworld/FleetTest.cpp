/*
 * Checks the calls that act on a veteran's trains, engines, skins and research, above all that a
 * thing is paid for or sold once. Most of the tests make a valid call, then repeat or vary it and
 * expect a refusal, with the balance or the fleet unchanged. State that the start doesn't offer is
 * written straight into the world first.
 */
#include "localworld/world/Ledger.h"
#include "localworld/world/Players.h"
#include "localworld/world/Research.h"
#include "localworld/world/Station.h"
#include "localworld/world/Trains.h"
#include "support/localworld/WorldTest.h"

namespace localworld {

class FleetTest : public WorldTest {
protected:
    // What refusal() returns when the call goes through; any other value is the reason for
    // refusing.
    static constexpr int ACCEPTED = -1;

    FleetTest() { start(StartState::VETERAN); }

    int gold() { return amount(ResourceTypes::PAYMENT); }
};

TEST_F(FleetTest, GoldEndsAWaitOnlyOnce) {
    const auto trains = trainsOf(world, playerId);
    // A train whose departure lies ahead is still waiting, so there is a wait to cancel.
    const auto loading =
        std::ranges::find_if(trains, [&](const Train* train) { return train->departure > world.now(); });
    ASSERT_NE(loading, trains.end());
    const Id id = (*loading)->id;
    // The price is asked for before the wait ends. The balance must still equal this after the
    // second cancel, which returns false and charges nothing.
    const int left = gold() - call("Train.cancelWaitCosts").toInt();
    EXPECT_EQ(call("Train.cancelWait", {id})["StartTime"], 0);
    EXPECT_EQ(call("Train.cancelWait", {id}), false);
    EXPECT_EQ(gold(), left);
}

TEST_F(FleetTest, ATrainComesOutOfTheMuseumBlockedAndIsSoldOnce) {
    const Id id = trainsOf(world, playerId).back()->id;
    const Id home = world.get<Player>(playerId).homeTown;
    const Value none = Value::list();
    // The first list goes into the museum and the second comes out. This train is not in it yet,
    // so taking it out is refused.
    EXPECT_NE(refusal("Train.moveToFromMuseum", {home, none, Value::list({id})}), ACCEPTED);
    EXPECT_EQ(call("Train.moveToFromMuseum", {home, Value::list({id}), none})[0]["IsInMuseum"], true);
    const Value back = call("Train.moveToFromMuseum", {home, none, Value::list({id})})[0];
    EXPECT_EQ(back["BlockedTill"], 600);
    EXPECT_EQ(back["LastStop"], home);
    EXPECT_TRUE(back["Schedule"].isNull());

    const int money = amount(ResourceTypes::MONEY);
    call("Train.sellTrain", {id});
    EXPECT_GT(amount(ResourceTypes::MONEY), money);
    EXPECT_EQ(refusal("Train.sellTrain", {id}), Refusal::FORBIDDEN);
}

TEST_F(FleetTest, TheMuseumTakesNoMoreSlotsThanTheClientOffersAndASwapMakesRoom) {
    // The level is set before the room is read, since the room is an effect of that level. At
    // level 1 the fleet is too large for it.
    arrange([&] { world.edit<Station>(playerId).levels[BuildingTypes::ENGINE_HOUSE] = 1; });
    const int room = effectOf(world, playerId, BuildingTypes::ENGINE_HOUSE, EffectTypes::MAX_TRAINS_MUSEUM);
    const Id home = world.get<Player>(playerId).homeTown;
    const Value none = Value::list();
    std::vector<std::pair<Id, int>> trains;
    for (const Train* train : trainsOf(world, playerId))
        trains.emplace_back(train->id, world.balancing().engine(train->type).slots);
    ASSERT_GT(std::ssize(trains), room);

    int inMuseum = 0;
    Id outside;
    // Offers the trains one by one and predicts each answer. With room for 5 and trains of 2, 2, 2
    // and 1 slots, the first two make 4, the third would make 6 and is refused, and the last makes
    // 5. A refused train adds nothing, and the last one refused is kept in outside.
    for (const auto& [id, slots] : trains) {
        const bool fits = inMuseum + slots <= room;
        EXPECT_EQ(refusal("Train.moveToFromMuseum", {home, Value::list({id}), none}) == ACCEPTED, fits) << inMuseum;
        inMuseum += fits ? slots : 0;
        outside = fits ? outside : id;
    }
    EXPECT_EQ(slotUse(world, playerId).museum, inMuseum);
    // Picks a train in the museum with as many slots as the refused one, so the swap leaves the
    // use unchanged. It passes only if the leaving train's slots are freed within the same call.
    const Id inside = std::ranges::find_if(trains, [&](const auto& train) {
                          return world.get<Train>(train.first).inMuseum &&
                                 train.second == world.balancing().engine(world.get<Train>(outside).type).slots;
                      })->first;
    EXPECT_EQ(refusal("Train.moveToFromMuseum", {home, Value::list({outside}), Value::list({inside})}), ACCEPTED);
}

TEST_F(FleetTest, AChosenSetIsServicedAndSoldWholeOrNotAtAll) {
    const auto trains = trainsOf(world, playerId);
    const Id first = trains[0]->id;
    const Id second = trains[1]->id;
    // A worn train gives the service something to restore and to charge for.
    world.edit<Train>(first).condition = 40;
    const int money = amount(ResourceTypes::MONEY);
    EXPECT_EQ(call("Train.repairPlusAcc", {Value::list({first, second})})["TrainRepaired"], true);
    EXPECT_EQ(world.get<Train>(first).condition, 100);
    EXPECT_LT(amount(ResourceTypes::MONEY), money);

    const std::size_t owned = trainsOf(world, playerId).size();
    // One unknown id refuses the whole sale, so the first train, though owned, must stay.
    EXPECT_NE(refusal("Train.sellTrains", {Value::list({first, "no such train"})}), ACCEPTED);
    EXPECT_EQ(trainsOf(world, playerId).size(), owned);
    call("Train.sellTrains", {Value::list({first, second})});
    EXPECT_EQ(trainsOf(world, playerId).size(), owned - 2);
}

TEST_F(FleetTest, BonusEnginesAndSkinsAreSoldOnceEach) {
    const int before = gold();
    EXPECT_NE(refusal("Payment.buyBonusTrain", {150100}), ACCEPTED);
    EXPECT_NE(refusal("Payment.buyBonusTrain", {360100}), ACCEPTED);
    EXPECT_NE(refusal("Payment.buyBothBonusTrain", {350100, 350100}), ACCEPTED);
    call("Payment.buyBothBonusTrain", {350100, 350200});
    EXPECT_NE(refusal("Payment.buyBonusTrain", {350200}), ACCEPTED);

    EXPECT_NE(refusal("Skin.buySkin", {"110199"}), ACCEPTED) << "it is not released";
    call("Skin.buySkin", {"110203"});
    EXPECT_NE(refusal("Skin.buySkin", {"110203"}), ACCEPTED);
    EXPECT_EQ(call("Skin.getAllBoughtSkins", {playerId})[0]["skinID"], 110203);
    // Only the pair of engines and the one skin were paid for; none of the refused purchases took
    // gold.
    EXPECT_EQ(gold(), before - 4500 - 30);
}

TEST_F(FleetTest, ResearchTakesNoMorePointsThanItNeeds) {
    constexpr int TECH = 250101;
    arrange([&] {
        world.edit<Research>(playerId).done.insert(150100);
        world.edit<Research>(playerId).done.erase(TECH);
        grant(world, playerId, ResourceTypes::RESEARCH, 100);
    });
    const int points = amount(ResourceTypes::RESEARCH);
    EXPECT_NE(refusal("Research.research", {160100, 1}), ACCEPTED);
    call("Research.research", {TECH, 1});
    // Offers more than is left, as one point is already spent. With 150 points and a cost of 60,
    // the first call takes 1 and this one 59, which leaves 90. The call takes what is missing
    // instead of being refused.
    call("Research.research", {TECH, points});
    EXPECT_EQ(amount(ResourceTypes::RESEARCH), points - researchCost(world, TECH));
    EXPECT_NE(refusal("Research.research", {TECH, 1}), ACCEPTED);
}

} // namespace localworld
