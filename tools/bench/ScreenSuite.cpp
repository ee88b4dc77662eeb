#include "base/Text.h"
#include "bench/Measure.h"
#include "bench/Suites.h"
#include "drive/Driver.h"
#include "drive/InterfacePlayer.h"
#include "manager/core/Core.h"
#include "manager/profile/ProfileManager.h"
#include "platform/gpu/GpuContext.h"
#include "platform/window/InputEvents.h"
#include "region/Region2D.h"
#include "region/objects/City.h"
#include "region/objects/Factory.h"
#include "region/objects/ObjectManager.h"
#include "system/UI/fxUI/FXUI.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <optional>

namespace bench {
namespace {

constexpr int OPENINGS = 5;
/// Long enough for the map to settle after the start, and for a tap on it not to count as a double tap.
constexpr double SETTLE_MS = 3000;
constexpr double MAP_TAP_DELAY_MS = 600;

/// The time that this thread has run, whatever else the machine does.
double threadMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1000 + double(now.tv_nsec) / 1e6;
}

/// How a screen is reached and what shows once it is complete, with its answers in.
struct ScreenOpening {
    std::string_view name;
    std::function<Point(drive::Driver&, drive::InterfacePlayer&)> aim;
    std::string_view complete;
    /// Opened on top of the list of trains rather than the map.
    bool fromTrainList = false;
};

Point nearestToHome(const std::vector<Point>& places) {
    const Point home = core()->region2D()->getMapObject(core()->profileManager()->getLocationID())->position();
    return *std::ranges::min_element(places, {}, [&](Point place) { return distance(place, home); });
}

/// Centres the map on the place and gives a point of it that a press reaches, past the flags that stand on it.
Point aimAtMap(drive::Driver& driver, Point place) {
    const Ref<Region2D> map = core()->region2D();
    map->setCamTarget(nullptr);
    map->setPos(place, true);
    driver.wait(MAP_TAP_DELAY_MS);
    const Ref<FXUI> ui = FXUI::getInstance();
    const Point middle = map->localToGlobal(place);
    const double reach = 24 * map->scaleX();
    for (const Point offset : {Point{}, Point{0, -reach}, Point{0, reach}, Point{-2 * reach, 0}, Point{2 * reach, 0}}) {
        const Point point = middle + offset;
        if (ui->searchClickElement(*ui, point.x, point.y) == ui)
            return point;
    }
    throw std::runtime_error("the place is covered");
}

Point aimAtCity(drive::Driver& driver, drive::InterfacePlayer&) {
    std::vector<Point> places;
    for (const auto& [id, city] : core()->objectManager()->getCities())
        places.push_back(city->position());
    return aimAtMap(driver, nearestToHome(places));
}

Point aimAtFactory(drive::Driver& driver, drive::InterfacePlayer&) {
    std::vector<Point> places;
    for (const auto& [id, factory] : core()->objectManager()->getFactories())
        places.push_back(factory->position());
    return aimAtMap(driver, nearestToHome(places));
}

auto button(std::string_view query) {
    return [query](drive::Driver&, drive::InterfacePlayer& player) { return player.reach(query); };
}

/// The main thread's time in the frames that the player runs, from the moment it is reset.
struct FrameClock {
    double ms = 0;
    /// What the main thread allocated in those frames.
    uint64_t allocations = 0;
    /// Whether the frames are counted under callgrind too.
    bool isCounting = false;
};

struct OpeningFigures {
    double ms = 0;
    /// The main thread's allocations in the same frames, the median of the openings.
    double allocations = 0;
};

/// Main-thread time from the press to the first picture of the complete screen, counted in the frames alone: the
/// local world's work, the waits for it and the driver's searches are left out. The median of several openings, which
/// share what the first one loaded.

OpeningFigures measureOpening(drive::Driver& driver, drive::InterfacePlayer& player, FrameClock& frames,
                              const ScreenOpening& opening) {
    std::vector<double> samples;
    std::vector<double> allocated;
    for (int round = 0; round < OPENINGS; ++round) {
        if (opening.fromTrainList) {
            player.tapAt(player.reach("mBtTrainList"));
            player.waitFor("mTextTrainName");
        }
        const Point aim = opening.aim(driver, player);
        player.waitForRest();
        frames = {.isCounting = true};
        player.tapAt(aim);
        player.waitFor(opening.complete);
        {
            const Counted counted;
            const double start = threadMs();
            const uint64_t startAllocations = allocations();
            driver.runFrame(Stage::Drawing::ALWAYS);
            GpuContext::current().finish();
            samples.push_back(frames.ms + threadMs() - start);
            allocated.push_back(double(frames.allocations + allocations() - startAllocations));
        }
        frames.isCounting = false;
        closeCount(fmt::format("open_{}_ms {}", opening.name, round + 1));
        for (int screens = opening.fromTrainList ? 2 : 1; screens > 0; --screens) {
            driver.pressKey(KeyCode::BACK);
            player.waitForRest();
        }
    }
    return {percentile(samples, 0.5), percentile(allocated, 0.5)};
}

} // namespace

void measureScreens(Window& window) {
    drive::Driver driver(window, {.start = drive::Start::VETERAN});
    FrameClock frames;
    drive::InterfacePlayer player([&] {
        std::optional<Counted> counted;
        if (frames.isCounting)
            counted.emplace();
        const double start = threadMs();
        const uint64_t startAllocations = allocations();
        driver.runFrame();
        frames.ms += threadMs() - start;
        frames.allocations += allocations() - startAllocations;
    });
    driver.wait(SETTLE_MS);
    const ScreenOpening openings[] = {
        {"trains", button("mBtTrainList"), "mTextTrainName"},
        {"train", button("mTextTrainName#2"), "mBarCondition", true},
        {"city", aimAtCity, "tContainerGood#3"},
        {"factory", aimAtFactory, "mTextCapacity"},
        {"station", button("mBtTrainStation"), "mBuilding12"},
        {"research", button("mBtResearch"), "mTechTrain_150400"},
        {"rankings", button("mBtRank"), "tContainerAvatar#5"},
        {"achievements", button("mBtAchievements"), "tUIContainerAchievements#5"},
        {"prestige", button("mBtPrestige"), "tUIContainerEra#6"},
        {"association", button("mBtAssociation"), "tUIContainerMember#5"},
        {"competitions", button("mBtCompetitions"), "tUIContainerCompetitionModified#1"},
        {"licences", button("mBtLicences"), "tUIContainerBidder#1"},
    };
    // A list such as "city,train" measures those alone, as under callgrind, where each opening takes minutes.
    const char* chosenList = std::getenv("ZARVENTHAL_BENCH_SCREENS");
    const std::vector<std::string> chosen = chosenList ? split(chosenList, ",") : std::vector<std::string>();
    OpeningFigures slowest;
    for (const ScreenOpening& opening : openings) {
        if (chosenList && std::ranges::find(chosen, opening.name) == chosen.end())
            continue;
        const OpeningFigures figures = measureOpening(driver, player, frames, opening);
        report(fmt::format("open_{}_ms", opening.name), figures.ms);
        report(fmt::format("open_{}_allocs", opening.name), figures.allocations);
        if (figures.ms > slowest.ms)
            slowest = figures;
    }
    report("screen_open_ms", slowest.ms);
    report("screen_open_allocs", slowest.allocations);
}

} // namespace bench
