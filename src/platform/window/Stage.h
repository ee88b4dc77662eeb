#pragma once

#include "base/Geometry.h"
#include "platform/loop/EventDispatcher.h"
#include "platform/window/InputEvents.h"

#include <string>
#include <string_view>
#include <vector>

class DisplayContainer;
class Window;

/// The window as the game sees it: its size, the source of frame and input events (InputEvents.h), and the desktop's
/// services. It also works with no window behind it, which suits tests of logic: nothing is drawn then.
class Stage final : public EventDispatcher {
public:
    /// Follows the event loop's own frame event; drawing happens inside this one.
    static constexpr const char* ENTER_FRAME = "enterFrame";
    static constexpr const char* RESIZE = "resize";
    /// The window was restored or minimised. Losing the focus does not count.
    static constexpr const char* ACTIVATE = "activate";
    static constexpr const char* DEACTIVATE = "deactivate";
    static constexpr double DEFAULT_FRAME_RATE = 60;

    static Ref<Stage> getInstance();
    void dispose() override;

    /// Shows the stage in a window, which must outlive it, and takes the window's size.
    void attach(Window& window);

    int stageWidth() const { return mWidth; }
    int stageHeight() const { return mHeight; }
    double mouseX() const { return mPointer.x; }
    double mouseY() const { return mPointer.y; }
    bool isActive() const { return mActive; }
    double frameRate() const { return mFrameRate; }
    void setFrameRate(double framesPerSecond) { mFrameRate = framesPerSecond; }
    /// How many of the frames in a second are drawn at most, where fewer than the frame rate; 0 sets no limit. The
    /// frames between two pictures run their logic undrawn. A screen that hides all else and changes only in steps,
    /// such as the game's loading screen, asks for fewer, so that the renderer leaves the processors to the work that
    /// the screen waits for.
    double pictureRate() const { return mPictureRate; }
    void setPictureRate(double picturesPerSecond) { mPictureRate = picturesPerSecond; }

    /// Drawn above every layer, in stage pixels: the splash picture, text editors.
    Ref<DisplayContainer> overlay() const { return mOverlay; }

    /// Asks for typed text; `area` is where an input method should show its candidates.
    void startTextInput(const Rect& area);
    void stopTextInput();
    bool isTextInputActive() const { return mTextInputActive; }
    /// How much of the stage's bottom a soft keyboard covers. A desktop has none; a test may pretend.
    int softKeyboardHeight() const { return mSoftKeyboardHeight; }
    void setSoftKeyboardHeight(int height) { mSoftKeyboardHeight = height; }
    std::string clipboardText() const;
    void setClipboardText(const std::string& text);

    /// Opens an http or https address in the browser. Anything else is refused with a warning.
    bool openUrl(std::string_view address);
    /// The addresses opened so far. An off-screen stage only notes them.
    const std::vector<std::string>& openedUrls() const { return mOpenedUrls; }
    void setKeepAwake(bool keepAwake);
    /// The pointing hand over a link, else the arrow.
    void setHandCursor(bool hand);
    /// Ends the application after this turn.
    void requestExit() { mExitRequested = true; }
    bool isExitRequested() const { return mExitRequested; }

    /// Input, as the window reports it. Tests and the driver call these too.
    void movePointer(Point position);
    void pressPointer(Point position);
    void releasePointer(Point position);
    void turnWheel(int delta);
    void pressKey(int keyCode, KeyModifiers modifiers = {});
    void releaseKey(int keyCode, KeyModifiers modifiers = {});
    void typeText(const std::string& text);
    void composeText(const std::string& text);
    void pinch(ZoomGestureEvent::Phase phase, double scale = 1);
    void resize(int width, int height);
    void setActive(bool active);

    enum class Drawing { NEVER, IF_CHANGED, ALWAYS };
    /// Runs one frame: "enterFrame", in which the render host draws, then the overlay. Returns whether it was drawn.
    bool runFrame(Drawing drawing);
    /// The time from the previous frame to this one.
    double frameSeconds() const { return mFrameSeconds; }

private:
    void onCreate() override;
    void dispatchInput(Event&& event);
    bool hasDesktop() const;

    Window* mWindow = nullptr;
    Ref<DisplayContainer> mOverlay;
    int mWidth = 1280;
    int mHeight = 960;
    int mSoftKeyboardHeight = 0;
    Point mPointer;
    bool mButtonDown = false;
    bool mActive = true;
    bool mTextInputActive = false;
    bool mExitRequested = false;
    double mFrameRate = DEFAULT_FRAME_RATE;
    double mPictureRate = 0;
    int64_t mFrameStartMs = 0;
    double mFrameSeconds = 0;
    std::string mClipboard;
    std::vector<std::string> mOpenedUrls;
};
