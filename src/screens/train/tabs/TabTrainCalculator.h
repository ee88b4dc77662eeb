#pragma once

#include "manager/train/RouteProposal.h"
#include "region/trains/ScheduleRow.h"
#include "screens/base/AbstractTab.h"

class FilterScreen;
class TrainDetails;
class TrainSchedule;
class TrainScheduleRailHighlight;

/// The route calculator: it ranks the routes of one stretch by what they would earn with this train, and makes one of
/// them its schedule.
class TabTrainCalculator final : public AbstractTab {
public:
    TabTrainCalculator(const Ref<TrainDetails>& details, const std::string& trainId);
    ~TabTrainCalculator() override;

    void showTab(bool show) override;
    void updateScreen(const GameModel& model = {}) override;
    void updateByEvent(const Value& data) override;
    void addPreloader() override;
    void removePreloader() override;

    void onButtonClick(FXButton& button) override;
    void dispose() override;

private:
    static constexpr int ALL_GOODS = 0;
    static constexpr int NUM_LINES_START = 5;

    void onLoadComplete() override;
    void revertCurrentSchedule();
    void fillCurrentSchedule();
    void handleBestRoutesSection();

    void getBestRoutesForResource();
    void showRoutes(std::vector<RouteProposal> routes);
    void fillPossibleSchedules();

    void openFilter();
    void onGoodChosen(Event& event);
    void closeFilter();

    void adoptSchedule(const RouteProposal& route);
    void sendRoute(const RouteProposal& route, int waggons);
    void onApplySuccess(int code, const Ref<Train>& train);
    void onTrainupdateDataSuccess();
    void onCallFailed(const DataObject& failure);

    Weak<TrainDetails> mTrainDetails;
    Ref<Train> mTrain;
    Ref<TrainSchedule> mCurrentSchedule;
    Ref<TrainScheduleRailHighlight> mRailhighlights;
    Ref<FilterScreen> mGoodFilter;
    /// Null until the layout has loaded.
    Ref<FXListBox> mLbPossibleSchedules;

    RouteProposal mCurrentRoute;
    std::vector<RouteProposal> mRoutes;
    /// The first proposal that shows, and how many do.
    int mIndex = 0;
    int mNumLines = NUM_LINES_START;
    int mFilterResource = ALL_GOODS;
    /// The train and the schedule that the page was filled for.
    std::string mShownTrainID;
    ScheduleRows mShownLoop;
};
