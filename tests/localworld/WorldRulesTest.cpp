/*
 * Plays the rules of the world through server calls and checks answers, balances and stored
 * records against them. NewcomerTest prepares a small railway whose train the tests send out with
 * schedule() or shuttle(), then let run with skip(). Other tests start from a veteran or a world
 * near the end of its era, and the last compares one long skip with many short ones.
 */
#include "base/GUIDUtil.h"
#include "base/Json.h"
#include "enums/vestrel/ResourceIDs.h"
#include "localworld/world/Associations.h"
#include "localworld/world/Cities.h"
#include "localworld/world/Factories.h"
#include "localworld/world/Ledger.h"
#include "localworld/world/Rivals.h"
#include "localworld/world/Station.h"
#include "localworld/world/Tracks.h"
#include "localworld/world/Updates.h"
#include "rules/TrainRules.h"
#include "rules/WaggonRules.h"
#include "support/localworld/WorldTest.h"

#include <chrono>

namespace localworld {
namespace {

// The same type that SetUp buys, where it is passed as text.
constexpr int FIRST_ENGINE = 110100;

// Builds one row of a schedule. next is the index of the row to go to, counted from 0, and -1
// parks the train here. A good of 0 makes a row without goods: stop(factory, 2, good, 2) loads two
// there and goes on to row 2, while stop(home, 1) only passes through.
Value stop(const Id& place, int next, int good = 0, int load = 0, int unload = 0) {
    const Value goods =
        good == 0 ? nullptr : Value::record({{good, Value::record({{"Load", load}, {"Unload", unload}})}});
    return Value::record({{"TargetPosition", place}, {"Resources", goods}, {"NextTarget", next}});
}

/// A newcomer with one engine and two waggons for the good at the end of the first track.
class NewcomerTest : public WorldTest {
protected:
    // Each step needs the one before: the track gives both places, the factory gives the good, and
    // the good decides which waggons to buy.
    void SetUp() override {
        start(StartState::NEWCOMER);
        const Value track = call("Rail.getForUser", {playerId})[0];
        home = track["FromId"].toString();
        factory = track["ToId"].toString();
        good = world.geography().site(factory).good;
        train = call("Train.buy", {1, "110100", Value::list(), home, false})[0]["Id"].toString();
        call("Waggon.buyWaggons", {Value::list({Value::record({{"type", good}, {"amount", 2}})})});
    }

    // Returns 1 when the schedule is taken and a negative code when it is faulty.
    int schedule(std::initializer_list<Value> rows) {
        return call("Train.setSchedule", {train, Value::list(rows)}).toInt();
    }
    // Row 0 only sends the train off empty. After it, rows 1 and 2 alternate, loading two at the
    // factory and unloading two at home, because row 2 leads back to 1.
    int shuttle() { return schedule({stop(home, 1), stop(factory, 2, good, 2), stop(home, 1, good, 0, 2)}); }
    Value record() { return call("Train.getTrainInfo", {train}); }

    // Finds a site linked to home on the map that the player's tracks do not reach yet; the Id is
    // empty if there is none.
    Id unconnectedNeighbour() {
        for (const Site::Link& link : world.geography().site(home).links) {
            if (!connectedSites(world, playerId).contains(link.to->id))
                return link.to->id;
        }
        return {};
    }

    Id home;
    Id factory;
    Id train;
    // Must be set before stop() gets it, since stop() takes 0 to mean no goods.
    int good = 0;
};

TEST_F(NewcomerTest, FirstTrainEarnsWhatItsDetailsPromiseAndPaysForASecondWithinTheHour) {
    double price = 0;
    for (const Value& storage : call("Location.getTownDetails", {home})["StoragesInfo"]["Storages"].items())
        price += storage["ResourceId"] == good ? storage["Price"].toDouble() : 0;
    const double wait = call("Location.getFactoryDetails", {factory})["StoragesInfo"]["WaitTime"]["final"].toDouble();
    // Dividing by 3.6 turns 50 km/h into about 13.9 metres a second, to match the distance in
    // metres.
    const double leg = travelSeconds(
        (world.geography().site(home).tilesTo(factory) + END_TILES_PER_LEG) * METRES_PER_TILE, 50 / 3.6, 7);
    // A round trip is two legs and one wait, and brings two units. With a leg of 60 s and a wait
    // of 30 s, that is 3600 / 150 = 24 trips an hour, or 48 times the price.
    const double promised = 2 * price * 3600 / (2 * leg + wait);

    const int before = amount(ResourceTypes::MONEY);
    ASSERT_EQ(shuttle(), 1);
    EXPECT_NEAR(record()["ArrivalTime"].toDouble(), leg, 0.01);
    skip(fromSeconds(leg + 1));
    EXPECT_EQ(record()["LastStop"], factory);
    EXPECT_EQ(record()["Next"], 2);
    // StartTime counts the seconds left until departure. One second of the wait is already over,
    // as the skip went a second past the arrival.
    EXPECT_NEAR(record()["StartTime"].toDouble(), wait - 1, 0.01);

    // Fills up the hour since the schedule began. The tolerance below leaves room for a last trip
    // that is still under way and has not been paid.
    skip(HOUR - fromSeconds(leg + 1));
    const int earned = amount(ResourceTypes::MONEY) - before;
    EXPECT_NEAR(earned, promised, promised * 0.1);
    EXPECT_GE(earned, world.balancing().engine(FIRST_ENGINE).price);
    EXPECT_EQ(record()["RevenueToday"], earned);
    EXPECT_LT(record()["Reliability"].toInt(), 100);
    // infos carries the resources as JSON text, which has to be parsed before its balance can be
    // compared.
    EXPECT_EQ(parseJson(infos["Resources"].toString()).value()[ResourceTypes::MONEY], before + earned);
}

TEST_F(NewcomerTest, FaultySchedulesGetTheirCodesAndLeaveTheTrainStanding) {
    const Id elsewhere = unconnectedNeighbour();
    // The wrong way round: the good is loaded in the town and unloaded at the factory that makes
    // it.
    EXPECT_EQ(schedule({stop(home, 1, good, 2), stop(factory, 0, good, 0, 2)}), -2);
    // Both rows of -3 lack a track to run on, first to an unconnected site and then from home to
    // itself.
    EXPECT_EQ(schedule({stop(home, 1), stop(elsewhere, 0)}), -3);
    EXPECT_EQ(schedule({stop(home, 1), stop(home, 0)}), -3);
    // Code -4 is about the loads: 2 loaded against 1 unloaded, then 1 against 2. The load of 3
    // balances, yet it gets -4 as well and not the -6 for missing waggons.
    EXPECT_EQ(schedule({stop(factory, 1, good, 2), stop(home, 0, good, 0, 1)}), -4);
    EXPECT_EQ(schedule({stop(factory, 1, good, 1), stop(home, 0, good, 0, 2)}), -4);
    EXPECT_EQ(schedule({stop(factory, 1, good, 3), stop(home, 0, good, 0, 3)}), -4);
    EXPECT_EQ(schedule({stop(elsewhere, -1)}), -7);
    call("Waggon.sellWaggons", {good, 1});
    EXPECT_EQ(shuttle(), -6);
    // There is no row 5 in a schedule of one row, which is refused outright instead of answered
    // with a code.
    EXPECT_EQ(refusal("Train.setSchedule", {train, Value::list({stop(home, 5)})}), Refusal::BAD_PARAMETER);
    EXPECT_TRUE(record()["Schedule"].isNull());
}

TEST_F(NewcomerTest, ALoadedTrainFinishesItsLegDeliversAndParks) {
    shuttle();
    // The running schedule holds both waggons, so none is free to sell.
    EXPECT_EQ(refusal("Waggon.sellWaggons", {good, 1}), Refusal::NOT_ENOUGH);
    // The two skips go just past the arrival at the factory and then past the departure, so that
    // the train is loaded and on its way home.
    skip(fromSeconds(record()["ArrivalTime"].toDouble() + 1));
    skip(fromSeconds(record()["StartTime"].toDouble() + 5));
    const Value arrival = record()["ArrivalTime"];
    const int before = amount(ResourceTypes::MONEY);

    // The first row is the place the train is already heading for, so the leg goes on with its
    // arrival unchanged. The second row ends the schedule and frees the waggons.
    ASSERT_EQ(schedule({stop(home, 1, good, 0, 2), stop(factory, -1)}), 1);
    EXPECT_EQ(record()["ArrivalTime"], arrival);
    skip(HOUR);
    EXPECT_GT(amount(ResourceTypes::MONEY), before);
    EXPECT_EQ(record()["LastStop"], factory);
    EXPECT_EQ(record()["NextStop"], NIL_GUID);
    EXPECT_EQ(freeWaggons(world, playerId, good), 2);
}

TEST_F(NewcomerTest, ACitysTrendRisesWithDeliveriesAndFallsWithoutThem) {
    const auto stock = [&] {
        for (const Value& storage : call("Location.getTownDetails", {home})["StoragesInfo"]["Storages"].items()) {
            if (storage["ResourceId"] == good)
                return std::pair(storage["Amount"].toDouble(), storage["Trend"].toDouble());
        }
        return std::pair(0.0, 0.0);
    };
    shuttle();
    skip(HOUR);
    const auto [supplied, rising] = stock();
    EXPECT_GT(supplied, 0);
    EXPECT_GT(rising, 0);

    // This schedule ends parked at the factory, so the train stops supplying the town and the
    // stock can run down.
    ASSERT_EQ(schedule({stop(home, 1, good, 0, 2), stop(factory, -1)}), 1);
    skip(2 * HOUR);
    const auto [left, falling] = stock();
    EXPECT_LT(left, supplied);
    EXPECT_LT(falling, 0);
}

TEST_F(NewcomerTest, TracksAreBoughtCancelledAndFinishedForGold) {
    const Id neighbour = unconnectedNeighbour();
    const Value offer = call("Rail.getPrice", {home, neighbour});
    const int money = amount(ResourceTypes::MONEY);
    const int gold = amount(ResourceTypes::PAYMENT);
    call("Rail.buy", {home, neighbour});
    EXPECT_EQ(amount(ResourceTypes::MONEY), money - offer["Price"].toInt() - offer["DepotPrice"].toInt());
    // The track is paid for but still being built, so no train may use it.
    EXPECT_EQ(schedule({stop(home, 1), stop(neighbour, -1)}), -3);
    // A track counts for both directions; buying it from the other end is buying it twice.
    EXPECT_EQ(refusal("Rail.buy", {neighbour, home}), Refusal::NOT_POSSIBLE);

    call("Rail.cancel", {home, neighbour});
    EXPECT_EQ(amount(ResourceTypes::MONEY), money);
    call("Rail.buy", {home, neighbour});
    call("Rail.finish", {neighbour, home});
    EXPECT_EQ(amount(ResourceTypes::PAYMENT), gold - 3);
    // Entry 0 is the track that the newcomer began with.
    const Value track = call("Rail.getForUser", {playerId})[1];
    // ConstructionStart is relative to now, so a sum below 0 means the work is over: a start of
    // -100 and a duration of 60 end 40 seconds ago.
    EXPECT_LT(track["ConstructionStart"].toInt() + track["ConstructionDuration"].toInt(), 0);
    EXPECT_EQ(refusal("Rail.cancel", {home, neighbour}), Refusal::NOT_POSSIBLE);
}

TEST_F(NewcomerTest, WaggonCouponsAreSpentFirstAndASaleRefundsWhatTheDepotShows) {
    const int price = world.balancing().good(good).waggonPrice;
    arrange([&] { grant(world, playerId, ResourceTypes::COUPON_WAGGON, 1); });
    const int before = amount(ResourceTypes::MONEY);
    call("Waggon.buyWaggons", {Value::list({Value::record({{"type", good}, {"amount", 3}})})});
    EXPECT_EQ(amount(ResourceTypes::COUPON_WAGGON), 0);
    // The coupon pays for one of the three waggons, which leaves two at full price.
    EXPECT_EQ(amount(ResourceTypes::MONEY), before - 2 * price);
    call("Waggon.sellWaggons", {good, 3});
    // A count of -3 prices a sale. That price is negative, so subtracting it adds the refund.
    EXPECT_EQ(amount(ResourceTypes::MONEY), before - 2 * price - waggonTradePrice(price, -3));
}

TEST_F(NewcomerTest, RefusedCallsChangeNothing) {
    const auto waggons = [&](Value amount) { return Value::record({{"type", good}, {"amount", amount}}); };
    const Id rivalTrain =
        std::ranges::find_if(world.all<Train>(), [](const auto& entry) { return entry.second.estimated; })->first;
    // number is what refusal() must give: a Refusal, or the ResourceTypes number of what the
    // player has too little of. Where a list mixes a good entry with a bad one, the good one must
    // not be bought either.
    const struct {
        const char* function;
        ValueList parameters;
        int number;
    } cases[] = {
        {"Waggon.buyWaggons", {Value::list({waggons(1), waggons(9000)})}, ResourceTypes::MONEY},
        {"Waggon.buyWaggons", {Value::list({waggons(1), waggons(-1)})}, Refusal::BAD_PARAMETER},
        {"Waggon.buyWaggons", {Value::list({waggons(1.5)})}, Refusal::BAD_PARAMETER},
        {"Waggon.buyWaggons", {Value::list({waggons(nullptr)})}, Refusal::BAD_PARAMETER},
        {"Waggon.sellWaggons", {good, 3}, Refusal::NOT_ENOUGH},
        {"Train.buy", {3, FIRST_ENGINE, Value::list(), home, false}, Refusal::NO_ROOM_FOR_TRAIN},
        {"Train.buy", {1, 110200, Value::list(), home, false}, Refusal::NOT_POSSIBLE},
        {"Train.buy", {1, 120100, Value::list(), home, true}, Refusal::NOT_POSSIBLE},
        {"Train.buy", {2, 110300, Value::list(), home, true}, ResourceTypes::MONEY},
        {"Train.buy", {1, 310100, Value::list(), home, false}, Refusal::BAD_PARAMETER},
        {"Train.buy", {1, 110199, Value::list(), home, false}, Refusal::FORBIDDEN},
        {"Train.buy", {1, FIRST_ENGINE, Value::list({210101}), home, false}, Refusal::NOT_POSSIBLE},
        {"Train.setSchedule", {rivalTrain, Value::list({stop(home, -1)})}, Refusal::FORBIDDEN},
        {"Account.getAccount", {world.get<Train>(rivalTrain).owner}, Refusal::FORBIDDEN},
        {"Location.getTownDetails", {"'; DROP TABLE records"}, Refusal::BAD_PARAMETER},
    };
    // Gathers the state as text, with the ledger pages of all players, so that even a booking that
    // leaves the balance alone would show.
    const auto snapshot = [&] {
        return toJson(Value::list({call("Waggon.getWaggons"), call("Train.getTrainsOfUser", {playerId}),
                                   call("GUI.get"), toStored(world.all<LedgerPage>())}));
    };
    const std::string before = snapshot();
    for (const auto& [function, parameters, number] : cases) {
        SCOPED_TRACE(function + toJson(parameters));
        EXPECT_EQ(refusal(function, parameters), number);
        EXPECT_EQ(snapshot(), before);
    }
    call("Tutorial.cancelTutorial");
    call("Depot.register", {home});
    EXPECT_EQ(snapshot(), before) << "start gifts are given once";
}

TEST_F(NewcomerTest, AnInvestorEarnsEachDayThePrestigeThatItsPlaceShows) {
    call("Location.invest", {factory});
    // Sums only the prestige booked under factories, since other sources would blur the daily
    // amount.
    const auto fromFactories = [&] {
        std::int64_t prestige = 0;
        for (const LedgerPage* page : ledgerOf(world, playerId)) {
            for (const LedgerLine& line : page->lines) {
                if (line.resource == ResourceTypes::PRESTIGE && line.type == BalanceType::FACTORIES)
                    prestige += line.income;
            }
        }
        return prestige;
    };
    skip(DAY);
    // The first place's 20, and 5 for holding more than half, as the investors tab shows them.
    EXPECT_EQ(fromFactories(), 25);
}

TEST_F(NewcomerTest, AnInvestmentIsAnnouncedWithTheMajorityThatItMoves) {
    const Id association = world.all<Association>().begin()->first;
    // Membership is what lets the player's investment win the majority for an association.
    arrange([&] { world.edit<Membership>(playerId) = {association, CorporationTitles::MEMBER, world.now()}; });
    call("Location.invest", {factory});
    call("Location.invest", {factory});
    EXPECT_GE(refusal("Location.invest", {unconnectedNeighbour()}), 0);

    const std::vector<Value>& updates = world.get<PendingUpdates>().values;
    ASSERT_EQ(updates.size(), 2u) << "a refused investment tells nobody";
    for (const Value& update : updates) {
        EXPECT_EQ(update["type"], "UPDATE_TYPE_FACTORYINVESTMENT");
        EXPECT_EQ(update["action"], "INVESTED");
        EXPECT_EQ(update["objectID"], factory);
        EXPECT_EQ(update["dispatcherUser"], playerId);
        EXPECT_EQ(update["losingMajority"], NIL_GUID);
    }
    // The first investment gives the association a majority that nobody held, so there is a new
    // leader and no loser. The second changes nothing and names neither.
    EXPECT_EQ(updates[0]["newLeader"], association);
    EXPECT_EQ(updates[1]["newLeader"], NIL_GUID) << "the majority stays where it is";
}

TEST_F(NewcomerTest, IncomeStopsAtTheBanksLimitAndTheLedgerAddsUp) {
    shuttle();
    skip(DAY);
    std::int64_t sum = 0;
    std::int64_t exceeded = 0;
    for (const LedgerPage* page : ledgerOf(world, playerId)) {
        for (const LedgerLine& line : page->lines) {
            // Outcome is booked as a negative number, so adding both gives the net change: 500 and
            // -200 make 300. For the sum to match the balance, the starting money has to be booked
            // too.
            sum += line.resource == ResourceTypes::MONEY ? line.income + line.outcome : 0;
            exceeded += line.exceeded;
        }
    }
    EXPECT_EQ(amount(ResourceTypes::MONEY), moneyLimit(world, playerId));
    EXPECT_EQ(sum, moneyLimit(world, playerId));
    EXPECT_GT(exceeded, 0);
    EXPECT_GT(world.get<City>(world.all<Association>().begin()->second.homeTown).leveledAt, world.startedAt())
        << "the rivals make their towns grow";
}

TEST_F(WorldTest, ANewEraBringsGoodsAndNewTrainsForRivals) {
    // Leaves exactly one minute of the first era, so that the short skip below crosses into the
    // next.
    world.found(14 * DAY - MINUTE);
    start(StartState::NEWCOMER);
    EXPECT_EQ(call("Era.getEraInfos")["RemainingDuration"], 60);
    const int goodsBefore = call("ServerInfo.getInfo")["enabledResources"].size();
    skip(MINUTE);
    EXPECT_EQ(call("Era.getEraInfos")["Era"], 1);
    const ValueList goods = call("ServerInfo.getInfo")["enabledResources"].items();
    EXPECT_GT(std::ssize(goods), goodsBefore);
    EXPECT_EQ(goods.back(), ResourceIDs::PASSENGERS);
    // Integer division keeps the leading two digits: 120100 gives 12, while the first era's 110100
    // would give 11. The player has bought no train here, so all of them belong to rivals.
    for (const auto& [id, train] : world.all<Train>())
        EXPECT_EQ(train.type / 10000, 12);
}

TEST_F(WorldTest, ALargeCityDrawsSuppliersFromTheOtherTownsAndKeepsThemAsItGrows) {
    start(StartState::VETERAN);
    const Id home = world.get<Player>(playerId).homeTown;
    const auto suppliersOf = [&](int good) {
        return call("Statistics.getTransportList", {home, good, 0, 0, 99}).size();
    };
    // More than two pages of five.
    for (const int good : world.get<City>(home).required)
        EXPECT_GT(suppliersOf(good), 10u) << good;

    // A copy, because growing changes the list that the city itself holds.
    const std::vector<int> before = world.get<City>(home).required;
    // The level is set first, as the event carries the new one to whatever reacts to the growth.
    arrange([&] {
        setCityLevel(world, home, world.get<City>(home).level + 1);
        world.raise(CityGrew{home, world.get<City>(home).level});
    });
    skip(HOUR);
    for (const int good : world.get<City>(home).required) {
        if (std::ranges::count(before, good) == 0) {
            EXPECT_GT(suppliersOf(good), 5u) << "the far suppliers stay and bring the new good " << good;
        }
    }
}

TEST_F(WorldTest, NoTrainOfVeteranOrRivalIsEverLateOrOffItsTracks) {
    start(StartState::VETERAN);
    EXPECT_EQ(call("Train.getTrainsOfUser", {playerId}).size(), 25);
    EXPECT_EQ(world.all<Player>().size(), RIVAL_COUNT + 1u);
    EXPECT_NE(associationOf(world, playerId), nullptr);
    // The steps add up, so the trains are checked after 1 second, 38 seconds, and 3 hours and 38
    // seconds.
    for (const Time step : {SECOND, 37 * SECOND, 3 * HOUR}) {
        skip(step);
        for (const auto& [id, player] : world.all<Player>()) {
            const ValueList trains = call("Train.getTrainsOfUser", {id}).items();
            EXPECT_FALSE(trains.empty());
            for (const Value& train : trains) {
                // ArrivalTime is the time left, so a train that should already have arrived would
                // show 0 or less.
                EXPECT_GT(train["ArrivalTime"].toDouble(), 0);
                EXPECT_GT(train["RevenueLastHour"].toInt(), 0);
                EXPECT_TRUE(hasFinishedTrack(world, id, train["LastStop"].toString(), train["NextStop"].toString()));
            }
        }
    }
}

// Plays a veteran's week in steps of the given length and returns the stored trains, cities,
// factories and ledger as text. seconds, if given, receives the real time spent on the skipping
// alone.
std::string stateAfterAWeek(Time step, double* seconds = nullptr) {
    TestWorld test;
    test.start(StartState::VETERAN);
    const auto began = std::chrono::steady_clock::now();
    // The last step is cut so that any step length ends at exactly seven days. Steps of 53 minutes
    // and 7 seconds fit 189 times, and the last is 40 minutes and 57 seconds.
    for (Time passed = 0; passed < 7 * DAY; passed += step)
        test.skip(std::min(step, 7 * DAY - passed));
    if (seconds)
        *seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    World& world = test.world;
    return toJson(Value::list({toStored(world.all<Train>()), toStored(world.all<City>()),
                               toStored(world.all<Factory>()), toStored(world.all<LedgerPage>())}));
}

TEST(CatchingUp, AWeekAtOnceEndsLikeAWeekInSteps) {
    double seconds = 0;
    const std::string atOnce = stateAfterAWeek(7 * DAY, &seconds);
    // Comparing inside EXPECT_TRUE keeps a failure from printing two whole worlds. The uneven step
    // makes the stops fall at ever different points of the hour.
    EXPECT_TRUE(atOnce == stateAfterAWeek(53 * MINUTE + 7 * SECOND));
    RecordProperty("seconds", std::to_string(seconds));
#if defined(NDEBUG) && !defined(__SANITIZE_ADDRESS__)
    // The time limit holds only for optimised builds, as debug checks and the address sanitizer
    // slow the run down.
    EXPECT_LT(seconds, 1);
#endif
}

} // namespace
} // namespace localworld
