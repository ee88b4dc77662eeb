#pragma once

#include "tutorial/screens/TutorialScreen.h"

class TutorialTrain;

/// A page of the tutorial's train details, or the schedule editor: the train that it shows, which a change of train
/// in the details swaps.
class TutorialTrainTab : public TutorialTab {
public:
    void dispose() override;

protected:
    TutorialTrainTab(const Ref<Screen>& screenContainer, std::string layoutFile, std::string trainID);

    /// Takes the id that a change of train carries, and looks the train up again unless it is the one held.
    void followTrain(const GameModel& model);
    /// Shows that train from now on.
    void showTrain(std::string trainID);

    std::string mTrainID;
    Ref<TutorialTrain> mTrain;
};
