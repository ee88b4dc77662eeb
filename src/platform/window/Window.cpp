#include "platform/window/Window.h"

#include "platform/gpu/GpuContext.h"

#include <SDL.h>
#include <malloc.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace {

constexpr int ANTI_ALIAS_SAMPLES = 4;
constexpr int MIN_WINDOW_SIDE = 320;
/// Leaves room for the title bar.
constexpr double MAX_SHARE_OF_DESKTOP = 0.95;
/// From this size on, freed memory goes back to the system: the texels of textures, decoded pictures, the GL
/// driver's buffers. Left to itself, the allocator raises this limit to the largest block freed so far and keeps every
/// later block below it, so it is set before the window makes the first of them.
constexpr int LARGE_BLOCK_BYTES = 4 << 20;

bool isHeadlessDriver(const char* name) {
    return name && (std::string_view(name) == "offscreen" || std::string_view(name) == "dummy");
}

/// Shrinks a window that would not fit the desktop, keeping its shape.
WindowSettings fittedToDesktop(WindowSettings settings) {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0)
        return settings;
    const double scale =
        std::min({1.0, double(desktop.w) / settings.width, MAX_SHARE_OF_DESKTOP * desktop.h / settings.height});
    settings.width = int(settings.width * scale);
    settings.height = int(settings.height * scale);
    return settings;
}

} // namespace

Window::Window(const WindowSettings& settings)
    : mOffScreen(settings.offScreen || isHeadlessDriver(SDL_getenv("SDL_VIDEODRIVER"))) {
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK_BYTES);
    if (mOffScreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (settings.offScreen)
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Through EGL, the context and the GL functions that we link come from the same library.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("no display: ") + SDL_GetError());
    try {
        open(settings);
    } catch (...) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw;
    }
}

Window::~Window() {
    mGpu.reset();
    // Closing unloads the GL driver, whose own allocations would then look like our leaks.
#ifndef __SANITIZE_ADDRESS__
    close();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
#endif
}

void Window::open(const WindowSettings& settings) {
    // With no display, SDL falls back on a driver that would run the game unseen.
    if (!mOffScreen && isHeadlessDriver(SDL_GetCurrentVideoDriver()))
        throw std::runtime_error("no display: start the game from a desktop session");

    const WindowSettings fitted = mOffScreen ? settings : fittedToDesktop(settings);
    // Anti-aliasing would take a software renderer several times as long, and a multisampled context made only to
    // learn that the renderer is one costs the launch more than a plain one: the plain context comes first, and a
    // hardware renderer then takes the anti-aliased one in its place.
    const auto openPlain = [&] { return tryOpen(fitted, 0, 24) || tryOpen(fitted, 0, 16); };
    if (!openPlain() ||
        (!mOffScreen && !mGpu->isSoftware() && !tryOpen(fitted, ANTI_ALIAS_SAMPLES, 24) && !openPlain()))
        throw std::runtime_error(std::string("no OpenGL ES 3.0 context: ") + SDL_GetError());

    SDL_StopTextInput();
    if (mOffScreen)
        return;
    SDL_SetWindowMinimumSize(mWindow, MIN_WINDOW_SIDE, MIN_WINDOW_SIDE);
    SDL_GL_SetSwapInterval(1);
    SDL_ShowWindow(mWindow);
    if (settings.fullscreen)
        SDL_SetWindowFullscreen(mWindow, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool Window::tryOpen(const WindowSettings& settings, int samples, int depthBits) {
    close();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, depthBits);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);

    mWindow = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
                               settings.height,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    mContext = mWindow ? SDL_GL_CreateContext(mWindow) : nullptr;
    if (!mContext) {
        close();
        return false;
    }
    int width = settings.width;
    int height = settings.height;
    if (!mOffScreen)
        SDL_GL_GetDrawableSize(mWindow, &width, &height);
    mGpu = std::make_unique<GpuContext>(width, height, mOffScreen);
    return true;
}

void Window::close() {
    mGpu.reset();
    if (mContext)
        SDL_GL_DeleteContext(std::exchange(mContext, nullptr));
    if (mWindow)
        SDL_DestroyWindow(std::exchange(mWindow, nullptr));
}

void Window::present() {
    if (mOffScreen)
        mGpu->finish();
    else
        SDL_GL_SwapWindow(mWindow);
}

double Window::pixelDensity() const {
    int width = 0;
    SDL_GetWindowSize(mWindow, &width, nullptr);
    return width > 0 ? double(mGpu->width()) / width : 1;
}

void Window::startTextInput(const Rect& area) {
    const double density = pixelDensity();
    const SDL_Rect place{int(area.x / density), int(area.y / density), int(area.width / density),
                         int(area.height / density)};
    SDL_SetTextInputRect(&place);
    SDL_StartTextInput();
}

void Window::stopTextInput() {
    SDL_StopTextInput();
}

std::string Window::clipboardText() const {
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void Window::setClipboardText(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

bool showErrorBox(const std::string& title, const std::string& message) {
    // A run without a screen has nobody to press OK, and would wait for ever.
    if (isHeadlessDriver(SDL_getenv("SDL_VIDEODRIVER")))
        return false;
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) == 0;
}

bool Window::openUrl(const std::string& address) {
    return SDL_OpenURL(address.c_str()) == 0;
}

void Window::setHandCursor(bool hand) {
    if (!mHandCursor)
        mHandCursor = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    SDL_SetCursor(hand ? mHandCursor : SDL_GetDefaultCursor());
}

void Window::setKeepAwake(bool keepAwake) {
    (keepAwake ? SDL_DisableScreenSaver : SDL_EnableScreenSaver)();
}
