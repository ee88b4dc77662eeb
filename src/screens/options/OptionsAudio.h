#pragma once

#include "screens/base/Screen.h"

class FXScrollbar;

/// A volume slider for each group of sounds, heard while it moves. All options are saved once, on closing.
class OptionsAudio final : public Screen {
public:
    OptionsAudio();
    ~OptionsAudio() override;

    void onButtonClick(FXButton& button) override;
    void onSwitchClick(FXSwitch& element) override;
    void dispose() override;

private:
    void onLoadComplete() override;
    void onScroll(Event& event);
    void applyVolumes();

    std::vector<Ref<FXScrollbar>> mSliders;
};
