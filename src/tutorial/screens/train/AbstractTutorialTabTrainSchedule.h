#pragma once

#include "tutorial/mapObjects/TutorialTrainProperties.h"
#include "tutorial/screens/train/TutorialTrainTab.h"

class FXListBox;
class TrainScheduleListContainer;

/// What the tutorial's schedule page and its editor share: the list of the train's stops and the game's stop rows.
class AbstractTutorialTabTrainSchedule : public TutorialTrainTab {
protected:
    AbstractTutorialTabTrainSchedule(const Ref<Screen>& screenContainer, std::string screenFile, std::string trainID);

    void onLoadComplete() override;
    /// The game's row for a stop, numbered from 1; in the editor in its compact form in portrait.
    Ref<TrainScheduleListContainer> makeRow(const TutorialStop& stop, int rank, bool dialog) const;

    Ref<FXListBox> mLb;
};
