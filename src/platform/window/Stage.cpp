/*
 * Stands between the window and the display code: it turns input into events, passes requests such
 * as clipboard and text input on to the window, and runs the frames. Input also asks for a redraw,
 * which the next `runFrame` looks at when it decides whether to draw. Without a window, or with
 * one that is off screen, the requests are kept in fields or dropped, while events and frames go
 * on.
 */
#include "platform/window/Stage.h"

#include "base/Clock.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "base/Teardown.h"
#include "base/Text.h"
#include "platform/display/Animator.h"
#include "platform/display/DisplayContainer.h"
#include "platform/display/Painter.h"
#include "platform/gpu/GpuContext.h"
#include "platform/loop/FaultBarrier.h"
#include "platform/window/Window.h"

#include <algorithm>

namespace {

bool isWebAddress(std::string_view address) {
    const std::string lower = toLowerAscii(address);
    // Taken as unsigned, since the bytes of a UTF-8 character beyond ASCII could otherwise be
    // negative and count as controls.
    const bool hasControlCharacter = std::ranges::any_of(address, [](unsigned char c) { return c < ' '; });
    return (lower.starts_with("http://") || lower.starts_with("https://")) && !hasControlCharacter;
}

} // namespace

Ref<Stage> Stage::getInstance() {
    return Singleton<Stage>::instance();
}

void Stage::onCreate() {
    mOverlay = make<DisplayContainer>();
    // The first frame is measured from here; from zero it would appear to have lasted for the
    // whole time of the clock.
    mFrameStartMs = nowMs();
}

void Stage::dispose() {
    // This still needs the window, so it comes before the pointer is cleared.
    stopTextInput();
    mOverlay->dispose();
    mWindow = nullptr;
    removeEventListeners();
    EventDispatcher::dispose();
}

void Stage::attach(Window& window) {
    // The window is not owned and must stay alive until `dispose` or another `attach`.
    mWindow = &window;
    resize(window.gpu().width(), window.gpu().height());
    // `resize` does nothing if the size is already known, but a new window has to be drawn in any
    // case.
    GpuContext::requestRedraw();
}

bool Stage::hasDesktop() const {
    return mWindow && !mWindow->isOffScreen();
}

void Stage::startTextInput(const Rect& area) {
    // Set without a desktop too, so that `typeText` and `composeText` also work off screen.
    mTextInputActive = true;
    if (hasDesktop())
        mWindow->startTextInput(area);
}

void Stage::stopTextInput() {
    mTextInputActive = false;
    if (hasDesktop())
        mWindow->stopTextInput();
}

std::string Stage::clipboardText() const {
    // Off screen the text stays in a field, and the player's clipboard is left alone.
    return hasDesktop() ? mWindow->clipboardText() : mClipboard;
}

void Stage::setClipboardText(const std::string& text) {
    if (hasDesktop())
        mWindow->setClipboardText(text);
    else
        mClipboard = text;
}

bool Stage::openUrl(std::string_view address) {
    // The address stays out of the log: it may carry a token.
    if (!isWebAddress(address)) {
        logWarning("refused to open an address that is not http or https");
        return false;
    }
    // Recorded before the browser is tried, so the list also holds addresses that failed to open.
    // Off screen the record is all that happens, and it counts as success.
    mOpenedUrls.emplace_back(address);
    if (hasDesktop() && !mWindow->openUrl(mOpenedUrls.back())) {
        logWarning("the browser could not be started");
        return false;
    }
    return true;
}

void Stage::setKeepAwake(bool keepAwake) {
    if (hasDesktop())
        mWindow->setKeepAwake(keepAwake);
}

void Stage::setHandCursor(bool hand) {
    if (hasDesktop())
        mWindow->setHandCursor(hand);
}

void Stage::dispatchInput(Event&& event) {
    // What input changes often shows only in the next frame's layout pass, and that frame should be seen.
    GpuContext::requestRedraw();
    dispatchEvent(event);
}

void Stage::movePointer(Point position) {
    mPointer = position;
    dispatchInput(PointerEvent(PointerEvent::MOUSE_MOVE, position.x, position.y, mButtonDown));
}

void Stage::pressPointer(Point position) {
    // The move goes out while the button still counts as up, so listeners can update what is under
    // the pointer before the press arrives.
    movePointer(position);
    mButtonDown = true;
    dispatchInput(PointerEvent(PointerEvent::MOUSE_DOWN, position.x, position.y, true));
}

void Stage::releasePointer(Point position) {
    mPointer = position;
    // A release without a press before it sends nothing, and the button is already up when
    // listeners hear of it.
    if (std::exchange(mButtonDown, false))
        dispatchInput(PointerEvent(PointerEvent::MOUSE_UP, position.x, position.y, false));
}

void Stage::turnWheel(int delta) {
    // The event gets the pointer's last known position.
    dispatchInput(PointerEvent(PointerEvent::MOUSE_WHEEL, mPointer.x, mPointer.y, mButtonDown, delta));
}

void Stage::pressKey(int keyCode, KeyModifiers modifiers) {
    dispatchInput(KeyEvent(KeyEvent::KEY_DOWN, keyCode, modifiers));
}

void Stage::releaseKey(int keyCode, KeyModifiers modifiers) {
    dispatchInput(KeyEvent(KeyEvent::KEY_UP, keyCode, modifiers));
}

void Stage::typeText(const std::string& text) {
    // Text that arrives outside a text input session is dropped.
    if (mTextInputActive)
        dispatchInput(TextInputEvent(TextInputEvent::TEXT_INPUT, text));
}

void Stage::composeText(const std::string& text) {
    if (mTextInputActive)
        dispatchInput(TextInputEvent(TextInputEvent::TEXT_COMPOSITION, text));
}

void Stage::pinch(ZoomGestureEvent::Phase phase, double scale) {
    dispatchInput(ZoomGestureEvent(phase, scale));
}

void Stage::resize(int width, int height) {
    // An empty size is ignored and the last usable one stays in force.
    if (width < 1 || height < 1 || (width == mWidth && height == mHeight))
        return;
    mWidth = width;
    mHeight = height;
    if (mWindow)
        mWindow->gpu().resize(width, height);
    // Sent last, so listeners find the new size in the stage and in the GPU context.
    dispatchInput(Event(RESIZE));
}

void Stage::setActive(bool active) {
    // Repeating the current state sends no event.
    if (std::exchange(mActive, active) != active)
        dispatchInput(Event(active ? ACTIVATE : DEACTIVATE));
}

bool Stage::runFrame(Drawing drawing) {
    const int64_t now = nowMs();
    // With the last start at 1000 and now at 1016, the frame took 0.016 seconds. The animations
    // move by this before listeners hear of the frame.
    mFrameSeconds = double(now - std::exchange(mFrameStartMs, now)) / MS_PER_SECOND;
    Animator::shared().advanceTime(mFrameSeconds);

    // The request is asked for only if this frame may draw, so one that may not leaves it waiting.
    // With `ALWAYS` it is still taken first.
    const bool draw =
        mWindow && drawing != Drawing::NEVER && (GpuContext::takeRedrawRequest() || drawing == Drawing::ALWAYS);
    if (GpuContext::exists())
        GpuContext::current().beginFrame(draw);
    // Sent whether or not the frame is drawn. The decision has been made by now, so a redraw
    // requested by a listener counts for a later frame.
    dispatchEvent(ENTER_FRAME);
    if (!draw)
        return false;

    GpuContext& gpu = GpuContext::current();
    // If no listener has drawn to the screen, it would otherwise keep old contents beneath the
    // overlay.
    if (!gpu.isScreenCleared())
        gpu.clear(0x000000);
    // Drawn after the listeners have run, so the overlay lies on top of what they drew.
    runGuarded("the overlay", [this] { Painter().draw(*mOverlay); });
    return true;
}
