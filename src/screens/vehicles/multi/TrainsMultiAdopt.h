#pragma once

#include "region/trains/ScheduleRow.h"
#include "screens/vehicles/multi/AbstractTrainsMulti.h"
#include "screens/vehicles/multi/SelectionRules.h"

class TrainSchedule;

/// Gives the chosen trains the schedule of one train, each with its own waggon count, after buying the waggons that
/// they lack. Without a source train it gives passenger trains a schedule of their own, such as a connection between
/// two cities. The trains are rescheduled one after the other; a refusal ends the run.
class TrainsMultiAdopt final : public AbstractTrainsMulti {
public:
    /// With a source train, `rows` are not used.
    TrainsMultiAdopt(const Ref<Screen>& screenContainer, const Ref<Train>& source, ScheduleRows rows = {});
    ~TrainsMultiAdopt() override;

    void updateUI(const GameModel& model) override;
    void onButtonClick(FXButton& button) override;
    void dispose() override;

private:
    void onLoadComplete() override;
    void updateVehicleList() override;
    void onSelectionChanged() override;
    void updateButtons(int money);
    void updateSourceButtons(int money);
    void adopt();
    void adoptNext();
    void onSuccess(int answer, const Ref<Train>& train);
    void onScheduleAdopted();
    void onRunFailed();

    Ref<Train> mSource;
    std::vector<SelectionRules::Waggons> mWaggonsNeeded;
    /// Fixed when the player confirms; the run has done the first `mAdoptedCount`.
    std::vector<Ref<Train>> mTrainsToAdopt;
    std::int64_t mPrice = 0;
    std::size_t mAdoptedCount = 0;
    ScheduleRows mRows;
    Ref<TrainSchedule> mSchedule;
    bool mIsRunning = false;
};
