#include "bench/RealWindow.h"

#include "app/Application.h"
#include "app/CommandLine.h"
#include "app/EmbeddedWorld.h"
#include "bench/FrameCount.h"
#include "bench/Measure.h"
#include "drive/DrivenWorld.h"
#include "drive/ElementQuery.h"
#include "manager/core/Core.h"
#include "platform/display/DisplayContainer.h"
#include "platform/gpu/GpuContext.h"
#include "platform/io/SecureStore.h"
#include "platform/window/Window.h"
#include "system/UI/fxUI/FXUI.h"

#include <fmt/core.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace bench {
namespace {

constexpr std::string_view PREPARE = "prepare";
constexpr std::string_view MENU = "menu";
constexpr std::string_view ENTER = "enter";
/// A run in the window that has not reached its mark by then has failed.
constexpr double GIVE_UP_MS = 60'000;

/// The start menu's sign-in button, the button of the filled-in form, and the row of the world played last.
constexpr std::array WAY_TO_THE_WORLD = {"mBtSignIn", "mBtnSignUp", "mLbResume"};

/// The element's place, size and alpha with those of its ancestors: still from one picture to the next once nothing
/// slides or fades.
std::vector<double> poseOf(const FXElement& element) {
    std::vector<double> pose;
    for (Ref<FXElement> step = const_cast<FXElement*>(&element); step; step = step->parent()) {
        const Rect bounds = step->getAbsoluteBounds();
        const Ref<DisplayContainer> container = step->getLayer2DDisplayContainer();
        pose.insert(pose.end(), {bounds.x, bounds.y, bounds.width, bounds.height, step->getAbsoluteAlpha(),
                                 container ? container->alpha() : 0});
    }
    return pose;
}

/// Watches the pictures shown for the element to stand still, whole and uncovered: a tap on it would be taken.
class Readiness {
public:
    /// Where a tap would land once the element takes one.
    std::optional<Point> ready(std::string_view name) {
        const Ref<FXElement> element = drive::findShown(name);
        if (!element) {
            mPose.clear();
            return std::nullopt;
        }
        std::vector<double> pose = poseOf(*element);
        const bool still = pose == mPose;
        mPose = std::move(pose);
        if (!still || element->getAbsoluteAlpha() < 1 || drive::obstacleTo(*element))
            return std::nullopt;
        return drive::visibleArea(*element).center();
    }

private:
    std::vector<double> mPose;
};

/// Whether the map shows: the game stands in its world and the loading screen has begun to fade, or is gone.
bool mapShows() {
    if (!core() || !core()->region2D())
        return false;
    const Ref<FXElement> loading =
        FXUI::existing() ? FXUI::existing()->searchElementByName("GameLoadingScreen") : nullptr;
    return !loading || !loading->getAbsoluteVisibility() || loading->getAbsoluteAlpha() < 1;
}

void mark(std::string_view name) {
    fmt::print("{} {:.3f}\n", name, realMs());
    std::fflush(stdout);
}

/// The work of one run in the window after each picture shown: it taps its way along and marks what it waits for.
class Run {
public:
    Run(std::string_view mode, Window& window) : mMode(mode), mWindow(window), mStart(realMs()) {}

    void afterPresent() {
        const Ref<Stage> stage = Stage::getInstance();
        if (realMs() - mStart > GIVE_UP_MS) {
            fmt::print(stderr, "zarventhal-bench: the run in the window did not get far enough\n");
            stage->requestExit();
            return;
        }
        if (mReleaseAt) {
            stage->releasePointer(*std::exchange(mReleaseAt, std::nullopt));
            return;
        }
        if (mStep == WAY_TO_THE_WORLD.size()) {
            if (!mapShows())
                return;
            mark("map");
            stage->requestExit();
            return;
        }
        const std::optional<Point> aim = mReadiness.ready(WAY_TO_THE_WORLD[mStep]);
        if (!aim)
            return;
        if (mStep == 0) {
            // The picture just shown is the first that takes a tap on the menu.
            mWindow.gpu().finish();
            mark("menu");
            if (mMode == MENU) {
                stage->requestExit();
                return;
            }
        }
        if (++mStep == WAY_TO_THE_WORLD.size())
            mark("tap");
        // The press now, the release after the next picture, as a finger does.
        stage->pressPointer(*aim);
        mReleaseAt = aim;
    }

private:
    std::string_view mMode;
    Window& mWindow;
    double mStart;
    size_t mStep = 0;
    Readiness mReadiness;
    std::optional<Point> mReleaseAt;
};

/// A child process of this program, whose output is read line by line.
class Child {
public:
    explicit Child(const std::vector<std::string>& arguments) {
        std::array<int, 2> pipeEnds{};
        if (pipe(pipeEnds.data()) != 0)
            throw std::runtime_error("cannot make a pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
        std::vector<char*> argv;
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        mSpawnedMs = realMs();
        const int failed = posix_spawn(&mPid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(pipeEnds[1]);
        if (failed) {
            close(pipeEnds[0]);
            throw std::runtime_error(fmt::format("cannot start {}", arguments[0]));
        }
        mOutput = fdopen(pipeEnds[0], "r");
    }

    ~Child() {
        if (mOutput)
            std::fclose(mOutput);
        if (mPid > 0) {
            kill(mPid, SIGTERM);
            waitpid(mPid, nullptr, 0);
        }
    }

    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    double spawnedMs() const { return mSpawnedMs; }

    /// The time of the child's mark of that name; throws when it ends without one.
    double markMs(std::string_view name) {
        std::array<char, 256> line{};
        while (std::fgets(line.data(), int(line.size()), mOutput)) {
            const std::string_view text(line.data());
            if (text.starts_with(name) && text.size() > name.size() && text[name.size()] == ' ')
                return std::strtod(text.data() + name.size() + 1, nullptr);
        }
        throw std::runtime_error(fmt::format("the game in the window ended before its {}", name));
    }

    /// Waits for the child to end; throws unless it ended well.
    void finish() {
        int status = 0;
        waitpid(std::exchange(mPid, 0), &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != EXIT_SUCCESS)
            throw std::runtime_error("the game in the window failed");
    }

private:
    pid_t mPid = 0;
    FILE* mOutput = nullptr;
    double mSpawnedMs = 0;
};

std::string selfPath() {
    return std::filesystem::read_symlink("/proc/self/exe").string();
}

/// A virtual display of the window's size, unless there is a display already; it goes with the object.
class Display {
public:
    Display() {
        if (const char* display = std::getenv("DISPLAY"); display && *display)
            return;
        int number = 90;
        while (std::filesystem::exists(fmt::format("/tmp/.X11-unix/X{}", number)) ||
               std::filesystem::exists(fmt::format("/tmp/.X{}-lock", number)))
            ++number;
        const std::string name = fmt::format(":{}", number);
        // The game keeps its window within 95 % of the screen, so the screen is a little larger.
        const std::vector<std::string> arguments = {"Xvfb", name, "-screen", "0", "1362x1022x24", "-nolisten", "tcp"};
        std::vector<char*> argv;
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        const int failed = posix_spawnp(&mPid, "Xvfb", &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (failed)
            throw std::runtime_error("cannot start Xvfb for the window");
        for (int tries = 0; tries < 100 && !std::filesystem::exists(fmt::format("/tmp/.X11-unix/X{}", number)); ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        setenv("DISPLAY", name.c_str(), 1);
    }

    ~Display() {
        if (mPid <= 0)
            return;
        kill(mPid, SIGTERM);
        waitpid(mPid, nullptr, 0);
        unsetenv("DISPLAY");
    }

    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

private:
    pid_t mPid = 0;
};

std::filesystem::path makeDataFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "zarventhal-bench-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder");
    return pattern;
}

} // namespace

int playInWindow(std::string_view mode, const std::filesystem::path& dataFolder) {
    if (mode != PREPARE && mode != MENU && mode != ENTER) {
        fmt::print(stderr, "zarventhal-bench: no such run in the window: {}\n", mode);
        return EXIT_FAILURE;
    }
    try {
        // As the game's own start: a data folder of its own keeps its secrets there rather than in the keyring.
        SecureStore::allowKeyring(false);
        Window window(mode == PREPARE ? WindowSettings{.offScreen = true} : windowSettingsFor("", false));
        std::unique_ptr<localworld::LocalWorld> localWorld;
        Application application(window, LaunchOptions{.dataFolder = dataFolder});
        localWorld = startEmbeddedWorld({.dataDirectory = dataFolder, .seed = 1}, Settings::current());
        if (mode == PREPARE) {
            drive::rememberSignIn(localWorld->prepare(localworld::StartState::VETERAN, "classic"), "en-GB");
            return EXIT_SUCCESS;
        }
        Run run(mode, window);
        application.start();
        application.run([&] { run.afterPresent(); });
    } catch (const std::exception& error) {
        fmt::print(stderr, "zarventhal-bench: {}\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

WindowFigures measureInWindow(int runs) {
    const Display display;
    const std::filesystem::path dataFolder = makeDataFolder();
    const std::string self = selfPath();
    WindowFigures figures;
    try {
        {
            Child prepare({self, std::string(IN_WINDOW), std::string(PREPARE), dataFolder.string()});
            prepare.finish();
        }
        std::vector<double> launches;
        std::vector<double> entries;
        for (int run = 0; run < runs; ++run) {
            Child menu({self, std::string(IN_WINDOW), std::string(MENU), dataFolder.string()});
            launches.push_back(menu.markMs("menu") - menu.spawnedMs());
            menu.finish();
            Child enter({self, std::string(IN_WINDOW), std::string(ENTER), dataFolder.string()});
            const double tap = enter.markMs("tap");
            entries.push_back(enter.markMs("map") - tap);
            enter.finish();
        }
        figures = {percentile(launches, 0.5), percentile(entries, 0.5)};
    } catch (...) {
        std::error_code ignored;
        std::filesystem::remove_all(dataFolder, ignored);
        throw;
    }
    std::error_code ignored;
    std::filesystem::remove_all(dataFolder, ignored);
    return figures;
}

} // namespace bench
