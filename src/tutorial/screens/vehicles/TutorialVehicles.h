#pragma once

#include "tutorial/screens/TutorialScreen.h"

class TabGroup;

/// The tutorial's fleet screen: the game's frame with its trains and its waggons, on the local account. The museum
/// is not offered. The HUD opens it on the trains.
class TutorialVehicles final : public TutorialScreen {
public:
    static constexpr int STATE_TRAINS = 0;
    static constexpr int STATE_WAGGONS = 1;

    /// Another state shows no page.
    explicit TutorialVehicles(int tabState = STATE_TRAINS);

    void onButtonClick(FXButton& button) override;
    void dispose() override;

private:
    void onLoadComplete() override;

    Ref<TabGroup> mTabGroup;
    int mTabState;
};
