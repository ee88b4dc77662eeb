/*
 * Pushes SDL events into the queue, has the window turn them into events of the stage, and
 * compares what the listeners noted as one string. The other tests check which addresses the stage
 * agrees to open, and that large blocks of memory leave the process once they are freed.
 */
#include "platform/window/Window.h"

#include "support/platform/GpuTest.h"

#include <SDL_events.h>
#include <fmt/core.h>
#include <malloc.h>

#include <cstdlib>

namespace {

/// Feeds the window the desktop's events and notes what the stage makes of them.
class WindowTest : public GpuTest {
protected:
    WindowTest() {
        // Deals with what is already queued before the listeners are there, so that it does not
        // turn up in the first report.
        testWindow().pumpEvents(*mStage);
        for (const char* type :
             {PointerEvent::MOUSE_MOVE, PointerEvent::MOUSE_DOWN, PointerEvent::MOUSE_UP, PointerEvent::MOUSE_WHEEL,
              KeyEvent::KEY_DOWN, ZoomGestureEvent::GESTURE_ZOOM, Stage::ACTIVATE, Stage::DEACTIVATE})
            mStage->addEventListener(type, Listener::unowned([this](Event& event) { note(event); }));
    }

    std::string report(std::initializer_list<SDL_Event> events) {
        for (SDL_Event event : events)
            SDL_PushEvent(&event);
        testWindow().pumpEvents(*mStage);
        // Leaves an empty string behind, so that each report holds only its own events.
        return std::exchange(mSeen, {});
    }

    // SDL_Event is a union whose members all begin with the type, so filling in one member also
    // sets the type by which the event is recognised.
    static SDL_Event finger(Uint32 type, int id, float x) {
        return {.tfinger = {.type = type, .fingerId = id, .x = x}};
    }
    static SDL_Event button(Uint32 type, Uint8 which) { return {.button = {.type = type, .button = which}}; }
    static SDL_Event change(Uint8 kind) { return {.window = {.type = SDL_WINDOWEVENT, .event = kind}}; }

    const Ref<Stage> mStage = Stage::getInstance();

private:
    void note(Event& event) {
        mSeen += event.type();
        if (const auto* key = dynamic_cast<KeyEvent*>(&event))
            mSeen += fmt::format(":{}", key->keyCode);
        if (const auto* zoom = dynamic_cast<ZoomGestureEvent*>(&event))
            mSeen += fmt::format(":{}x{}", int(zoom->phase), zoom->scaleX);
        mSeen += ' ';
    }

    std::string mSeen;
};

} // namespace

TEST_F(WindowTest, TranslatesTheDesktopsEvents) {
    // The first release has no press before it and the second event is of the right button, so
    // neither gives a mouseDown or mouseUp.
    EXPECT_EQ(report({button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT), button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT),
                      button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT), button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT)}),
              "mouseMove mouseDown mouseUp ");
    EXPECT_EQ(report({{.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.sym = SDLK_ESCAPE}}}}),
              "keyDown:16777238 ");
    // The fingers start 0.25 apart, and the move makes that 0.5, hence the scale of 2. The first
    // finger to lift ends the gesture, and the second adds nothing.
    EXPECT_EQ(report({finger(SDL_FINGERDOWN, 1, 0.25f), finger(SDL_FINGERDOWN, 2, 0.5f),
                      finger(SDL_FINGERMOTION, 2, 0.75f), finger(SDL_FINGERUP, 1, 0), finger(SDL_FINGERUP, 2, 0)}),
              "gestureZoom:0x1 gestureZoom:1x2 gestureZoom:2x1 ");
    // Only the focus counts: minimizing and restoring the window add no event.
    EXPECT_EQ(report({change(SDL_WINDOWEVENT_FOCUS_LOST), change(SDL_WINDOWEVENT_FOCUS_GAINED),
                      change(SDL_WINDOWEVENT_MINIMIZED), change(SDL_WINDOWEVENT_RESTORED)}),
              "deactivate activate ");
    report({{.type = SDL_QUIT}});
    EXPECT_TRUE(mStage->isExitRequested());
}

TEST(Stage, OpensOnlyWebAddresses) {
    const Ref<Stage> stage = Stage::getInstance();
    for (const char* address : {"file:///etc/passwd", "--help", "javascript:x", " http://a", "http://a\nb", ""})
        EXPECT_FALSE(stage->openUrl(address)) << address;
    EXPECT_TRUE(stage->openUrl("HTTPS://example.org:8080/Path"));
    EXPECT_EQ(stage->openedUrls(), std::vector<std::string>{"HTTPS://example.org:8080/Path"});
}

// The sanitizers bring an allocator of their own, whose blocks the system's does not count.
#if !defined(__SANITIZE_ADDRESS__)
TEST(Window, MakesFreedLargeBlocksGoBackToTheSystem) {
    constexpr size_t MB = 1 << 20;
    testWindow();
    // Left to itself, the allocator would keep every later block up to this size once it is freed.
    void* volatile larger = std::malloc(16 * MB);
    std::free(larger);
    // hblkhd counts the bytes in blocks mapped straight from the system. It has to rise by the
    // whole block and then return to exactly this number.
    const size_t mapped = mallinfo2().hblkhd;
    // The volatile pointer keeps the compiler from dropping an allocation that nothing uses.
    void* volatile block = std::malloc(8 * MB);
    const size_t mappedWithBlock = mallinfo2().hblkhd;
    std::free(block);
    EXPECT_GE(mappedWithBlock - mapped, 8 * MB);
    EXPECT_EQ(mallinfo2().hblkhd, mapped);
}
#endif
