/*
 * Runs two kinds of competition: races, in which players deliver a good to a city, and contests,
 * in which cities compare what they receive. Alarms drive both through their lives: one calls the
 * competition, a later one erases it, and a contest has a further one in between that decides it.
 * Deliveries arrive as events and are added to every running competition that they fit. A race
 * pays a player at the moment the amount is complete, whereas a contest is settled at its end.
 * Rivals' progress in a race is not counted but computed from a finishing time drawn when the race
 * is called.
 */
#include "base/Random.h"
#include "enums/vestrel/CityTenderingTypes.h"
#include "localworld/game/Call.h"
#include "localworld/world/Associations.h"
#include "localworld/world/Balancing.h"
#include "localworld/world/Cities.h"
#include "localworld/world/CityRewards.h"
#include "localworld/world/Geography.h"
#include "localworld/world/Ledger.h"
#include "localworld/world/Licences.h"
#include "localworld/world/Players.h"
#include "localworld/world/Tracks.h"
#include "localworld/world/Trade.h"
#include "rules/Competitions.h"

// Competitions are called only where somebody plays, and are kept until a while after their end.

namespace localworld {
namespace {

constexpr Time RACE_INTERVAL = 6 * HOUR;
constexpr Time CONTEST_INTERVAL = 3 * DAY;
// Also the notice given: a contest starts this long after it is called.
constexpr Time CONTEST_DURATION = 6 * HOUR;
constexpr Time COMPETITION_KEPT = HOUR;
constexpr Time RECENT_DELIVERIES = 5 * MINUTE;
// The size to which the field is filled up, not a limit: players' home towns take part even if
// there are more.
constexpr std::size_t CONTEST_CITIES = 4;

struct Racer {
    int amount = 0;
    /// 0 until the amount is complete. A rival's is fixed from the start.
    Time finishedAt = 0;
    // Tells raceRecord to compute the amount from the time, as the stored one stays 0.
    bool isRival = false;

    STORED(Racer, amount, finishedAt, isRival)
};

/// A race between players to deliver one good to one city. Stored under its id.
struct Race {
    Id id;
    Id city;
    int good = 0;
    /// The row of "const_tendering".
    int league = 0;
    Time startsAt = 0;
    Time endsAt = 0;
    /// Those who have signed up.
    std::map<Id, Racer> racers;
    /// What the race gives besides money: prestige, or to its winner a licence for its good.
    int prize = ResourceTypes::PRESTIGE;

    STORED(Race, id, city, good, league, startsAt, endsAt, racers, prize)
};

struct ContestSupply {
    int total = 0;
    /// Of the last span of `RECENT_DELIVERIES` with a delivery, and its number.
    int recent = 0;
    std::int64_t span = 0;

    STORED(ContestSupply, total, recent, span)
};

/// A contest between cities, whose winner grows by a level. Stored under its id.
struct Contest {
    Id id;
    // The end is not stored; it is CONTEST_DURATION later wherever it is needed.
    Time startsAt = 0;
    /// By city and good.
    std::map<Id, std::map<int, ContestSupply>> supplies;

    STORED(Contest, id, startsAt, supplies)
};

// Past the last row the result tests as false, on which the search for a league in callRace
// relies.
Value leagueRow(World& world, int league) {
    return world.balancing().table("const_tendering")[league];
}

void callRace(World& world, const Player& player) {
    Random random = world.random();
    Race race{.id = world.newId(), .city = player.homeTown};
    race.good = random.pick(world.get<City>(race.city).required);
    // Climbs while the next row exists and its border is reached, so the borders must ascend. With
    // borders of 0, 100 and 500, a prestige of 250 ends in league 1.
    while (leagueRow(world, race.league + 1) && leagueRow(world, race.league + 1)["pointsBorder"].toInt() <=
                                                    amountOf(world, player.id, ResourceTypes::PRESTIGE))
        ++race.league;
    const Time duration = leagueRow(world, race.league)["duration"].toInt() * SECOND;
    // The start also decides the prize below. At 15 hours after the world's start, 15 / 6 gives 2,
    // which is even and leaves prestige; at 21 hours it gives 3, which is odd and makes it a
    // licence.
    race.startsAt = world.nextBeat(RACE_INTERVAL) + RACE_INTERVAL / 2;
    race.endsAt = race.startsAt + duration;
    // Every second race of the day gives its winner a licence for its good instead of prestige.
    if ((race.startsAt - world.startedAt()) / RACE_INTERVAL % 2 == 1)
        race.prize = ResourceTypes::LICENCE;
    // Rivals who live in the city are signed up at once. With a duration of two hours, a draw of
    // 50 finishes one hour after the start, and a draw above 100 falls after the end, so that
    // rival never completes the race.
    for (const auto& [id, other] : world.all<Player>()) {
        if (other.isRival() && other.homeTown == race.city)
            race.racers[id] = {0, race.startsAt + duration * random.between(30, 130) / 100, true};
    }
    world.edit<Race>(race.id) = race;
    world.setAlarm("forgetRace", race.id, race.endsAt + COMPETITION_KEPT);
}

/// From 1, among those who have finished by now.
int placeInRace(World& world, const Race& race, Time finishedAt) {
    // Counts those who were strictly earlier, so equal times share a place: finishes at 10:00,
    // 10:00 and 10:05 give places 1, 1 and 3. A rival's finishing time that still lies ahead, or
    // after the end, is not counted.
    return 1 + static_cast<int>(std::ranges::count_if(race.racers, [&](const auto& entry) {
               const Time other = entry.second.finishedAt;
               return other > 0 && other <= std::min(world.now(), race.endsAt) && other < finishedAt;
           }));
}

std::map<int, int> rewardsOfRace(World& world, const Race& race) {
    const Value row = leagueRow(world, race.league);
    // A single licence, which no share of a lower place reaches.
    const int prize = race.prize == ResourceTypes::LICENCE ? 1 : row["rewardPoints"].toInt();
    return {{ResourceTypes::MONEY, row["rewardMoney"].toInt()}, {race.prize, prize}};
}

Value raceRecord(World& world, const Race& race, const Id& playerId) {
    const int required = leagueRow(world, race.league)["amount"].toInt();
    // Before the start this is the start, which puts rivals at 0; after the end it stays at the
    // end, which freezes the result.
    const Time until = std::clamp(world.now(), race.startsAt, race.endsAt);
    // A player who has not signed up stands behind every racer, so that the racers' places count from 1.
    const auto behindTheRacers = static_cast<int>(race.racers.size()) + 1;
    // The caller's entry is put in first as a default, and is replaced in the loop if the caller
    // is among the racers.
    Value participants = Value::record(
        {{playerId,
          Value::record({{"Amount", 0}, {"Place", behindTheRacers}, {"Accepted", false}, {"Completed", false}})}});
    Id winner;
    for (const auto& [id, racer] : race.racers) {
        const bool isComplete = racer.finishedAt > 0 && racer.finishedAt <= until;
        // One past the present counts everybody who has finished, so all who have not share the
        // next place: behind two finishers they are all third.
        const int place = placeInRace(world, race, isComplete ? racer.finishedAt : until + 1);
        // A rival progresses evenly towards its finishing time: with 200 required and a finish
        // after 60 minutes, it shows 50 after 15. The divisor is positive as long as callRace
        // draws a finish later than the start.
        const auto amount =
            racer.isRival ? required * (until - race.startsAt) / (racer.finishedAt - race.startsAt) : racer.amount;
        participants.set(id, Value::record({{"Amount", amount},
                                            {"Place", place},
                                            {"Accepted", true},
                                            {"Completed", isComplete},
                                            {"FinishedAt", isComplete ? world.secondsTo(racer.finishedAt) : 0}}));
        // The place alone is not enough, because until somebody finishes everyone is at place 1.
        if (isComplete && place == 1)
            winner = id;
    }
    return Value::record({{"Id", race.id},
                          {"StartTime", world.secondsTo(race.startsAt)},
                          {"Duration", (race.endsAt - race.startsAt) / SECOND},
                          {"RequiredAmount", required},
                          {"Resource", race.good},
                          {"LocationId", race.city},
                          {"Winner", idOrNil(winner)},
                          {"Rewards", toStored(rewardsOfRace(world, race))},
                          {"Participants", participants}});
}

// The player must be among the racers and not have finished yet, which countForCompetitions
// checks. As the finishing time is set here once, the rewards are paid once.
void countForRace(World& world, Race& race, const Delivery& delivery) {
    Racer& racer = race.racers.at(delivery.playerId);
    racer.amount += delivery.tons;
    if (racer.amount < leagueRow(world, race.league)["amount"].toInt())
        return;
    // Set before the place is determined, since placeInRace takes it as the limit. The racer's own
    // entry is not earlier than itself and so does not count.
    racer.finishedAt = world.now();
    const int place = placeInRace(world, race, racer.finishedAt);
    for (const auto& [resource, amount] : rewardsOfRace(world, race)) {
        // Money and prestige shrink with the place through the share; a licence cannot be divided,
        // so it is granted whole or not at all.
        const int share = competitionReward(amount, place);
        if (resource == ResourceTypes::LICENCE && share > 0)
            grantLicence(world, delivery.playerId, race.good);
        else if (resource != ResourceTypes::LICENCE)
            grant(world, delivery.playerId, resource, share, {BalanceType::TENDERING});
    }
    if (place == 1)
        rewardRaceWinner(world, delivery.playerId, race.city);
}

Value contestRecord(World& world, const Contest& contest) {
    Value cities = Value::list();
    for (const auto& [cityId, supplies] : contest.supplies) {
        Value total = Value::record();
        Value recent = Value::record();
        for (const auto& [good, supply] : supplies) {
            total.set(good, supply.total);
            // Shows the span of the last delivery while it is the current or the previous one. A
            // delivery at minute 12 falls into span 2; it is still shown at minute 19, in span 3,
            // and gives 0 from minute 20, in span 4.
            recent.set(good, supply.span + 1 >= world.now() / RECENT_DELIVERIES ? supply.recent : 0);
        }
        cities.push(Value::record({{"LocationId", cityId}, {"DeliveredTotal", total}, {"DeliveryFiveMin", recent}}));
    }
    return Value::record({{"Id", contest.id},
                          {"StartTime", world.secondsTo(contest.startsAt)},
                          {"Duration", CONTEST_DURATION / SECOND},
                          {"RewardType", CityTenderingTypes::INSTANT_UPGRADE},
                          {"Participants", cities}});
}

Value contestsOf(World& world, const Id& playerId) {
    const std::set<Id> connected = connectedSites(world, playerId);
    Value contests = Value::list();
    for (const auto& [id, contest] : world.all<Contest>()) {
        // One connected city is enough to see the contest, and the record then holds all its
        // cities.
        if (std::ranges::any_of(contest.supplies, [&](const auto& city) { return connected.contains(city.first); }))
            contests.push(contestRecord(world, contest));
    }
    return contests;
}

} // namespace

ON_EVENT(PlayerSettled, startRaces) {
    if (event.player.isRival())
        return;
    world.setAlarm("callNextRace", event.player.id, world.now());
}

// The key is the player's id. Each player has an own chain of alarms, so two players with the same
// home town get a race each there.
ON_ALARM(callNextRace) {
    callRace(world, world.get<Player>(key));
    // The extra second puts the alarm past the beat, so that callRace then looks ahead to the
    // following one.
    world.setAlarm("callNextRace", key, world.nextBeat(RACE_INTERVAL) + SECOND);
}

ON_ALARM(forgetRace) {
    world.erase<Race>(key);
}

ON_EVENT(WorldFounded, startContests) {
    // The empty key stands for the world as a whole: there is one chain of contests, not one for
    // each player.
    world.setAlarm("callContest", "", world.nextBeat(CONTEST_INTERVAL));
}

ON_ALARM(callContest) {
    // Every player's home town takes part, so that each meets the contest; associations' towns make up the field.
    std::vector<Id> towns;
    for (const auto& [id, player] : world.all<Player>()) {
        if (!player.isRival() && std::ranges::count(towns, player.homeTown) == 0)
            towns.push_back(player.homeTown);
    }
    std::vector<Id> others;
    for (const auto& [id, association] : world.all<Association>()) {
        if (std::ranges::count(towns, association.homeTown) == 0 &&
            std::ranges::count(others, association.homeTown) == 0)
            others.push_back(association.homeTown);
    }
    // Shuffled so that chance picks the associations' towns when there are more than free places.
    // With two players' towns and five others, two of the five get in.
    world.random().shuffle(others);
    for (const Id& town : others) {
        if (towns.size() >= CONTEST_CITIES)
            break;
        towns.push_back(town);
    }

    const Id id = world.newId();
    // A reference to the stored contest, so the supplies entered below are kept without another
    // edit.
    Contest& contest = world.edit<Contest>(id) = {id, world.now() + CONTEST_DURATION};
    for (const Id& town : towns) {
        // Every required good gets an entry of zero. Deliveries of goods without one are not
        // counted, and decideContest needs the zeros to see what a city lacks. A town that
        // requires nothing gets no entry at all, so the minimum there is never taken of an empty
        // map.
        for (const int good : world.get<City>(town).required)
            contest.supplies[town][good] = {};
    }
    world.setAlarm("decideContest", id, contest.startsAt + CONTEST_DURATION);
    // A contest is decided 12 hours after its call and erased an hour later, long before the next
    // one is called.
    world.setAlarm("callContest", "", world.now() + CONTEST_INTERVAL);
}

ON_ALARM(decideContest) {
    Id winner;
    int best = 0;
    for (const auto& [cityId, supplies] : world.get<Contest>(key).supplies) {
        // A city is worth as much as its least supplied good: totals of 400, 50 and 0 score 0 and
        // lose to totals of 30 and 20, which score 20.
        const int score =
            std::ranges::min_element(supplies, {}, [](const auto& good) { return good.second.total; })->second.total;
        // Starting from 0 with a strict comparison, a city that lacks any good cannot win, and of
        // equal cities the first by id does. If none scores, no city grows.
        if (score > best) {
            best = score;
            winner = cityId;
        }
    }
    if (!winner.empty() && world.get<City>(winner).level < maxCityLevel(world))
        setCityLevel(world, winner, world.get<City>(winner).level + 1);
    // Keeps the decided contest readable for a while, as the client still asks for its result.
    world.setAlarm("forgetContest", key, world.now() + COMPETITION_KEPT);
}

ON_ALARM(forgetContest) {
    world.erase<Contest>(key);
}

ON_EVENT(Delivered, countForCompetitions) {
    const Delivery& delivery = event.delivery;
    const Id& place = delivery.destination.id;
    // One delivery can count for several races and for a contest too. The start belongs to the
    // competition, the end no longer does.
    for (const auto& [id, race] : world.all<Race>()) {
        if (race.good != delivery.good || world.now() < race.startsAt || world.now() >= race.endsAt ||
            race.city != place)
            continue;
        // Passes over those who have not signed up, those who have finished, and rivals, whose
        // finishing time is set from the beginning.
        if (const auto racer = race.racers.find(delivery.playerId);
            racer != race.racers.end() && racer->second.finishedAt == 0)
            countForRace(world, world.edit<Race>(id), delivery);
    }
    for (const auto& [id, contest] : world.all<Contest>()) {
        const bool isRunning = world.now() >= contest.startsAt && world.now() < contest.startsAt + CONTEST_DURATION;
        if (!isRunning || !contest.supplies.contains(place) || !contest.supplies.at(place).contains(delivery.good))
            continue;
        ContestSupply& supply = world.edit<Contest>(id).supplies[place][delivery.good];
        const std::int64_t span = world.now() / RECENT_DELIVERIES;
        // The new values are worked out from the old supply before it is replaced. After 10 tons,
        // another 5 in the same span give a total and a recent amount of 15; in a later span they
        // give 15 and 5.
        supply = {supply.total + delivery.tons, (span == supply.span ? supply.recent : 0) + delivery.tons, span};
    }
}

SERVER_FUNCTION(Tendering, getForUser) {
    const std::set<Id> connected = connectedSites(world, call.playerId());
    Value races = Value::list();
    for (const auto& [id, race] : world.all<Race>()) {
        // Shows races to any connected city, whether or not the caller has signed up, from their
        // call until they are forgotten.
        if (connected.contains(race.city))
            races.push(raceRecord(world, race, call.playerId()));
    }
    return Value::record({{"Tenderings", races}, {"CityTenderings", contestsOf(world, call.playerId())}});
}

SERVER_FUNCTION(Tendering, getUserCityTenderings) {
    return contestsOf(world, call.playerId());
}

// The client asks these two about competitions of either kind, and about those that have been forgotten here.

SERVER_FUNCTION(Tendering, getTenderingDetails) {
    const Race* race = world.find<Race>(call[0].id());
    return race ? raceRecord(world, *race, call.playerId()) : nullptr;
}

SERVER_FUNCTION(Tendering, getCityTenderingInfo) {
    const Contest* contest = world.find<Contest>(call[0].id());
    return contest ? contestRecord(world, *contest) : nullptr;
}

SERVER_FUNCTION(Tendering, accept) {
    // Has to come before the edit, which is also the way new races are stored and could not tell
    // an unknown id from a known one.
    require(world.find<Race>(call[0].id()), "there is no such competition", Refusal::BAD_PARAMETER);
    Race& race = world.edit<Race>(call[0].id());
    require(world.now() < race.endsAt, "the competition is over");
    require(connectedSites(world, call.playerId()).contains(race.city), "the player has no track to the city");
    const bool withGold = call[1].flag();
    require(withGold || world.now() >= race.startsAt, "before the start, signing up costs gold");
    // Signing up comes before paying, so a second attempt is refused without a charge. The new
    // racer starts at 0, and deliveries made before do not count.
    require(race.racers.emplace(call.playerId(), Racer()).second, "the player has signed up already");
    if (withGold)
        pay(world, call.playerId(), ResourceTypes::PAYMENT, goldPrice(world, call.playerId(), "tendering_accept"));
    return true;
}

} // namespace localworld
