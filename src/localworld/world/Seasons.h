#pragma once

#include "localworld/world/World.h"

#include <optional>
#include <vector>

// The timed games of the calendar: the advent calendar from the first of December, and a search game in summer and
// from Christmas Eve. Each comes round every year, so nothing about it is stored but what the players did.

namespace localworld {

/// A prize of a door or a hidden present: a kind of the client's prize catalogue and its amount.
struct SeasonPrize {
    const char* name;
    int amount;
};

/// One year's run of a timed game.
struct SeasonalRun {
    /// One of `EventType`.
    int eventType = 0;
    /// The game type of a search game.
    int gameType = 0;
    Time start = 0;
    Time end = 0;
    /// Tells this year's run from last year's.
    std::string key;

    bool isRunning(Time now) const { return start <= now && now < end; }
};

/// The advent calendar's 24 doors, and the prizes of each type of search game in order.
const std::vector<SeasonPrize>& adventPrizes();
const std::vector<SeasonPrize>& searchPrizes(int gameType);

/// The runs that have begun or begin within a day, and have not ended.
std::vector<SeasonalRun> seasonalRuns(World& world);
/// The advent calendar or search game that runs now.
std::optional<SeasonalRun> runningSeason(World& world, int eventType);
/// The door of today, from 1; 0 outside the calendar.
int adventDoor(World& world, const SeasonalRun& run);

/// The hiding place of a search game: an id and a place near the player's home town, in columns and rows of 120 by
/// 80 pixels.
struct HidingPlace {
    std::string id;
    int column = 0;
    int row = 0;
};

std::vector<HidingPlace> hidingPlaces(World& world, const Id& playerId, const SeasonalRun& run);
/// The record of the event for the client.
Value seasonalEventRecord(World& world, const Id& playerId, const SeasonalRun& run);
/// Grants a door's or a present's prize.
void grantSeasonPrize(World& world, const Id& playerId, const SeasonPrize& prize);

} // namespace localworld
