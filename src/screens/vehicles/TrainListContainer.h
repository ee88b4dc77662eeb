#pragma once

#include "screens/vehicles/TrainRowView.h"
#include "screens/vehicles/VehicleListProperties.h"

class CountDown;
class FXProgressBar;
class FXScreen;
class Train;

/// One train's row in a `VehicleList`: picture, name, condition, a figure that depends on the list's mode, and two
/// badges for what the train carries or why it carries nothing. It follows its train by itself.
class TrainListContainer final : public TrainRowView {
public:
    TrainListContainer(const FXScreen& host, const Ref<Train>& train, VehicleListProperties::Mode mode);
    ~TrainListContainer() override;

    const Ref<Train>& getTrain() const { return mTrain; }
    void updateData();

    void update(double delta = 0) override;
    void dispose() override;

private:
    void showValue();
    void showCountDown(double seconds);
    void showBadges();
    void showRunningBadges();
    void showHeldBadges();
    void showGood(BadgeSlot slot, int good, int waggons);
    void setPieRunning(bool isRunning);
    void onTrainCenter();

    Ref<Train> mTrain;
    VehicleListProperties::Mode mMode;
    bool mUpdateIndicatorProgress = false;
    Ref<FXProgressBar> mIndicatorProgress;
    Ref<CountDown> mCountDown;
    Ref<FXElement> mBoostIcon;
    Ref<FXElement> mMechanicIcon;
};
