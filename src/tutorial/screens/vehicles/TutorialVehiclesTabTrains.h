#pragma once

#include "tutorial/screens/TutorialScreen.h"

class FXListBox;
class TutorialBuyTrain;
class TutorialVehiclesList;

/// The tutorial's page of trains: a row for each train and each free slot, and the engine's purchase. A train's row
/// opens its details; a free slot, like the buy button, opens the showroom.
class TutorialVehiclesTabTrains final : public TutorialTab {
public:
    explicit TutorialVehiclesTabTrains(const Ref<Screen>& vehicles);

    /// The buy button's state and the list, again.
    void updateVehicleList();

    void onButtonClick(FXButton& button) override;
    void onListBoxChange(FXListBox& list) override;
    void dispose() override;

private:
    void onLoadComplete() override;
    void updateBuyButton();
    void openBuyTrain();
    void onBuyTrainClosed();

    Ref<FXListBox> mLb;
    Ref<TutorialVehiclesList> mVehicleList;
    Ref<TutorialBuyTrain> mBuyTrain;
};
