#pragma once

#include "system/UI/fxUI/FXScreen.h"

/// The screen that covers the game's start, as the start-up and the map report to it: the screens' one
/// (`GameLoadingScreen`), which the start-up registers. Without one, reports are dropped and `make` makes nothing.
class ILoadingScreen {
public:
    /// A new screen, which its maker adds to the UI.
    virtual Ref<FXScreen> make() = 0;
    /// In percent.
    virtual void setProgress(int percent) = 0;
    /// Fades the screen out, with the start flow's background, and then marks the HUD as loaded.
    virtual void remove(bool keepBackground = false, bool instant = false) = 0;

    /// Until the next `tearDown`.
    static void install(ILoadingScreen& screen);

protected:
    ~ILoadingScreen() = default;
};

/// The registered loading screen, or a stand-in that does nothing.
ILoadingScreen& loadingScreen();
