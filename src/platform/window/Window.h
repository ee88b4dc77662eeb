#pragma once

#include "base/Geometry.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

class GpuContext;
class Stage;
struct SDL_Cursor;
struct SDL_Window;
union SDL_Event;

struct WindowSettings {
    std::string title = "Zarventhal";
    int width = 1280;
    int height = 960;
    bool fullscreen = false;
    /// Needs no display: the picture stays in memory.
    bool offScreen = false;
};

/// Tells the player of a failure in a window of its own, over the game's window if there is one, and waits for the
/// player's OK: a game started from the desktop has nobody reading its standard error. False when there is no display,
/// or the game runs without one (`SDL_VIDEODRIVER` offscreen or dummy).
bool showErrorBox(const std::string& title, const std::string& message);

/// The desktop window with its GPU context. There is at most one, and it outlives every restart of the game.
class Window {
public:
    /// Throws, with one line for the player, when there is no display or no GPU context.
    explicit Window(const WindowSettings& settings);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    GpuContext& gpu() const { return *mGpu; }
    bool isOffScreen() const { return mOffScreen; }

    /// Hands what has happened to the stage, after waiting up to `waitMs` for something to happen.
    void pumpEvents(Stage& stage, int waitMs = 0);
    void present();

    void startTextInput(const Rect& area);
    void stopTextInput();
    std::string clipboardText() const;
    void setClipboardText(const std::string& text);
    bool openUrl(const std::string& address);
    void setKeepAwake(bool keepAwake);
    void setHandCursor(bool hand);

private:
    void open(const WindowSettings& settings);
    bool tryOpen(const WindowSettings& settings, int samples, int depthBits);
    void close();
    void handle(const SDL_Event& event, Stage& stage);
    void handleWindowChange(const SDL_Event& event, Stage& stage);
    void handleFinger(const SDL_Event& event, Stage& stage);
    double fingerSpan() const;
    /// Stage pixels to a unit of the desktop; above 1 on a dense screen.
    double pixelDensity() const;

    bool mOffScreen;
    SDL_Window* mWindow = nullptr;
    void* mContext = nullptr;
    SDL_Cursor* mHandCursor = nullptr; ///< Freed by SDL with the video subsystem.
    std::unique_ptr<GpuContext> mGpu;
    std::map<int64_t, Point> mFingers;
};
