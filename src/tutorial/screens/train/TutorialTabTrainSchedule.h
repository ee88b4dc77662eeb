#pragma once

#include "tutorial/screens/train/AbstractTutorialTabTrainSchedule.h"

class TutorialTabTrainScheduleDialog;

/// The schedule page of the tutorial's train details: the train's stops with the time and the earnings of a round
/// trip, and the way into the editor.
class TutorialTabTrainSchedule final : public AbstractTutorialTabTrainSchedule {
public:
    TutorialTabTrainSchedule(const Ref<Screen>& screenContainer, std::string trainID);

    /// A change of train carries the new train's id.
    void updateScreen(const GameModel& model = {}) override;
    void onButtonClick(FXButton& button) override;
    void update(double delta = 0) override;
    void dispose() override;

private:
    void onLoadComplete() override;
    void openEditor();
    /// Upright, the conductor and his words stand over the row of buttons below the stops.
    void clearCornerForConductor();
    /// Upright, while he speaks over a route longer than fits below the figures, it shows whole above him: the figures
    /// and the button below it fold away, so that he and his words stand on the foot of the screen.
    void foldForStops();

    double mListTop = 0;

    Weak<TutorialTabTrainScheduleDialog> mScheduleDialog;
    Ref<FXElement> mActive;
    Ref<FXElement> mInactive;
};
