#pragma once

#include "tutorial/mapObjects/TutorialTrainProperties.h"
#include "tutorial/screens/TutorialScreen.h"

class FXListBox;
class TrainScheduleListContainer;
class TutorialTrain;

/// What the tutorial's schedule page and its editor share: the train, its list of stops and the game's stop rows.
class AbstractTutorialTabTrainSchedule : public TutorialTab {
public:
    const std::string& trainID() const { return mTrainID; }

protected:
    AbstractTutorialTabTrainSchedule(const Ref<Screen>& screenContainer, std::string screenFile, std::string trainID);

    void onLoadComplete() override;
    /// The game's row for a stop, numbered from 1; in the editor in its compact form in portrait.
    Ref<TrainScheduleListContainer> makeRow(const TutorialStop& stop, int rank, bool dialog) const;

    std::string mTrainID;
    Ref<TutorialTrain> mTrain;
    Ref<FXListBox> mLb;
};
