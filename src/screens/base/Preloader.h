#pragma once

#include "system/UI/fxUI/FXScreen.h"

/// The busy spinner. After a while it offers a button that closes every screen and the spinner itself, in case the
/// wait never ends.
class Preloader final : public FXScreen {
public:
    Preloader();

    // Neither does anything before the layout has loaded.
    void playAnimation();
    void stopAnimation();

    void onButtonClick(FXButton& button) override;

private:
    static constexpr int TIMER_DELAY = 10'000;

    void onLoadComplete() override;

    bool mLoaded = false;
};
