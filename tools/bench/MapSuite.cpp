#include "base/GUIDUtil.h"
#include "base/Random.h"
#include "bench/Measure.h"
#include "bench/Suites.h"
#include "bench/Targets.h"
#include "drive/DrivenWorld.h"
#include "drive/Driver.h"
#include "localworld/Steering.h"
#include "manager/core/Core.h"
#include "manager/profile/ProfileManager.h"
#include "manager/train/TrainManager.h"
#include "platform/gpu/GpuContext.h"
#include "region/Region2D.h"
#include "region/objects/City.h"
#include "region/objects/Factory.h"
#include "region/objects/ObjectManager.h"
#include "region/tracks/Pathfinder.h"
#include "region/tracks/TrackManager.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace bench {
namespace {

const int MAP_FRAMES = repetitions(61, 15);
const int UPDATE_FRAMES = repetitions(121, 31);
/// Long enough for the air to fill with smoke.
constexpr double WARM_UP_MS = 6000;
const int FLINGS = repetitions(8, 4);
constexpr int FRAMES_PER_FLING = 30;

/// The game's own time for a frame; what the local world does for it happens before.
double mapFrameMs(drive::Driver& driver, Stage::Drawing drawing) {
    driver.settle();
    return timeMs([&] {
        driver.runFrame(drawing);
        GpuContext::current().finish();
    });
}

double medianFrameMs(drive::Driver& driver, Stage::Drawing drawing, int frames) {
    // The first frame drawn after a wait makes programs, pictures and glyphs: it is left out, as in `medianMs`.
    driver.runFrame(drawing);
    GpuContext::current().finish();
    std::vector<double> samples;
    for (int frame = 0; frame < frames; ++frame)
        samples.push_back(mapFrameMs(driver, drawing));
    return percentile(samples, 0.5);
}

/// Flings the map round a square, over chunks that have not been built.
double panP99Ms(drive::Driver& driver) {
    constexpr Point STROKES[] = {{-500, 0}, {0, -350}, {500, 0}, {0, 350}};
    constexpr Point GRIP = {640, 480};
    std::vector<double> samples;
    for (int fling = 0; fling < FLINGS; ++fling) {
        const Point stroke = STROKES[fling / 2 % std::size(STROKES)];
        const Ref<Stage> stage = Stage::getInstance();
        const Point start = GRIP - stroke / 2 + Point{90, 90};
        stage->pressPointer(start);
        for (int frame = 1; frame <= FRAMES_PER_FLING; ++frame) {
            constexpr int STROKE_FRAMES = 3;
            if (frame <= STROKE_FRAMES)
                stage->movePointer(start + stroke * frame / STROKE_FRAMES);
            if (frame == STROKE_FRAMES)
                stage->releasePointer(start + stroke);
            samples.push_back(mapFrameMs(driver, Stage::Drawing::ALWAYS));
        }
    }
    return percentile(samples, 0.99);
}

double longestRouteUs() {
    std::vector<Ref<City>> cities;
    for (const auto& [id, city] : core()->objectManager()->getCities())
        cities.push_back(city);
    const auto [first, last] =
        std::ranges::minmax(cities, {}, [](const Ref<City>& city) { return city->position().x + city->position().y; });
    return 1000 * medianMs(MAP_FRAMES, [&] {
               core()->pathfinder()->findPath(first->getID(), last->getID(), Pathfinder::ANY_STATE);
           });
}

/// The player's fleets of the growth figures: the veteran's own trains, then more on routes of their own.
constexpr int FLEETS[] = {25, 250, 1000};
/// Seconds since the grown fleet's trains left, and until they arrive: more than the waits of the figures.
constexpr double LEG_BEGUN_S = 10;
constexpr double LEG_LEFT_S = 600;
/// The location maps of the route figures, in locations: a square grid of each size.
constexpr int ROUTE_MAP_SIZES[] = {1'000, 10'000, 100'000};

/// Every location of the map that a track can join: the cities, then the factories.
std::vector<std::string> locations() {
    std::vector<std::string> ids;
    for (const auto& [id, city] : core()->objectManager()->getCities())
        ids.push_back(id);
    for (const auto& [id, factory] : core()->objectManager()->getFactories())
        ids.push_back(id);
    return ids;
}

/// Has the server report every track of the map as the player's, so that a train may run between any two places.
void ownEveryTrack(drive::Driver& driver) {
    Value tracks = Value::list();
    for (const std::string& from : locations()) {
        for (const std::string& to : core()->pathfinder()->getConnections(from))
            tracks.push(Value::record(
                {{"FromId", from}, {"ToId", to}, {"ConstructionStart", -1}, {"ConstructionDuration", 0}}));
    }
    driver.world().steering().answer("Rail.getForUser", tracks);
    bool loaded = false;
    const auto caller = make<RootObject>();
    core()->trackManager()->init({.userID = core()->profileManager()->getUserID()}, {caller, [&] { loaded = true; }});
    if (!driver.waitUntil([&] { return loaded; }, WARM_UP_MS))
        throw std::runtime_error("the tracks did not load");
}

/// Has the server report the player's trains, and as many more as make up the fleet, each a running train of the
/// player's on a route that no other train runs: from one city to another over the whole map's tracks.
void growFleet(drive::Driver& driver, int size) {
    const auto caller = make<RootObject>();
    Value fleet = Value::list();
    caller->serverCall("Train", "getTrainsOfUser", {core()->profileManager()->getUserID()},
                       {caller, [&](const DataObject& answer) { fleet = answer.value.clone(); }});
    if (!driver.waitUntil([&] { return fleet.size() > 0; }, WARM_UP_MS))
        throw std::runtime_error("the player has no trains");
    const ValueList trains = fleet.items();
    const auto running =
        std::ranges::find_if(trains, [](const Value& train) { return train["NextStop"].toString() != NIL_GUID; });
    if (running == trains.end())
        throw std::runtime_error("none of the player's trains runs");
    const Value model = running->clone();
    std::vector<std::pair<std::string, std::string>> routes;
    for (const Value& train : trains)
        routes.emplace_back(train["LastStop"].toString(), train["NextStop"].toString());

    std::vector<std::string> cities;
    for (const auto& [id, city] : core()->objectManager()->getCities())
        cities.push_back(id);
    // Pairs far apart in the list first, so that the routes cross the map.
    for (size_t step = cities.size() / 2; step > 0 && int(fleet.size()) < size; --step) {
        for (size_t from = 0; from < cities.size() && int(fleet.size()) < size; ++from) {
            const std::string& origin = cities[from];
            const std::string& destination = cities[(from + step) % cities.size()];
            if (std::ranges::find(routes, std::pair(origin, destination)) != routes.end())
                continue;
            routes.emplace_back(origin, destination);
            // The schedule runs along the route and back, one neighbour to the next, as the server's does.
            std::vector<std::string> places =
                core()->pathfinder()->findPath(origin, destination, TrackStates::STATE_OWNED);
            if (places.size() < 3)
                continue;
            places.insert(places.end(), places.rbegin() + 1, places.rend() - 1);
            Value train = model.clone();
            const int number = int(fleet.size());
            train.set("Id", fmt::format("{:08x}{}", number, model["Id"].toString().substr(8)));
            train.set("Name", fmt::format("Growth {}", number));
            Value schedule = Value::list();
            for (size_t stop = 0; stop < places.size(); ++stop)
                schedule.push(Value::record({{"TargetPosition", places[stop]},
                                             {"Resources", nullptr},
                                             {"NextTarget", int((stop + 1) % places.size())}}));
            train.set("Schedule", schedule);
            train.set("Next", 1);
            train.set("LastStop", places[0]);
            train.set("NextStop", places[1]);
            // Well into a long first leg, so that every train runs through the counted frames and none arrives.
            train.set("StartTime", -LEG_BEGUN_S);
            train.set("ArrivalTime", LEG_LEFT_S);
            fleet.push(train);
        }
    }
    if (int(fleet.size()) < size)
        throw std::runtime_error("the map has too few routes for the fleet");
    driver.world().steering().answer("Train.getTrainsOfUser", fleet);
    core()->trainManager()->updateAll();
    if (!driver.waitUntil([&] { return core()->trainManager()->trainsLength() == size; }, WARM_UP_MS))
        throw std::runtime_error("the fleet did not grow");
    driver.wait(WARM_UP_MS);
}

/// A square grid of locations, each joined to its right and lower neighbours both ways at costs of 1 to 100.
Ref<Pathfinder> gridMap(int locations) {
    const int side = int(std::lround(std::sqrt(double(locations))));
    const auto name = [side](int column, int row) { return fmt::format("{}", row * side + column); };
    auto map = make<Pathfinder>();
    Random random(1);
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            for (const auto& [right, down] : {std::pair{1, 0}, std::pair{0, 1}}) {
                if (column + right >= side || row + down >= side)
                    continue;
                const int cost = random.between(1, 100);
                map->addConnection(name(column, row), name(column + right, row + down), cost);
                map->addConnection(name(column + right, row + down), name(column, row), cost);
            }
        }
    }
    return map;
}

/// The cost of a route from corner to corner of grid maps of growing size, per location of the map, as the largest
/// map's share of the smallest's: 1 or less when the cost grows at most linearly with the map.
void measureRouteGrowth() {
    std::vector<double> perLocation;
    for (const int size : ROUTE_MAP_SIZES) {
        const Ref<Pathfinder> map = gridMap(size);
        const int side = int(std::lround(std::sqrt(double(size))));
        const std::string first = "0";
        const std::string last = fmt::format("{}", side * side - 1);
        // A route on the smallest map takes some 40 us, which a few samples measure no better than the machine's noise.
        const bool isSmall = size < 100'000;
        const double us = 1000 * medianMs(isSmall ? repetitions(101, 21) : repetitions(11, 5), [&] {
                              if (map->findPath(first, last, Pathfinder::ANY_STATE).empty())
                                  throw std::runtime_error("the grid has no route");
                          });
        report(fmt::format("route_us_{}", size), us);
        perLocation.push_back(us / (side * side));
        RootObject::kill(map);
    }
    report("route_growth", perLocation.back() / perLocation.front());
}

} // namespace

void measureMap(Window& window) {
    drive::Driver driver(window, {.start = drive::Start::VETERAN});
    const Ref<Region2D> map = core()->region2D();
    const Point home = map->getPos();
    driver.wait(WARM_UP_MS);
    report("map_frame_ms", medianFrameMs(driver, Stage::Drawing::ALWAYS, MAP_FRAMES));
    report("map_draw_calls", GpuContext::current().drawCalls());
    if (const char* only = std::getenv("ZARVENTHAL_BENCH_MAP"); only && std::string_view(only) == "frame")
        return;
    report("pan_p99_ms", panP99Ms(driver));

    driver.wait(WARM_UP_MS);
    map->setPos(home, true);
    map->setScale(zoom::OVERVIEW_SCALE);
    driver.wait(WARM_UP_MS);
    report("wide_frame_ms", medianFrameMs(driver, Stage::Drawing::ALWAYS, MAP_FRAMES));
    map->setScale(zoom::ZOOM_LEVEL_4);
    driver.wait(WARM_UP_MS);
    report("overview_frame_ms", medianFrameMs(driver, Stage::Drawing::ALWAYS, MAP_FRAMES));
    report("route_us", longestRouteUs());

    measureRouteGrowth();

    map->setScale(1);
    map->setPos(home, true);
    ownEveryTrack(driver);
    for (const int size : FLEETS) {
        growFleet(driver, size);
        report(fmt::format("update_ms_{}", size), medianFrameMs(driver, Stage::Drawing::NEVER, UPDATE_FRAMES));
    }
}

} // namespace bench
