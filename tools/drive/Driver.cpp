/*
 * Plays the game from outside: it starts the application and its local world, sends input to the
 * stage and moves a clock of its own. Everything passes through `runFrame`, which settles open
 * requests, advances the clock by one frame and then lets the application run, so game time does
 * not depend on the machine's speed. `launch` and `quit` form a pair that `relaunch` repeats,
 * while the clock, the frame count and the data folder live on until `shutDown`.
 */
#include "drive/Driver.h"

#include "base/Numbers.h"
#include "base/Random.h"
#include "base/Text.h"
#include "drive/DrivenWorld.h"
#include "drive/EnterWorld.h"
#include "localworld/Steering.h"
#include "platform/gpu/Bitmap.h"
#include "platform/gpu/GpuContext.h"
#include "platform/io/Settings.h"
#include "platform/loop/EventLoop.h"
#include "platform/window/Window.h"

#include <cmath>
#include <cstdlib>

namespace drive {
namespace {

/// One frame to act on an input, one to lay out what that loaded.
constexpr int FRAMES_TO_REACT = 2;
constexpr int PINCH_STEPS = 10;

// Rounds up, so a wait is never shorter than asked: 1.2 frames become 2.
int framesIn(double ms) {
    return int(std::ceil(ms * EventLoop::FRAMES_PER_SECOND / MS_PER_SECOND));
}

std::filesystem::path makeTemporaryFolder() {
    // Not const, because mkdtemp replaces the X's in place with the name of the folder it makes.
    std::string pattern = std::filesystem::temp_directory_path() / "zarventhal-drive-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder");
    return pattern;
}

} // namespace

// Whether the folder is the driver's own is decided before a temporary one is filled in; only such
// a folder is deleted at the end.
Driver::Driver(Window& window, DriverOptions options)
    : mWindow(window), mOptions(std::move(options)), mOwnsDataFolder(mOptions.dataFolder.empty()) {
    if (mOwnsDataFolder)
        mOptions.dataFolder = makeTemporaryFolder();
    // The clock and the seeded random numbers are in place before the launch, so that the start
    // already runs on them.
    Clock::install(&mClock);
    Random::shared() = Random(mOptions.seed);
    if (GpuContext::exists())
        GpuContext::current().limitTextureSize(mOptions.maxTextureSize);
    try {
        launch();
    } catch (...) {
        // A constructor that throws gets no destructor call, so the clean-up has to be done here.
        shutDown();
        throw;
    }
}

Driver::~Driver() {
    shutDown();
}

void Driver::launch(bool toMenu) {
    // Comes before the world, which needs the mounted archive and the data folder.
    mApplication = std::make_unique<Application>(
        mWindow, LaunchOptions{.dataFolder = mOptions.dataFolder, .portrait = mOptions.portrait});
    // These settings are changed before the world is made, because it is given them when it
    // starts.
    if (mOptions.chatModerator)
        Settings::current().chatModerators =
            mOptions.start == Start::VETERAN ? "veteran@example.org" : "newcomer@example.org";
    if (mOptions.legalLinks) {
        Settings::current().termsUrl = "https://example.org/terms";
        Settings::current().privacyUrl = "https://example.org/privacy";
    }
    if (mOptions.supportLinks) {
        Settings::current().answersUrl = "https://example.org/answers";
        Settings::current().forumUrl = "https://example.org/forum";
    }
    mWorld = std::make_unique<DrivenWorld>(mOptions.dataFolder, mOptions.seed);
    // The servers do not forget what a journey has set for them when the game starts again.
    if (mTampering)
        mWorld->steering().resume(*std::exchange(mTampering, std::nullopt));
    // A fresh start has no prepared account, so it neither signs in nor enters a world.
    if (mOptions.start != Start::FRESH) {
        using localworld::StartState;
        mWorld->prepare(mOptions.start == Start::VETERAN ? StartState::VETERAN : StartState::NEWCOMER,
                        mOptions.scenario, mOptions.language);
    }
    mApplication->start();
    runFrames(FRAMES_TO_REACT);
    if (mOptions.start != Start::FRESH && !toMenu)
        enterWorld(*this);
}

void Driver::quit() {
    // Read before the world goes, for the next `launch` to hand on. There is no world if the
    // launch failed early.
    if (mWorld)
        mTampering = mWorld->steering().tampering();
    // The world must go before the application that it works with.
    mWorld.reset();
    mApplication.reset();
}

void Driver::shutDown() {
    // The game is taken down while the driver's clock is still installed.
    quit();
    Clock::install(nullptr);
    if (GpuContext::exists())
        GpuContext::current().limitTextureSize(0);
    // This also runs in the destructor, where an exception would end the program, so a failed
    // removal is passed over.
    std::error_code ignored;
    if (mOwnsDataFolder)
        std::filesystem::remove_all(mOptions.dataFolder, ignored);
}

void Driver::relaunch(bool toMenu) {
    // Lets open requests finish first, so that the restart does not cut them off.
    settle();
    quit();
    launch(toMenu);
}

void Driver::settle() {
    // Under the sanitizers, on a busy machine, the world is slow to catch up with a skip of months.
    constexpr int PATIENCE_MS = 1'200'000;
    if (!EventLoop::instance()->settle(PATIENCE_MS))
        throw std::runtime_error("a load or request does not finish");
}

void Driver::runFrame(Stage::Drawing drawing) {
    const auto oneFrame = [&] {
        // Steps are differences between frame starts counted from frame 0, so rounding does not
        // add up over many frames.
        const auto startOf = [](int64_t frame) { return frame * MS_PER_SECOND / EventLoop::FRAMES_PER_SECOND; };
        settle();
        mClock.advance(startOf(mFrames + 1) - startOf(mFrames));
        ++mFrames;
        mApplication->runFrame(drawing);
    };
    // A wrapper receives the frame as a function and has to call it for anything to happen.
    if (mFrameWrapper)
        mFrameWrapper(oneFrame);
    else
        oneFrame();
}

void Driver::runFrames(int count) {
    for (int i = 0; i < count; ++i)
        runFrame();
}

void Driver::wait(double ms) {
    runFrames(framesIn(ms));
}

bool Driver::waitUntil(const std::function<bool()>& condition, double limitMs) {
    // The condition is tested before each frame and once more after the last: a limit of 3 frames
    // allows 4 tests. If it holds at once, no frame runs.
    for (int framesLeft = framesIn(limitMs * mPatience); !condition(); --framesLeft) {
        if (framesLeft <= 0)
            return false;
        runFrame();
    }
    return true;
}

void Driver::skip(double seconds) {
    // A reply that is held back must not time out in the jump.
    for (settle(); mWorld->steering().heldReplies() > 0; settle())
        runFrame();
    // One jump without frames in between. `mFrames` stays as it is, which does no harm because
    // frames use only differences.
    mClock.advance(std::llround(seconds * MS_PER_SECOND));
    runFrames(FRAMES_TO_REACT);
}

void Driver::tapAt(Point position) {
    Stage::getInstance()->pressPointer(position);
    // The game gets a frame with the pointer down before it is released.
    runFrame();
    Stage::getInstance()->releasePointer(position);
    runFrames(FRAMES_TO_REACT);
}

void Driver::drag(Point from, Point to, double ms) {
    const Ref<Stage> stage = Stage::getInstance();
    stage->pressPointer(from);
    // Even a drag of 0 ms makes one step, and the last step lands on `to`: with 3 steps the
    // pointer moves to 1/3, 2/3 and the whole way.
    const int steps = std::max(1, framesIn(ms));
    for (int step = 1; step <= steps; ++step) {
        runFrame();
        stage->movePointer(from + (to - from) * step / steps);
    }
    stage->releasePointer(to);
    runFrames(FRAMES_TO_REACT);
}

void Driver::turnWheel(int notches) {
    for (int turned = 0; turned < std::abs(notches); ++turned) {
        // One notch per frame; the sign of `notches` gives the direction.
        Stage::getInstance()->turnWheel(notches > 0 ? PointerEvent::WHEEL_NOTCH : -PointerEvent::WHEEL_NOTCH);
        runFrame();
    }
    runFrames(FRAMES_TO_REACT);
}

void Driver::pinch(double scale) {
    const Ref<Stage> stage = Stage::getInstance();
    stage->pinch(ZoomGestureEvent::Phase::BEGIN);
    for (int step = 0; step < PINCH_STEPS; ++step) {
        // Each update carries a factor, not a total. Ten times the tenth root multiply to `scale`:
        // for 2, each is about 1.072.
        stage->pinch(ZoomGestureEvent::Phase::UPDATE, std::pow(scale, 1.0 / PINCH_STEPS));
        runFrame();
    }
    stage->pinch(ZoomGestureEvent::Phase::END);
    runFrames(FRAMES_TO_REACT);
}

void Driver::pressKey(int keyCode, KeyModifiers modifiers) {
    Stage::getInstance()->pressKey(keyCode, modifiers);
    // Released within the same frame, unlike a tap of the pointer.
    Stage::getInstance()->releaseKey(keyCode, modifiers);
    runFrames(FRAMES_TO_REACT);
}

void Driver::type(const std::string& text) {
    if (!Stage::getInstance()->isTextInputActive())
        throw std::runtime_error("no text input has the focus");
    // `nextCodePoint` moves the offset on, so the text is typed one whole code point at a time,
    // even where one takes several bytes.
    for (size_t offset = 0; offset < text.size();) {
        std::string character;
        appendCodePoint(character, nextCodePoint(text, offset));
        Stage::getInstance()->typeText(character);
    }
    runFrames(FRAMES_TO_REACT);
}

Bitmap Driver::screenshot() {
    runFrames(FRAMES_TO_REACT);
    // Drawing is demanded for this frame, so that the pixels read next show the present state.
    runFrame(Stage::Drawing::ALWAYS);
    return mWindow.gpu().readPixels();
}

} // namespace drive
