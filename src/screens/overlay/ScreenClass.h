#pragma once

#include "system/UI/fxUI/FXScreen.h"

/// A class of screen as a value: it makes an instance, and tells whether a screen is one.
struct ScreenClass {
    Ref<FXScreen> (*create)() = nullptr;
    bool (*isInstance)(const FXScreen& screen) = nullptr;
};

template <class T> ScreenClass screenClass() {
    return {[]() -> Ref<FXScreen> { return make<T>(); },
            [](const FXScreen& screen) { return dynamic_cast<const T*>(&screen) != nullptr; }};
}

/// A button of the HUD, and what it opens.
struct ScreenButton {
    std::string_view name;
    /// Asked at every click.
    ScreenClass (*choose)() = nullptr;
    /// What it opened last.
    ScreenClass chosen = {};
};
