#pragma once

#include "screens/train/schedule/AbstractScheduleTab.h"

class FilterScreen;
class TrainDetails;
class TrainScheduleDialog;

/// The schedule page of a train: it shows the loop and what it earns, and leads to editing, copying and parking.
class TabTrainSchedule final : public AbstractScheduleTab {
public:
    /// What the page does once it has loaded.
    enum DeepLink { NO_DEEP_LINK = -1, EDIT_SCHEDULE_DEEP_LINK, COPY_SCHEDULE_DEEP_LINK };

    TabTrainSchedule(const Ref<TrainDetails>& details, std::string trainId, int deepLink = NO_DEEP_LINK);
    ~TabTrainSchedule() override;

    /// For `updateScreen`: the train has a new schedule.
    static GameModel updateNow();

    /// The details screen, and the fleet screen under it.
    void showBackgroundScreens(bool show = true);
    /// Null while the editor is not open.
    Ref<TrainScheduleDialog> trainScheduleDialog() const;

    void updateScreen(const GameModel& model = {}) override;
    void showTab(bool show) override;
    void onButtonClick(FXButton& button) override;
    void dispose() override;

private:
    void onLoadComplete() override;
    std::string noProfitText() const override;
    void followDeepLink();
    void openEditor();
    void copySchedule();
    void showMapOnly();
    void leaveMap();

    void choosePark();
    void onParkChosen(Event& event);
    void confirmPark(const Value& city);
    void park(const std::string& cityID);
    void closeParkOrder();

    Weak<TrainDetails> mTrainDetails;
    Weak<TrainScheduleDialog> mTrainScheduleDialog;
    int mDeepLink;
    Ref<FilterScreen> mFilterScreen;
    /// Over the map, while the screen is put aside.
    Ref<FXElement> mBtBack;
};
