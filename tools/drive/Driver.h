#pragma once

#include "app/Application.h"
#include "base/Clock.h"
#include "localworld/Steering.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class Bitmap;

namespace drive {

class DrivenWorld;

enum class Start { FRESH, NEWCOMER, VETERAN };

struct DriverOptions {
    Start start = Start::FRESH;
    std::string scenario = "classic";
    bool portrait = false;
    uint64_t seed = 1;
    /// The language the game starts in, as a tag such as "de-DE".
    std::string language = "en-GB";
    /// Empty means a temporary folder that goes with the driver.
    std::filesystem::path dataFolder;
    /// Where files that a script names are looked for, after the working folder.
    std::filesystem::path scriptFolder;
    /// A weaker device's limit on a texture's side; 0 keeps the graphics' own.
    int maxTextureSize = 0;
    /// The account that the journey plays moderates the chat, as the settings can make it.
    bool chatModerator = false;
    /// The settings give the addresses of the terms of use and the privacy notice, so their links show.
    bool legalLinks = false;
    /// The settings give the addresses of the support's answers and of the players' forum, so their links show.
    bool supportLinks = false;
};

/// Runs the real game on a virtual clock, with real input. Time stands still while a load or a request is under way,
/// so a run repeats exactly; frames are drawn only when asked for.
class Driver {
public:
    /// Launches the game in the window, which should be off screen.
    Driver(Window& window, DriverOptions options);
    ~Driver();

    const DriverOptions& options() const { return mOptions; }
    Application& application() { return *mApplication; }
    DrivenWorld& world() { return *mWorld; }

    /// Delivers everything that is under way, with no time passing. Throws when that never ends.
    void settle();
    /// Settles, moves the clock on by a sixtieth of a second and runs a frame.
    void runFrame(Stage::Drawing drawing = Stage::Drawing::NEVER);
    void wait(double ms);
    /// Runs frames until the condition holds; false when it does not within that much virtual time.
    bool waitUntil(const std::function<bool()>& condition, double limitMs);
    /// Every frame from now on runs inside `wrapper`, which calls the frame that it is handed: how the benchmark counts
    /// the frames' own work apart from the searches between them. An empty wrapper ends it.
    void wrapFrames(std::function<void(const std::function<void()>& frame)> wrapper) {
        mFrameWrapper = std::move(wrapper);
    }
    /// Shortens or lengthens every wait for a condition by this factor.
    void setPatience(double factor) { mPatience = factor; }
    /// Jumps the clock, and lets the game notice.
    void skip(double seconds);
    /// Quits and starts again on the same data; a newcomer or veteran goes back to the map.
    /// Quits and starts again on the same data; unless `toMenu`, signs in and waits for the map.
    void relaunch(bool toMenu = false);

    /// Each of these ends after the frames in which the game takes the input in.
    void tapAt(Point position);
    void drag(Point from, Point to, double ms);
    void turnWheel(int notches);
    void pinch(double scale);
    void pressKey(int keyCode, KeyModifiers modifiers = {});
    /// Throws when nothing takes text.
    void type(const std::string& text);

    /// Draws a frame and reads it back.
    Bitmap screenshot();

private:
    void launch(bool toMenu = false);
    void quit();
    void runFrames(int count);
    void shutDown();

    Window& mWindow;
    DriverOptions mOptions;
    bool mOwnsDataFolder;
    ManualClock mClock;
    int64_t mFrames = 0;
    std::unique_ptr<Application> mApplication;
    std::unique_ptr<DrivenWorld> mWorld;
    std::optional<localworld::Steering::Tampering> mTampering;
    double mPatience = 1;
    std::function<void(const std::function<void()>&)> mFrameWrapper;
};

} // namespace drive
