/*
 * Keeps a page's train id and the train found for it in step, whether the change comes from the
 * details or from the page itself.
 */
#include "tutorial/screens/train/TutorialTrainTab.h"

#include "tutorial/mapObjects/TutorialTrain.h"
#include "tutorial/screens/train/TutorialTrainDetails.h"

TutorialTrainTab::TutorialTrainTab(const Ref<Screen>& screenContainer, std::string layoutFile, std::string trainID)
    : TutorialTab(screenContainer, std::move(layoutFile)), mTrainID(std::move(trainID)),
      mTrain(TutorialTrainDetails::trainOf(mTrainID)) {}

void TutorialTrainTab::followTrain(const GameModel& model) {
    if (model.type == TutorialTrainDetails::TRAIN_CHANGE)
        mTrainID = model.object["id"].toString();
    // A train that was not found before is looked up again at each call, even when the id is
    // unchanged.
    if (!mTrain || mTrain->getID() != mTrainID)
        mTrain = TutorialTrainDetails::trainOf(mTrainID);
}

void TutorialTrainTab::showTrain(std::string trainID) {
    mTrainID = std::move(trainID);
    mTrain = TutorialTrainDetails::trainOf(mTrainID);
}

void TutorialTrainTab::dispose() {
    mTrain = nullptr;
    TutorialTab::dispose();
}
