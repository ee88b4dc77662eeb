/*
 * Turns SDL's events into calls on the stage. pumpEvents() drains the queue, and handle() sends
 * each event on by its type. Mouse positions are scaled from window units to stage pixels, and
 * keys pass through a table that drops those the game does not use. Touches have a state of their
 * own: mFingers holds the fingers that are down, and a change in the distance between two of them
 * becomes a zoom gesture.
 */
#include "platform/gpu/GpuContext.h"
#include "platform/window/Stage.h"
#include "platform/window/Window.h"

#include <SDL.h>

namespace {

constexpr std::pair<SDL_Keycode, int> NAMED_KEYS[] = {
    {SDLK_BACKSPACE, KeyCode::BACKSPACE},
    {SDLK_TAB, KeyCode::TAB},
    {SDLK_RETURN, KeyCode::ENTER},
    {SDLK_KP_ENTER, KeyCode::ENTER},
    {SDLK_SPACE, KeyCode::SPACE},
    {SDLK_PAGEUP, KeyCode::PAGE_UP},
    {SDLK_PAGEDOWN, KeyCode::PAGE_DOWN},
    {SDLK_END, KeyCode::END},
    {SDLK_HOME, KeyCode::HOME},
    {SDLK_LEFT, KeyCode::LEFT},
    {SDLK_UP, KeyCode::UP},
    {SDLK_RIGHT, KeyCode::RIGHT},
    {SDLK_DOWN, KeyCode::DOWN},
    {SDLK_DELETE, KeyCode::DELETE},
    {SDLK_ESCAPE, KeyCode::BACK},
    {SDLK_AC_BACK, KeyCode::BACK},
    {SDLK_AC_SEARCH, KeyCode::SEARCH},
};

/// 0 for a key that means nothing to the game.
int keyCodeOf(SDL_Keycode key) {
    // SDL names letter keys by their lower-case character, so SDLK_c, two after SDLK_a, becomes
    // 'C', with or without Shift.
    if (key >= SDLK_a && key <= SDLK_z)
        return 'A' + (key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9)
        return '0' + (key - SDLK_0);
    for (const auto& [named, code] : NAMED_KEYS) {
        if (named == key)
            return code;
    }
    return 0;
}

void reportKey(const SDL_KeyboardEvent& key, Stage& stage) {
    const int code = keyCodeOf(key.keysym.sym);
    if (code == 0)
        return;
    const KeyModifiers modifiers{(key.keysym.mod & KMOD_SHIFT) != 0, (key.keysym.mod & KMOD_CTRL) != 0};
    if (key.state == SDL_PRESSED)
        stage.pressKey(code, modifiers);
    else
        stage.releaseKey(code, modifiers);
}

} // namespace

void Window::pumpEvents(Stage& stage, int waitMs) {
    SDL_Event event;
    // Only the first call waits; the rest of the queue is then taken without waiting, so a burst
    // of events is handled in one turn.
    for (bool pending = SDL_WaitEventTimeout(&event, waitMs); pending; pending = SDL_PollEvent(&event))
        handle(event, stage);
}

void Window::handle(const SDL_Event& event, Stage& stage) {
    // Where 1280 window units are 2560 pixels, the density is 2, and a click at (100, 50) reaches
    // the stage at (200, 100).
    const auto onStage = [this](int x, int y) { return Point{double(x), double(y)} * pixelDensity(); };
    switch (event.type) {
    case SDL_QUIT:
        stage.requestExit();
        break;
    case SDL_WINDOWEVENT:
        handleWindowChange(event, stage);
        break;
    // SDL reports the first finger as the mouse, too.
    case SDL_MOUSEMOTION:
        stage.movePointer(onStage(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            stage.pressPointer(onStage(event.button.x, event.button.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            stage.releasePointer(onStage(event.button.x, event.button.y));
        break;
    case SDL_MOUSEWHEEL:
        if (event.wheel.y != 0)
            stage.turnWheel(event.wheel.y * PointerEvent::WHEEL_NOTCH);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        handleFinger(event, stage);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        reportKey(event.key, stage);
        break;
    case SDL_TEXTINPUT:
        stage.typeText(event.text.text);
        break;
    case SDL_TEXTEDITING:
        stage.composeText(event.edit.text);
        break;
    default:
        break;
    }
}

void Window::handleWindowChange(const SDL_Event& event, Stage& stage) {
    switch (event.window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: {
        int width = 0;
        int height = 0;
        // The event carries window units, while the stage counts pixels, so the size is asked for
        // anew.
        SDL_GL_GetDrawableSize(mWindow, &width, &height);
        stage.resize(width, height);
        break;
    }
    case SDL_WINDOWEVENT_MINIMIZED:
        stage.setActive(false);
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        stage.setActive(true);
        break;
    default:
        break;
    }
    // Also for changes that the switch passes over, such as a window uncovered, whose picture may
    // be lost.
    GpuContext::requestRedraw();
}

void Window::handleFinger(const SDL_Event& event, Stage& stage) {
    // Taken before mFingers changes: fingers 100 pixels apart that move to 150 give a scale of
    // 1.5. It is the step since the last event, not since the gesture began.
    const double spanBefore = fingerSpan();
    if (event.type == SDL_FINGERUP)
        mFingers.erase(event.tfinger.fingerId);
    else
        mFingers[event.tfinger.fingerId] = {double(event.tfinger.x) * stage.stageWidth(),
                                            double(event.tfinger.y) * stage.stageHeight()};
    const double span = fingerSpan();

    // This branch takes every spanBefore of 0, so the division below never meets one. A third
    // finger that lands or lifts can change which pair is measured; as only motion sends an
    // UPDATE, that jump is not taken for a zoom.
    if (spanBefore == 0 && span > 0)
        stage.pinch(ZoomGestureEvent::Phase::BEGIN);
    else if (spanBefore > 0 && span == 0)
        stage.pinch(ZoomGestureEvent::Phase::END);
    else if (span > 0 && event.type == SDL_FINGERMOTION)
        stage.pinch(ZoomGestureEvent::Phase::UPDATE, span / spanBefore);
}

/// 0 unless two fingers are down.
double Window::fingerSpan() const {
    // The map is sorted by finger ID, so the two lowest IDs make the pair, whatever the order of
    // touching.
    return mFingers.size() < 2 ? 0 : distance(mFingers.begin()->second, std::next(mFingers.begin())->second);
}
