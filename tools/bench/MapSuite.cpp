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
#include "region/objects/ObjectManager.h"
#include "region/tracks/Pathfinder.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace bench {
namespace {

const int MAP_FRAMES = repetitions(61, 15);
const int UPDATE_FRAMES = repetitions(121, 31);
/// Long enough for the air to fill with smoke.
constexpr double WARM_UP_MS = 6000;
constexpr int FLEET_COPIES = 10;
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

/// Has the server report each of the player's trains several times, under new ids.
void multiplyFleet(drive::Driver& driver) {
    const auto caller = make<RootObject>();
    Value fleet = Value::list();
    caller->serverCall("Train", "getTrainsOfUser", {core()->profileManager()->getUserID()},
                       {caller, [&](const DataObject& answer) {
                            for (int copy = 0; copy < FLEET_COPIES; ++copy) {
                                for (const Value& train : answer.value.items()) {
                                    Value twin = train.clone();
                                    if (copy > 0)
                                        twin.set("Id", fmt::format("{:08x}{}", copy, train["Id"].toString().substr(8)));
                                    fleet.push(twin);
                                }
                            }
                        }});
    driver.wait(WARM_UP_MS);
    driver.world().steering().answer("Train.getTrainsOfUser", fleet);
    core()->trainManager()->updateAll();
    if (!driver.waitUntil([&] { return core()->trainManager()->trainsLength() == fleet.size(); }, WARM_UP_MS))
        throw std::runtime_error("the fleet did not grow");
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
    report("update_ms_25", medianFrameMs(driver, Stage::Drawing::NEVER, UPDATE_FRAMES));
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

    map->setScale(1);
    map->setPos(home, true);
    multiplyFleet(driver);
    report("update_ms_250", medianFrameMs(driver, Stage::Drawing::NEVER, UPDATE_FRAMES));
}

} // namespace bench
