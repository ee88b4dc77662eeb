#include "tutorial/screens/train/AbstractTutorialTabTrainSchedule.h"

#include "manager/train/TrainScheduleEntry.h"
#include "screens/train/schedule/TrainScheduleListContainer.h"
#include "system/UI/fxUI/FXListBox.h"
#include "tutorial/mapObjects/TutorialTrain.h"
#include "tutorial/screens/train/TutorialTrainDetails.h"

AbstractTutorialTabTrainSchedule::AbstractTutorialTabTrainSchedule(const Ref<Screen>& screenContainer,
                                                                   std::string screenFile, std::string trainID)
    : TutorialTab(screenContainer, std::move(screenFile)), mTrainID(std::move(trainID)),
      mTrain(TutorialTrainDetails::trainOf(mTrainID)) {}

void AbstractTutorialTabTrainSchedule::onLoadComplete() {
    mLb = require<FXListBox>("mLbSchedule");
    mLb->clearData();
    TutorialTab::onLoadComplete();
}

Ref<TrainScheduleListContainer> AbstractTutorialTabTrainSchedule::makeRow(const TutorialStop& stop, int rank,
                                                                          bool dialog) const {
    const auto entry = make<TrainScheduleEntry>(stop.location(), stop.mapObject, ScheduleResourceData(stop.resources));
    return make<TrainScheduleListContainer>(getLocalLibrary(), entry, rank, dialog);
}
