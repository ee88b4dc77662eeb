#pragma once

#include "manager/interfaces/ILoadingScreen.h"
#include "screens/base/Screen.h"

/// Covers the start of the game with a progress bar and a hint. The static functions act on the screen that was made
/// last, and may be called at any time. Its maker adds it to the UI.
class GameLoadingScreen final : public Screen {
public:
    explicit GameLoadingScreen(bool showHint = true);

    /// Makes a screen, without showing it, when there is none.
    static Ref<GameLoadingScreen> getInstance();
    /// In percent. Dropped until the layout has loaded.
    static void setProgress(int percent);
    /// Fades the screen out, with the start flow's background, and then marks the HUD as loaded.
    static void remove(bool keepBackground = false, bool instant = false);
    /// These, as the start-up and the map see them, for `ILoadingScreen::install`.
    static ILoadingScreen& host();

    void dispose() override;

private:
    using Screen::setProgress;

    void onLoadComplete() override;
    void showHint();
    void fade();
    void finish();

    bool mShowHint;
    bool mKeepBackground = false;
    std::int64_t mFadeStart = 0;
};
