#include "base/Text.h"
#include "bench/FrameCount.h"
#include "bench/Measure.h"
#include "bench/Openings.h"
#include "bench/Suites.h"
#include "bench/Targets.h"
#include "drive/Commands.h"
#include "drive/InterfacePlayer.h"
#include "platform/window/InputEvents.h"
#include "system/network/ServerInterface.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>

namespace bench {
namespace {

const int OPENINGS = repetitions(5, 3);
/// Long enough for the map to settle after the start.
constexpr double SETTLE_MS = 3000;

/// How a screen is reached and what shows once it is complete, with its answers in.
struct ScreenOpening {
    std::string_view name;
    std::function<Point(drive::Driver&, drive::InterfacePlayer&)> aim;
    std::string_view complete;
    /// Opened on top of the list of trains rather than the map.
    bool fromTrainList = false;
};

/// The map's target, such as "city 1", the nearest city to home.
auto onMap(std::string_view target) {
    return [target](drive::Driver& driver, drive::InterfacePlayer&) {
        drive::Arguments arguments(target);
        return drive::aimAtMap(driver, arguments);
    };
}

auto button(std::string_view query) {
    return [query](drive::Driver&, drive::InterfacePlayer& player) { return player.reach(query); };
}

/// Real and main-thread time from the press to the first picture of the complete screen presented, counted in the
/// frames alone. The median of several openings, which share what the first one loaded.
ScreenFigures measureOpening(drive::Driver& driver, drive::InterfacePlayer& player, FrameCount& frames,
                             const ScreenOpening& opening) {
    std::vector<FrameSample> samples;
    for (int round = 0; round < OPENINGS; ++round) {
        if (opening.fromTrainList) {
            player.tapAt(player.reach("mBtTrainList"));
            player.waitFor("mTextTrainName");
        }
        const Point aim = opening.aim(driver, player);
        player.waitForRest();
        // The server's queue holds back a call that repeats one answered within its lock-in, as the member list of
        // an association opened again at once: a player who comes back later waits for none of it.
        driver.wait(ServerInterface::CALL_LOCK_IN_MS);
        frames.start();
        player.tapAt(aim);
        player.waitFor(opening.complete);
        samples.push_back(frames.finish());
        closeCount(fmt::format("open_{}_ms {}", opening.name, round + 1));
        for (int screens = opening.fromTrainList ? 2 : 1; screens > 0; --screens) {
            driver.pressKey(KeyCode::BACK);
            player.waitForRest();
        }
    }
    return medianOf(std::string(opening.name), samples);
}

/// The veteran's feature screens, each opened by real input from the map or the HUD.
void openGameScreens(Window& window, const ScreenChoice& isChosen, std::vector<ScreenFigures>& figures) {
    const ScreenOpening openings[] = {
        {"trains", button("mBtTrainList"), "mTextTrainName"},
        {"train", button("mTextTrainName#2"), "mBarCondition", true},
        {"city", onMap("city 1"), "tContainerGood#3"},
        {"factory", onMap("factory 1"), "mTextCapacity"},
        {"station", button("mBtTrainStation"), "mBuilding12"},
        {"research", button("mBtResearch"), "mTechTrain_150400"},
        {"rankings", button("mBtRank"), "tContainerAvatar#5"},
        {"achievements", button("mBtAchievements"), "tUIContainerAchievements#5"},
        {"prestige", button("mBtPrestige"), "tUIContainerEra#6"},
        {"association", button("mBtAssociation"), "tUIContainerMember#5"},
        {"competitions", button("mBtCompetitions"), "tUIContainerCompetitionModified#1"},
        {"licences", button("mBtLicences"), "tUIContainerBidder#1"},
        {"messenger", button("mBtMessenger"), "tContainerChatDirectory#5"},
        {"shop", button("mBtGold"), "mPackage6"},
        {"scenario", button("mBtEra"), "mProgressEra"},
        {"finances", button("mBtMoney"), "mTextLine04"},
        {"profile", button("mBtAvatar"), "tUIContainerAssociationModified"},
        {"options", button("mBtOptions"), "mTextCity"},
    };
    if (std::ranges::none_of(openings, [&](const ScreenOpening& opening) { return isChosen(opening.name); }))
        return;
    drive::Driver driver(window, {.start = drive::Start::VETERAN});
    FrameCount frames(driver);
    drive::InterfacePlayer player([&] { driver.runFrame(); });
    driver.wait(SETTLE_MS);
    for (const ScreenOpening& opening : openings) {
        if (isChosen(opening.name)) {
            figures.push_back(measureOpening(driver, player, frames, opening));
            reportOpening(figures.back());
        }
    }
}

} // namespace

void reportOpening(const ScreenFigures& figures) {
    report(fmt::format("open_{}_ms", figures.name), figures.ms);
    report(fmt::format("open_{}_thread_ms", figures.name), figures.threadMs);
    report(fmt::format("open_{}_allocs", figures.name), figures.allocations);
    report(fmt::format("open_{}_first_ms", figures.name), figures.firstMs);
    report(fmt::format("open_{}_first_thread_ms", figures.name), figures.firstThreadMs);
}

ScreenFigures medianOf(std::string name, const std::vector<FrameSample>& samples) {
    const auto median = [&](double FrameSample::*figure) {
        std::vector<double> values;
        for (const FrameSample& sample : samples)
            values.push_back(sample.*figure);
        return percentile(values, 0.5);
    };
    return {.name = std::move(name),
            .ms = median(&FrameSample::ms),
            .threadMs = median(&FrameSample::threadMs),
            .allocations = median(&FrameSample::allocations),
            .firstMs = samples.at(0).ms,
            .firstThreadMs = samples.at(0).threadMs};
}

void measureScreens(Window& window) {
    // A list such as "city,train" measures those alone, as under callgrind, where each opening takes minutes.
    const char* chosenList = std::getenv("ZARVENTHAL_BENCH_SCREENS");
    const std::vector<std::string> chosen = chosenList ? split(chosenList, ",") : std::vector<std::string>();
    const ScreenChoice isChosen = [&](std::string_view name) {
        return !chosenList || std::ranges::find(chosen, name) != chosen.end();
    };
    // The tutorial is played first, as a newcomer does, and the game after it.
    std::vector<ScreenFigures> figures = openTutorialScreens(window, isChosen);
    openGameScreens(window, isChosen, figures);
    if (figures.empty())
        throw std::runtime_error("no screen has that name");
    // The slowest screen by real time, and the slowest by thread time beside it, which need not be the same screen.
    const ScreenFigures& slowest = *std::ranges::max_element(figures, {}, &ScreenFigures::ms);
    report("screen_open_ms", slowest.ms);
    report("screen_open_thread_ms", std::ranges::max_element(figures, {}, &ScreenFigures::threadMs)->threadMs);
    report("screen_open_allocs", slowest.allocations);
    report("first_open_ms", std::ranges::max_element(figures, {}, &ScreenFigures::firstMs)->firstMs);
    report("first_open_thread_ms", std::ranges::max_element(figures, {}, &ScreenFigures::firstThreadMs)->firstThreadMs);
}

} // namespace bench
