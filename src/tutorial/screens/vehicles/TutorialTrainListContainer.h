#pragma once

#include "screens/vehicles/TrainRowView.h"

class TutorialTrain;

/// A tutorial train's row in the fleet list: its name, condition, last hour's revenue, and a badge for each good of
/// its schedule, or the sleeping sign while it has none. Its centre button finds the train on the map.
class TutorialTrainListContainer final : public TrainRowView {
public:
    /// What a tap on the row reports.
    static constexpr const char* ROW_NAME = TEMPLATE;

    /// The goods of every stop, in the order of the stops: one entry for each good of a stop.
    static std::vector<int> scheduleGoods(const TutorialTrain& train);
    /// The shown fleet's row of the train with that id (`train2`), or none where the fleet does not show it.
    static Ref<TutorialTrainListContainer> shownRowOf(std::string_view trainID);

    TutorialTrainListContainer(const FXScreen& host, Ref<TutorialTrain> train);

    const Ref<TutorialTrain>& getTrain() const { return mTrain; }
    void updateData();

    void dispose() override;

private:
    void showLoads();
    void centerOnTrain();

    Ref<TutorialTrain> mTrain;
};
