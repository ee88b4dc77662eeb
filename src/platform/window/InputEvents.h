#pragma once

#include "platform/loop/Event.h"

#include <string>

/// The one pointer: the mouse, or the first finger. A move to the same point precedes each press.
class PointerEvent final : public Event {
public:
    static constexpr const char* MOUSE_DOWN = "mouseDown";
    static constexpr const char* MOUSE_UP = "mouseUp";
    static constexpr const char* MOUSE_MOVE = "mouseMove";
    static constexpr const char* MOUSE_WHEEL = "mouseWheel";
    /// The `delta` of one notch of the wheel.
    static constexpr int WHEEL_NOTCH = 3;

    PointerEvent(const char* type, double stageX, double stageY, bool down, int wheelDelta = 0)
        : Event(type), x(stageX), y(stageY), buttonDown(down), delta(wheelDelta) {}

    double x; ///< In stage pixels.
    double y;
    bool buttonDown;
    int delta; ///< Positive away from the player.
};

/// Letters and digits have the code of their capital ASCII character.
namespace KeyCode {
constexpr int BACKSPACE = 8;
constexpr int TAB = 9;
constexpr int ENTER = 13;
constexpr int SPACE = 32;
constexpr int PAGE_UP = 33;
constexpr int PAGE_DOWN = 34;
constexpr int END = 35;
constexpr int HOME = 36;
constexpr int LEFT = 37;
constexpr int UP = 38;
constexpr int RIGHT = 39;
constexpr int DOWN = 40;
constexpr int DELETE = 46;
constexpr int BACK = 16777238; ///< Escape on a keyboard.
constexpr int SEARCH = 16777247;
} // namespace KeyCode

struct KeyModifiers {
    bool shift = false;
    bool control = false;
};

/// A held key repeats its "keyDown".
class KeyEvent final : public Event {
public:
    static constexpr const char* KEY_DOWN = "keyDown";
    static constexpr const char* KEY_UP = "keyUp";

    KeyEvent(const char* type, int code, KeyModifiers held = {}) : Event(type), keyCode(code), modifiers(held) {}

    int keyCode;
    KeyModifiers modifiers;
};

/// Typed text, in UTF-8. Sent between `Stage::startTextInput` and `Stage::stopTextInput`.
class TextInputEvent final : public Event {
public:
    static constexpr const char* TEXT_INPUT = "textInput";
    /// What an input method has composed so far; it replaces the previous composition and may be empty.
    static constexpr const char* TEXT_COMPOSITION = "textComposition";

    TextInputEvent(const char* type, std::string typed) : Event(type), text(std::move(typed)) {}

    std::string text;
};

/// A pinch of two fingers.
class ZoomGestureEvent final : public Event {
public:
    static constexpr const char* GESTURE_ZOOM = "gestureZoom";
    enum class Phase { BEGIN, UPDATE, END };

    ZoomGestureEvent(Phase gesturePhase, double scale)
        : Event(GESTURE_ZOOM), phase(gesturePhase), scaleX(scale), scaleY(scale) {}

    Phase phase;
    double scaleX; ///< Since the previous step.
    double scaleY;
};
