#pragma once

#include "tutorial/screens/TutorialScreen.h"

class TutorialStation;

/// The game's upgrade screen for a building of the tutorial's station, with the figures of the lessons. Its
/// upgrade shows the next level on the station at once; the account rises with the lesson's reward. Any of its
/// buttons closes it.
class TutorialBuildingDetails final : public TutorialScreen {
public:
    TutorialBuildingDetails(int buildingType, const Ref<TutorialStation>& station);

    void onButtonClick(FXButton& button) override;
    void update(double delta = 0) override;
    void dispose() override;

private:
    void onLoadComplete() override;
    bool isCloseLocked() const override;
    /// Upright, the panel is taller than the screen leaves it below the status bar: it rises to end above the foot.
    void keepPanelOnScreen();
    /// Upright, the conductor's words stand between the figures and the button, which make room for them.
    void makeRoomForConductorsWords();

    int mID;
    Weak<TutorialStation> mStationScreen;
};
