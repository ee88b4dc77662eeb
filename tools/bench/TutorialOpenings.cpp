#include "base/Text.h"
#include "bench/Measure.h"
#include "bench/Openings.h"
#include "bench/Targets.h"
#include "drive/Commands.h"
#include "drive/InterfacePlayer.h"
#include "drive/Script.h"
#include "platform/gpu/GpuContext.h"
#include "platform/loop/EventLoop.h"
#include "platform/window/Window.h"
#include "system/UI/fxUI/TextureCache.h"
#include "tutorial/manager/TutorialCore.h"
#include "tutorial/overlay/GameOverlayTutorial.h"
#include "tutorial/overlay/TutorialHint.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>

namespace bench {
namespace {

const int FIRST_LAUNCHES = repetitions(5, 3);
/// The journey that plays the tutorial through as a player does, by following its arrow with real input.
constexpr std::string_view JOURNEY = BENCH_TUTORIAL_JOURNEY;
/// The tutorial's list of chapters, where a first launch enters it, and the first of them.
constexpr std::string_view CHAPTERS = "TutorialCampaigns";
constexpr std::string_view FIRST_CHAPTER = "mBtnCampaign01";
/// What the tutorial's hints are tapped on to go on.
constexpr std::string_view HINT = "mBtTutorialBubble";

/// The journey's lines, trimmed, one an entry.
std::vector<std::string> readJourney() {
    std::ifstream file{std::string(JOURNEY)};
    if (!file)
        throw std::runtime_error(fmt::format("cannot read {}", JOURNEY));
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);)
        lines.push_back(trim(line));
    return lines;
}

/// The command of a line that runs in landscape, the orientation of the benchmark; empty for one that does not.
std::string_view landscapeCommand(std::string_view line) {
    if (line.starts_with("portrait "))
        return {};
    return line.starts_with("landscape ") ? line.substr(std::string_view("landscape ").size()) : line;
}

/// Runs the journey's lines from `from` to before `to`, leaving out its pictures and layout checks, which change
/// nothing in the game. An error names the journey's own line.
void play(drive::Driver& driver, const std::vector<std::string>& lines, size_t from, size_t to) {
    std::string script(from, '\n');
    for (size_t index = from; index < to; ++index) {
        const std::string_view command = landscapeCommand(lines[index]);
        if (!command.starts_with("shot ") && command != "lint")
            script += lines[index];
        script += '\n';
    }
    std::istringstream stream(script);
    drive::runScript(driver, stream, std::string(JOURNEY));
}

/// "TutorialCityDetails" gives "tutorial_city_details".
std::string figureName(std::string_view screen) {
    std::string name;
    for (const char letter : screen) {
        if (std::isupper(static_cast<unsigned char>(letter)) && !name.empty())
            name += '_';
        name += char(std::tolower(static_cast<unsigned char>(letter)));
    }
    return name;
}

/// A line of the journey whose input opens one of the tutorial's screens, as the next line waits for it.
struct OpeningLine {
    size_t index = 0;
    std::string screen;
    std::string figure;
};

/// Every tap that the next line waits for a tutorial screen after, but the entry's, which `tutorialStartMs` counts.
std::vector<OpeningLine> openingLines(const std::vector<std::string>& lines) {
    constexpr std::string_view UNTIL = "until ";
    std::vector<OpeningLine> openings;
    for (size_t index = 0; index + 1 < lines.size(); ++index) {
        const std::string_view command = landscapeCommand(lines[index]);
        const std::string_view next = landscapeCommand(lines[index + 1]);
        const bool isInput =
            command.starts_with("tap ") || command.starts_with("tap-map ") || command.starts_with("tap-building ");
        const std::string_view screen = next.starts_with(UNTIL) ? next.substr(UNTIL.size()) : std::string_view();
        if (isInput && screen.starts_with("Tutorial") && screen.find(' ') == std::string_view::npos &&
            screen != CHAPTERS)
            openings.push_back({index, std::string(screen), figureName(screen)});
    }
    return openings;
}

size_t lineOf(const std::vector<std::string>& lines, std::string_view line) {
    const auto found = std::ranges::find(lines, line);
    if (found == lines.end())
        throw std::runtime_error(fmt::format("{} has no line \"{}\"", JOURNEY, line));
    return size_t(found - lines.begin());
}

/// Where a tap on an element or on the map lands, found before the count begins, as the map is moved there first;
/// none for other input, which is counted as its whole line.
std::optional<Point> aimOf(drive::Driver& driver, drive::InterfacePlayer& player, std::string_view command) {
    drive::Arguments arguments(command);
    const std::string input = arguments.word();
    if (input == "tap")
        return player.reach(arguments.word());
    if (input == "tap-map")
        return drive::aimAtMap(driver, arguments);
    return std::nullopt;
}

/// The tutorial's talking layer, which dims a screen with its bubble when the lesson waits for a tap on that.
const FXElement* tutorialHint() {
    const Ref<TutorialCore> tutorial = TutorialCore::existing();
    const Ref<GameOverlayTutorial> hud = tutorial ? tutorial->gameOverlay() : nullptr;
    return hud ? hud->tutorialHint().get() : nullptr;
}

/// Whether a layout or a picture is still on its way, as a page that a screen opens once its background is in.
bool isLoading() {
    return TextureCache::isServing() || EventLoop::instance()->isBusy();
}

/// Counts one opening: the line's input, and the frames until the screen shows at rest with all that it loads, and is
/// drawn. A screen that the hint dims is open as the player sees it. The journey's own wait for it to come out from
/// under the hint, which gives up after three seconds, follows the count, so that the play goes on as the journey's
/// does.
FrameSample measureTutorialOpening(drive::Driver& driver, drive::InterfacePlayer& player, FrameCount& frames,
                                   const std::vector<std::string>& lines, const OpeningLine& line) {
    constexpr int FRAMES_TO_LOAD = 3 * EventLoop::FRAMES_PER_SECOND;
    const std::optional<Point> aim = aimOf(driver, player, landscapeCommand(lines[line.index]));
    frames.start();
    if (aim)
        driver.tapAt(*aim);
    else
        play(driver, lines, line.index, line.index + 1);
    player.waitFor(line.screen, tutorialHint());
    if (isLoading()) {
        for (int frame = 0; frame < FRAMES_TO_LOAD && isLoading(); ++frame)
            driver.runFrame();
        player.waitFor(line.screen, tutorialHint());
    }
    const FrameSample sample = frames.finish();
    player.waitFor(line.screen);
    return sample;
}

/// Plays the tutorial from a first launch and counts the chosen lines' openings. It ends after the last of them unless
/// `toTheEnd`.
std::vector<ScreenFigures> playThrough(Window& window, const std::vector<std::string>& lines,
                                       const std::vector<OpeningLine>& chosen, bool toTheEnd) {
    drive::Driver driver(window, {});
    FrameCount frames(driver);
    drive::InterfacePlayer player([&] { driver.runFrame(); });
    // Each screen in the order of its first opening, with all of its openings.
    std::vector<std::pair<std::string, std::vector<FrameSample>>> openings;
    size_t played = 0;
    for (const OpeningLine& line : chosen) {
        play(driver, lines, played, line.index);
        auto screen = std::ranges::find(openings, line.figure, &decltype(openings)::value_type::first);
        if (screen == openings.end())
            screen = openings.emplace(openings.end(), line.figure, std::vector<FrameSample>());
        screen->second.push_back(measureTutorialOpening(driver, player, frames, lines, line));
        closeCount(fmt::format("open_{}_ms {}", line.figure, screen->second.size()));
        played = line.index + 2;
    }
    if (toTheEnd)
        play(driver, lines, played, lines.size());
    std::vector<ScreenFigures> figures;
    for (const auto& [figure, samples] : openings)
        figures.push_back(medianOf(figure, samples));
    return figures;
}

} // namespace

std::vector<ScreenFigures> openTutorialScreens(Window& window, const ScreenChoice& isChosen) {
    const std::vector<std::string> lines = readJourney();
    std::vector<OpeningLine> chosen;
    const std::vector<OpeningLine> all = openingLines(lines);
    std::ranges::copy_if(all, std::back_inserter(chosen),
                         [&](const OpeningLine& line) { return isChosen(line.figure); });
    if (chosen.empty())
        return {};
    // The first play meets each screen's first opening in the process, as the game's screens' first openings are;
    // the figures are the second play's, whose openings share what the first loaded, but its first openings are kept.
    const std::vector<ScreenFigures> first = playThrough(window, lines, chosen, chosen.size() == all.size());
    std::vector<ScreenFigures> figures = playThrough(window, lines, chosen, false);
    for (ScreenFigures& screen : figures) {
        const ScreenFigures& firstPlay = *std::ranges::find(first, screen.name, &ScreenFigures::name);
        screen.firstMs = firstPlay.firstMs;
        screen.firstThreadMs = firstPlay.firstThreadMs;
        reportOpening(screen);
    }
    return figures;
}

double tutorialStartMs(Window& window) {
    const std::vector<std::string> lines = readJourney();
    // The tap that leaves the first launch's menu for the tutorial, which loads its map behind its chapters.
    const size_t entry = lineOf(lines, fmt::format("until {}", CHAPTERS)) - 1;
    const size_t chapter = lineOf(lines, fmt::format("tap {}", FIRST_CHAPTER));
    // Fades run on the virtual clock, undrawn, as in the world's entry; the time ends with the first picture.
    const auto untilShown = [&](drive::Driver& driver, drive::InterfacePlayer& player, std::string_view element) {
        player.waitFor(element);
        driver.runFrame(Stage::Drawing::ALWAYS);
        window.gpu().finish();
    };
    std::vector<double> samples;
    for (int launch = 0; launch < FIRST_LAUNCHES; ++launch) {
        drive::Driver driver(window, {});
        drive::InterfacePlayer player([&] { driver.runFrame(); });
        play(driver, lines, 0, entry);
        const Point entryAim = player.reach(landscapeCommand(lines[entry]).substr(std::string_view("tap ").size()));
        const double toChapters = timeMs([&] {
            driver.tapAt(entryAim);
            untilShown(driver, player, CHAPTERS);
        });
        play(driver, lines, entry + 2, chapter);
        const Point chapterAim = player.reach(FIRST_CHAPTER);
        samples.push_back(toChapters + timeMs([&] {
                              driver.tapAt(chapterAim);
                              untilShown(driver, player, HINT);
                          }));
    }
    return percentile(samples, 0.5);
}

} // namespace bench
