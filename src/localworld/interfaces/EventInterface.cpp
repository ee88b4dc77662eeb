#include "base/Numbers.h"
#include "base/Text.h"
#include "enums/vestrel/EventEffects.h"
#include "enums/vestrel/EventType.h"
#include "localworld/game/Call.h"
#include "localworld/world/Balancing.h"
#include "localworld/world/Factories.h"
#include "localworld/world/Ledger.h"
#include "localworld/world/Seasons.h"
#include "localworld/world/Tracks.h"
#include "localworld/world/Trains.h"
#include "rules/TrainRules.h"

#include <algorithm>

namespace localworld {
namespace {

constexpr Time EVENT_ANNOUNCEMENT = HOUR;
/// Of its capacity, what a factory on strike still makes, in percent.
constexpr int STRIKE_CAPACITY = 50;
constexpr double OVERTIME_FACTOR = 2;
/// Finishing a track with gold, which the gold discount lowers.
constexpr int GOLD_SALE_ACTION = 6;
constexpr const char* GOLD_SALE_COST = "rail_finish";
constexpr double GOLD_SALE_DISCOUNT = 0.25;

/// An event that comes round at a fixed beat of the world's age, so nothing about it is stored.
struct RecurringEvent {
    int type;
    Time period;
    Time offset;
    Time length;

    /// Of the one that runs, or else of the next.
    Time start(World& world) const {
        const Time inThisPeriod = world.now() - (world.now() - world.startedAt()) % period + offset;
        return inThisPeriod + length > world.now() ? inThisPeriod : inThisPeriod + period;
    }

    /// Counts the times it has come, from 0.
    std::int64_t round(World& world) const { return (start(world) - world.startedAt()) / period; }

    bool isRunning(World& world) const { return start(world) <= world.now(); }

    Value record(World& world) const {
        return Value::record({{"Id", std::to_string(type) + "-" + std::to_string(round(world))},
                              {"Type", type},
                              {"StartTime", world.secondsTo(start(world))},
                              {"Duration", length / SECOND},
                              {"ActivationDelay", EVENT_ANNOUNCEMENT / SECOND}});
    }
};

// A newcomer meets most of them in the world's sixth hour, and later they come round at different beats.
constexpr RecurringEvent STORM_EVENT{EventType::STORM, 2 * DAY, 5 * HOUR, HOUR};
constexpr RecurringEvent OVERTIME_EVENT{EventType::OVERTIME, DAY, 2 * HOUR, 4 * HOUR};
constexpr RecurringEvent STRIKE_EVENT{EventType::STRIKE, 2 * DAY, 6 * HOUR, 3 * HOUR};
constexpr RecurringEvent ENGINE_SALE{EventType::CHEAP_TRAINS, 3 * DAY, 4 * HOUR, 6 * HOUR};
constexpr RecurringEvent SERVICE_SALE{EventType::CHEAP_REPAIR, 3 * DAY, 5 * HOUR, 4 * HOUR};
constexpr RecurringEvent GOLD_SALE{EventType::CHEAP_MTX_PAYMENT, 3 * DAY, 3 * HOUR, 4 * HOUR};
constexpr RecurringEvent TRACK_WORKS{EventType::MAINTENANCE, 2 * DAY, DAY + 12 * HOUR, 6 * HOUR};
/// In km/h, the most that trains go on a track under works.
constexpr int TRACK_WORKS_SPEED = 40;

/// The goods of the factories that work in this era, which overtime and strikes take in turn.
std::vector<int> workingGoods(World& world) {
    const int era = world.era();
    std::vector<int> goods;
    for (const auto& [good, spec] : world.balancing().goods()) {
        if (spec.firstEra <= era && !world.geography().makersOf(good).empty())
            goods.push_back(good);
    }
    return goods;
}

/// 0 when no factory works.
int goodOf(World& world, const RecurringEvent& event, std::int64_t shift = 0) {
    const std::vector<int> goods = workingGoods(world);
    return goods.empty() ? 0 : goods[static_cast<size_t>((event.round(world) + shift) % std::ssize(goods))];
}

/// One of the player's finished tracks, a different one each time; null when there is none.
const Track* trackUnderWorks(World& world, const Id& playerId) {
    std::vector<const Track*> finished;
    for (const Track& track : world.get<Network>(playerId).tracks) {
        if (track.finishedAt <= world.now())
            finished.push_back(&track);
    }
    if (finished.empty())
        return nullptr;
    return finished[static_cast<size_t>(TRACK_WORKS.round(world) % std::ssize(finished))];
}

/// So that a strike does not hit the goods of the last overtime.
constexpr std::int64_t STRIKE_SHIFT = 3;

int discounted(int price, double percent) {
    return toInt32(price - price * percent / 100);
}

/// The doors that a player has opened and the presents found and redeemed, in one year's run of a timed game. Stored
/// under the player's id and the run's key.
struct SeasonProgress {
    std::set<int> openDoors;
    std::vector<std::string> found;
    std::set<int> redeemed;
    STORED(SeasonProgress, openDoors, found, redeemed)
};

std::string progressKey(const Id& playerId, const SeasonalRun& run) {
    return playerId + "/" + run.key;
}

} // namespace

SERVER_FUNCTION(Event, getAllEvents) {
    Value events =
        Value::list({STORM_EVENT.record(world).set("Locations", Value::list({idOrNil(call.player().homeTown)}))});
    if (const int good = goodOf(world, OVERTIME_EVENT))
        events.push(OVERTIME_EVENT.record(world).set("Resources", Value::list({good})));
    if (const int good = goodOf(world, STRIKE_EVENT, STRIKE_SHIFT))
        events.push(STRIKE_EVENT.record(world)
                        .set("Resources", Value::list({good}))
                        .set("Effects", Value::record({{EventEffects::CapacityFactor, STRIKE_CAPACITY}})));
    events.push(ENGINE_SALE.record(world));
    events.push(SERVICE_SALE.record(world));
    events.push(GOLD_SALE.record(world).set("Effects", Value::record({{GOLD_SALE_ACTION, GOLD_SALE_DISCOUNT}})));
    if (const Track* track = trackUnderWorks(world, call.playerId()))
        events.push(TRACK_WORKS.record(world)
                        .set("Locations", Value::list({track->from, track->to}))
                        .set("MaxSpeed", TRACK_WORKS_SPEED)
                        .set("Effects", Value::record({{EventEffects::MaxSpeed, TRACK_WORKS_SPEED}})));
    for (const SeasonalRun& run : seasonalRuns(world))
        events.push(seasonalEventRecord(world, call.playerId(), run));
    return events;
}

ON_EVENT(OutputWanted, applyOvertimeAndStrikes) {
    if (OVERTIME_EVENT.isRunning(world) && goodOf(world, OVERTIME_EVENT) == event.site.good)
        event.factor *= OVERTIME_FACTOR;
    if (STRIKE_EVENT.isRunning(world) && goodOf(world, STRIKE_EVENT, STRIKE_SHIFT) == event.site.good)
        event.factor *= STRIKE_CAPACITY / 100.0;
}

ON_EVENT(EngineTuning, slowDownAtTrackWorks) {
    const Train& train = event.train;
    if (!TRACK_WORKS.isRunning(world) || train.schedule.empty())
        return;
    const Track* track = trackUnderWorks(world, train.owner);
    const Id& from = train.lastStop;
    const Id& to = train.schedule[static_cast<size_t>(train.next)].place;
    if (track && ((track->from == from && track->to == to) || (track->from == to && track->to == from)))
        event.engine.speed = std::min(event.engine.speed, TRACK_WORKS_SPEED);
}

ON_EVENT(PriceQuote, applyEventDiscounts) {
    if (event.item == PriceQuote::Item::ENGINE && ENGINE_SALE.isRunning(world))
        event.price = reducedEnginePrice(event.price, world.balancing().constant("event_cheap_trains_effect"));
    else if (event.item == PriceQuote::Item::SERVICE && SERVICE_SALE.isRunning(world))
        event.price = discounted(event.price, world.balancing().constant("event_cheap_repair_effect"));
    else if (event.item == PriceQuote::Item::GOLD_ACTION && event.action == GOLD_SALE_COST &&
             GOLD_SALE.isRunning(world))
        event.price = discounted(event.price, GOLD_SALE_DISCOUNT * 100);
}

SERVER_FUNCTION(Event, getInfoAdventCalender) {
    const std::optional<SeasonalRun> run = runningSeason(world, EventType::ADVENT_CALENDAR);
    require(run.has_value(), "there is no advent calendar now");
    return Value::record(
        {{"openDoors", Value::listOf(world.get<SeasonProgress>(progressKey(call.playerId(), *run)).openDoors)},
         {"today", adventDoor(world, *run)}});
}

/// Opens today's door. False when it is open already.
SERVER_FUNCTION(Event, openDoor) {
    const std::optional<SeasonalRun> run = runningSeason(world, EventType::ADVENT_CALENDAR);
    require(run.has_value(), "there is no advent calendar now");
    const int door = adventDoor(world, *run);
    if (world.get<SeasonProgress>(progressKey(call.playerId(), *run)).openDoors.contains(door))
        return false;
    world.edit<SeasonProgress>(progressKey(call.playerId(), *run)).openDoors.insert(door);
    grantSeasonPrize(world, call.playerId(), adventPrizes().at(static_cast<std::size_t>(door - 1)));
    return true;
}

SERVER_FUNCTION(Event, GetAlreadyFoundLocation) {
    Value found = Value::list();
    Value toRedeem = Value::list();
    for (const SeasonalRun& run : seasonalRuns(world)) {
        if (run.eventType != EventType::MINIGAME_SEARCH)
            continue;
        const SeasonProgress& progress = world.get<SeasonProgress>(progressKey(call.playerId(), run));
        for (int position = 1; const std::string& place : progress.found) {
            found.push(place);
            if (!progress.redeemed.contains(position++))
                toRedeem.push(position - 1);
        }
    }
    return Value::record({{"foundLocations", found}, {"toRedeem", toRedeem}});
}

SERVER_FUNCTION(Event, findLocation) {
    const std::string place = call[0].text(1);
    const std::optional<SeasonalRun> run = runningSeason(world, EventType::MINIGAME_SEARCH);
    require(run.has_value(), "no search game runs now");
    const std::vector<HidingPlace> places = hidingPlaces(world, call.playerId(), *run);
    require(std::ranges::count(places, place, &HidingPlace::id) > 0, "nothing is hidden there", Refusal::BAD_PARAMETER);
    SeasonProgress& progress = world.edit<SeasonProgress>(progressKey(call.playerId(), *run));
    require(std::ranges::count(progress.found, place) == 0, "that present is found already");
    // The special present lies in the last place, and can be found only after all the others.
    require(place != places.back().id || progress.found.size() + 1 == places.size(), "that present is not shown yet");
    progress.found.push_back(place);
    return true;
}

/// False for a prize that is not unlocked or is redeemed already.
SERVER_FUNCTION(Event, redeemLocation) {
    const int position = call[0].integer(1);
    // A found present's prize stays to be redeemed after its game has ended: the running game's, or else the last
    // one that the player took part in.
    const std::optional<SeasonalRun> run = runningSeason(world, EventType::MINIGAME_SEARCH);
    const std::string progressPrefix = call.playerId() + "/" + std::to_string(EventType::MINIGAME_SEARCH) + "/";
    std::string key = run ? progressKey(call.playerId(), *run) : std::string();
    if (!run) {
        int latestYear = -1;
        for (const auto& [storedKey, progress] : world.all<SeasonProgress>()) {
            if (!storedKey.starts_with(progressPrefix))
                continue;
            const std::vector<std::string> parts = split(storedKey.substr(progressPrefix.size()), "/");
            if (parts.size() == 2 && std::stoi(parts[1]) > latestYear) {
                latestYear = std::stoi(parts[1]);
                key = storedKey;
            }
        }
    }
    require(!key.empty(), "no search game has been played");
    const int gameType = std::stoi(split(key.substr(progressPrefix.size()), "/").front());
    const SeasonProgress& progress = world.get<SeasonProgress>(key);
    const std::vector<SeasonPrize>& prizes = searchPrizes(gameType);
    if (position > static_cast<int>(progress.found.size()) || position > static_cast<int>(prizes.size()) ||
        progress.redeemed.contains(position))
        return false;
    world.edit<SeasonProgress>(key).redeemed.insert(position);
    grantSeasonPrize(world, call.playerId(), prizes[static_cast<std::size_t>(position - 1)]);
    return true;
}

} // namespace localworld
