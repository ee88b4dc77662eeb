/*
 * Finds and empties the schedule's list as the layout loads, and turns a tutorial stop into the
 * game's own schedule row.
 */
#include "tutorial/screens/train/AbstractTutorialTabTrainSchedule.h"

#include "manager/train/TrainScheduleEntry.h"
#include "screens/train/schedule/TrainScheduleListContainer.h"
#include "system/UI/fxUI/FXListBox.h"

AbstractTutorialTabTrainSchedule::AbstractTutorialTabTrainSchedule(const Ref<Screen>& screenContainer,
                                                                   std::string screenFile, std::string trainID)
    : TutorialTrainTab(screenContainer, std::move(screenFile), std::move(trainID)) {}

void AbstractTutorialTabTrainSchedule::onLoadComplete() {
    // Set before the base class's load step, so that code run from there already finds the list,
    // without leftover rows.
    mLb = require<FXListBox>("mLbSchedule");
    mLb->clearData();
    TutorialTrainTab::onLoadComplete();
}

Ref<TrainScheduleListContainer> AbstractTutorialTabTrainSchedule::makeRow(const TutorialStop& stop, int rank,
                                                                          bool dialog) const {
    // The row reads a game entry, not a tutorial stop, so each call packs the stop into a new one.
    const auto entry = make<TrainScheduleEntry>(stop.location(), stop.mapObject, ScheduleResourceData(stop.resources));
    return make<TrainScheduleListContainer>(getLocalLibrary(), entry, rank, dialog);
}
