#include "localworld/world/Seasons.h"

#include "enums/vestrel/EventType.h"
#include "enums/vestrel/PaymentAccountTypes.h"
#include "enums/vestrel/ResourceTypes.h"
#include "localworld/world/Geography.h"
#include "localworld/world/Ledger.h"
#include "localworld/world/Players.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string_view>

namespace localworld {
namespace {

constexpr Time ANNOUNCEMENT = HOUR;
/// The seasons are told to the client this long before they begin.
constexpr Time LOOK_AHEAD = DAY;

constexpr int CHRISTMAS = 0;
constexpr int SUMMER = 3;

/// A yearly run from a month and day, for a number of days.
struct SeasonDate {
    int eventType;
    int gameType;
    unsigned month;
    unsigned day;
    int days;
};

constexpr SeasonDate SEASONS[] = {
    {EventType::ADVENT_CALENDAR, 0, 12, 1, 24},
    {EventType::MINIGAME_SEARCH, CHRISTMAS, 12, 24, 14},
    {EventType::MINIGAME_SEARCH, SUMMER, 7, 1, 31},
};

/// Presents are looked for round the home town, nearest first, between these distances in map pixels. The map is
/// drawn from an angle, so what runs up the screen counts twice.
constexpr double NEAREST_PLACE = 240;
constexpr double FARTHEST_PLACE = 2400;
constexpr double PLACE_SPACING = 220;
/// A present keeps this far from cities and factories, so that it covers none of them or their names, in map pixels.
constexpr double CLEARANCE = 170;
constexpr double SKYLINE_RISE = 160;
/// Half the width of a present on the map, with a little room round it, and its size as drawn.
constexpr double PRESENT_RADIUS = 44;
constexpr double PRESENT_SIZE = 44;
constexpr double COLUMN_WIDTH = 120;
constexpr double ROW_HEIGHT = 80;

/// As the map is drawn: what runs up the screen counts twice.
double mapDistance(Point a, Point b) {
    return std::hypot(a.x - b.x, 2 * (a.y - b.y));
}

/// Where a present may lie: where the columns and rows of the client's grid meet. It keeps the column and row.
struct GridPlace {
    int column = 0;
    int row = 0;
    Point pixel;
};

/// The grid's places round a point, nearest first.
std::vector<GridPlace> placesAround(Point home) {
    std::vector<GridPlace> places;
    const int columns = static_cast<int>(FARTHEST_PLACE / COLUMN_WIDTH) + 1;
    const int rows = static_cast<int>(FARTHEST_PLACE / 2 / ROW_HEIGHT) + 1;
    const int homeColumn = static_cast<int>(std::lround(home.x / COLUMN_WIDTH));
    const int homeRow = static_cast<int>(std::lround(home.y / ROW_HEIGHT));
    for (int row = std::max(0, homeRow - rows); row <= homeRow + rows; ++row) {
        for (int column = std::max(0, homeColumn - columns); column <= homeColumn + columns; ++column) {
            const Point pixel = {column * COLUMN_WIDTH + (row % 2 ? COLUMN_WIDTH / 2 : 0), row * ROW_HEIGHT};
            if (const double away = mapDistance(pixel, home); away >= NEAREST_PLACE && away <= FARTHEST_PLACE)
                places.push_back({column, row, pixel});
        }
    }
    std::ranges::stable_sort(places, {}, [home](const GridPlace& place) { return mapDistance(place.pixel, home); });
    return places;
}

/// Clear of cities, factories and their names, and on open land. A large city's towers rise well above its middle.
bool isClear(World& world, Point place) {
    const auto isNear = [&](const Site* site, double rise) {
        return std::hypot(site->x - place.x, site->y - rise - place.y) < CLEARANCE;
    };
    const auto isNearCity = [&](const Site* site) { return isNear(site, 0) || isNear(site, SKYLINE_RISE); };
    const auto isNearFactory = [&](const Site* site) { return isNear(site, 0); };
    return std::ranges::none_of(world.geography().cities(), isNearCity) &&
           std::ranges::none_of(world.geography().factories(), isNearFactory) &&
           world.geography().isOpenGround(place, PRESENT_RADIUS);
}

Time startOfDay(int year, unsigned month, unsigned day) {
    using namespace std::chrono;
    const sys_days date{std::chrono::year{year} / std::chrono::month{month} / std::chrono::day{day}};
    return duration_cast<milliseconds>(date.time_since_epoch()).count();
}

int yearOf(Time moment) {
    using namespace std::chrono;
    const year_month_day date{floor<days>(sys_time<milliseconds>(milliseconds(moment)))};
    return static_cast<int>(date.year());
}

} // namespace

const std::vector<SeasonPrize>& adventPrizes() {
    static const std::vector<SeasonPrize> prizes = {
        {"MONEY", 20000},    {"LOTTERY", 1},         {"COUPON_BOOST", 1}, {"PAYMENT", 5},       {"MONEY", 30000},
        {"RESEARCH", 1},     {"COUPON_WAGGON", 1},   {"LOTTERY", 2},      {"MONEY", 40000},     {"COUPON_RAIL", 1},
        {"PAYMENT", 10},     {"COUPON_MECHANIC", 1}, {"MONEY", 50000},    {"LOTTERY", 2},       {"RESEARCH", 2},
        {"COUPON_BOOST", 2}, {"MONEY", 60000},       {"PAYMENT", 15},     {"COUPON_WAGGON", 2}, {"LOTTERY", 3},
        {"MONEY", 80000},    {"RESEARCH", 3},        {"PLUS", 24},        {"PAYMENT", 25},
    };
    return prizes;
}

const std::vector<SeasonPrize>& searchPrizes(int gameType) {
    static const std::vector<SeasonPrize> christmas = {
        {"MONEY", 25000}, {"LOTTERY", 1}, {"COUPON_BOOST", 1}, {"RESEARCH", 1}, {"MONEY", 50000}, {"PAYMENT", 20},
    };
    static const std::vector<SeasonPrize> summer = {
        {"MONEY", 15000}, {"COUPON_WAGGON", 1}, {"LOTTERY", 1}, {"MONEY", 30000}, {"PAYMENT", 10},
    };
    static const std::vector<SeasonPrize> none;
    return gameType == CHRISTMAS ? christmas : gameType == SUMMER ? summer : none;
}

std::vector<SeasonalRun> seasonalRuns(World& world) {
    std::vector<SeasonalRun> runs;
    const Time now = world.now();
    for (const SeasonDate& season : SEASONS) {
        for (const int year : {yearOf(now) - 1, yearOf(now)}) {
            const Time start = startOfDay(year, season.month, season.day);
            const Time end = start + season.days * DAY;
            if (start - LOOK_AHEAD <= now && now < end)
                runs.push_back({season.eventType, season.gameType, start, end,
                                std::to_string(season.eventType) + "/" + std::to_string(season.gameType) + "/" +
                                    std::to_string(year)});
        }
    }
    return runs;
}

std::optional<SeasonalRun> runningSeason(World& world, int eventType) {
    for (const SeasonalRun& run : seasonalRuns(world)) {
        if (run.eventType == eventType && run.isRunning(world.now()))
            return run;
    }
    return std::nullopt;
}

int adventDoor(World& world, const SeasonalRun& run) {
    return run.isRunning(world.now()) ? static_cast<int>((world.now() - run.start) / DAY) + 1 : 0;
}

std::vector<HidingPlace> hidingPlaces(World& world, const Id& playerId, const SeasonalRun& run) {
    const Site& home = world.geography().site(world.get<Player>(playerId).homeTown);
    const std::size_t count = searchPrizes(run.gameType).size();
    const std::vector<GridPlace> candidates = placesAround({home.x, home.y});
    std::vector<GridPlace> chosen;
    const auto choose = [&](const auto& isHidden) {
        for (const GridPlace& place : candidates) {
            if (chosen.size() == count)
                return;
            const auto isTooClose = [&](const GridPlace& other) {
                return mapDistance(other.pixel, place.pixel) < PLACE_SPACING;
            };
            if (std::ranges::none_of(chosen, isTooClose) && isHidden(place.pixel) && isClear(world, place.pixel))
                chosen.push_back(place);
        }
    };
    // Behind the trees that the map draws over them, as far as there are such places near enough; then on open land.
    choose([&](Point pixel) { return world.geography().isTuckedBehindTrees(pixel, PRESENT_SIZE); });
    choose([](Point) { return true; });
    std::vector<HidingPlace> places;
    for (const GridPlace& place : chosen)
        places.push_back({run.key + "/" + std::to_string(places.size() + 1), place.column, place.row});
    return places;
}

Value seasonalEventRecord(World& world, const Id& playerId, const SeasonalRun& run) {
    Value record = Value::record({{"Id", run.key},
                                  {"Type", run.eventType},
                                  {"StartTime", world.secondsTo(run.start)},
                                  {"Duration", (run.end - run.start) / SECOND},
                                  {"ActivationDelay", ANNOUNCEMENT / SECOND}});
    if (run.eventType != EventType::MINIGAME_SEARCH)
        return record.set("Locations", Value::list());
    Value places = Value::list();
    for (const HidingPlace& place : hidingPlaces(world, playerId, run))
        places.push(Value::record({{"Location", place.id}, {"X", place.column}, {"Y", place.row}}));
    return record.set("Locations", places).set("Effects", Value::record({{"0", run.gameType}, {"1", 0}}));
}

void grantSeasonPrize(World& world, const Id& playerId, const SeasonPrize& prize) {
    if (std::string_view(prize.name) == "PLUS")
        extendPremium(world, playerId, PaymentAccountTypes::PLUS, prize.amount * HOUR);
    else
        grant(world, playerId, ResourceTypes::getResourceTypeByName(prize.name), prize.amount);
}

} // namespace localworld
