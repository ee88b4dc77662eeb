#include "app/Application.h"

#include "app/MainGoogle.h"
#include "base/Numbers.h"
#include "base/Teardown.h"
#include "platform/io/Archive.h"
#include "platform/io/DataFolder.h"
#include "platform/loop/EventLoop.h"
#include "platform/window/Window.h"
#include "utils/Utils.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>

namespace {

/// However low the frame rate, the loop turns this often, so that answers and pushes still arrive.
constexpr double LONGEST_SLEEP_MS = 100;
/// While an answer or a decode is on its way, the loop looks for it this often between frames: a call made from the
/// answer of another would otherwise go out and come back a frame or two later each.
constexpr double BUSY_SLEEP_MS = 1;

double realTimeMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

} // namespace

std::filesystem::path LaunchOptions::defaultArchive() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content";
}

Application::Application(Window& window, LaunchOptions options) : mWindow(window), mOptions(std::move(options)) {
    if (!mOptions.dataFolder.empty())
        std::filesystem::create_directories(mOptions.dataFolder);
    if (!Archive::mount(mOptions.archive))
        throw std::runtime_error("the game's content is missing; ./run builds it");
    DataFolder::set(mOptions.dataFolder);
    Settings::current() = mOptions.settings;
    Utils::setPortraitMode(mOptions.portrait);
    Stage::getInstance()->attach(mWindow);
}

Application::~Application() {
    tearDown();
    EventLoop::releaseFreeMemory();
    Archive::unmountAll();
}

void Application::start() {
    Singleton<MainGoogle>::instance()->start();
}

bool Application::runFrame(Stage::Drawing drawing) {
    EventLoop::instance()->frame();
    return Stage::getInstance()->runFrame(drawing);
}

void Application::run(const std::function<void()>& afterPresent) {
    const Ref<Stage> stage = Stage::getInstance();
    double lastFrameMs = realTimeMs();
    std::optional<double> lastPictureMs;
    while (!stage->isExitRequested()) {
        const auto frameMs = [&] { return MS_PER_SECOND / stage->frameRate(); };
        const double longest = EventLoop::instance()->isBusy() ? BUSY_SLEEP_MS : LONGEST_SLEEP_MS;
        const double wait = std::clamp(lastFrameMs + frameMs() - realTimeMs(), 0.0, longest);
        mWindow.pumpEvents(*stage, int(std::ceil(wait)));
        const double now = realTimeMs();
        if (now < lastFrameMs + frameMs()) {
            EventLoop::instance()->turn();
            continue;
        }
        // A little lateness is made up for, so that the rate holds on average; more would cause a burst of frames.
        lastFrameMs = std::max(lastFrameMs + frameMs(), now - MS_PER_SECOND / Stage::DEFAULT_FRAME_RATE);
        // A change left undrawn stays asked for, and is drawn with the next picture.
        const double pictureMs = stage->pictureRate() > 0 ? MS_PER_SECOND / stage->pictureRate() : 0;
        const bool pictureDue = !lastPictureMs || now >= *lastPictureMs + pictureMs;
        if (runFrame(stage->isActive() && pictureDue ? Stage::Drawing::IF_CHANGED : Stage::Drawing::NEVER)) {
            lastPictureMs = now;
            mWindow.present();
            if (afterPresent)
                afterPresent();
        }
    }
}
