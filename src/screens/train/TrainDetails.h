#pragma once

#include "screens/base/IMoneyDataScreen.h"
#include "screens/base/Screen.h"

class AbstractTab;
class TabGroup;
class TabTrainSchedule;
class Train;

/// The screen of one of the player's trains: the frame around its four pages, and the hub through which they agree on
/// the train that is shown.
class TrainDetails final : public Screen, public IMoneyDataScreen {
public:
    /// A page shows a train: {name, train}. Every page gets the parameter through `updateByEvent`.
    static constexpr const char* TRAIN_CHANGE = "TRAIN_CHANGE";
    /// The upgrades page has listed its upgrades: {train}.
    static constexpr const char* TRAIN_UPGRADE = "TRAIN_UPGRADE";
    /// The step buttons. The details page, which keeps the list of trains, answers them.
    static constexpr const char* BTN_NEXT_TRAIN = "nextTrain";
    static constexpr const char* BTN_PREVIOUS_TRAIN = "previousTrain";

    enum State { STATE_TRAIN_DETAILS, STATE_TRAIN_SCHEDULE, STATE_TRAIN_CALCULATOR, STATE_TRAIN_UPGRADES };

    /// `vehicles` is the fleet screen that opens this one. The deep link is one of `TabTrainSchedule`'s.
    TrainDetails(int initialState, std::string trainID, const Ref<Screen>& vehicles = {}, bool museumOnly = false,
                 int scheduleDeepLink = -1);
    ~TrainDetails() override;

    /// Dispatches `TRAIN_CHANGE` on a page's container.
    static void announceTrain(Screen& container, const Ref<Train>& train);
    /// Tells a player without the plus account what it is good for, and leads to the shop.
    static void offerPlusAccount();

    const std::string& trainID() const { return mTrainID; }
    Ref<Screen> vehicles() const { return mVehicles.lock(); }
    /// Null until the layout has loaded.
    Ref<TabTrainSchedule> getScheduleTab() const;

    void updateScheduleIndicator();
    void updateUpgradesIndicator();
    /// Schedule and calculator are closed to a train in the museum.
    void updateButtons();

    void updateUI(const GameModel& model) override;
    void onButtonClick(FXButton& button) override;
    void dispose() override;

private:
    void onLoadComplete() override;
    void refresh() override;
    Ref<AbstractTab> createTab(int state);
    void pressTabButton();
    void selectTab(int state);
    void onTrainChange(Event& event);
    void onTrainUpgrade(Event& event);
    void followTrain(const Value& announcement);
    void showIndicator(int state, int count);
    /// Null once it has been sold.
    Ref<Train> train() const;

    int mTabState;
    std::string mTrainID;
    Weak<Screen> mVehicles;
    bool mMuseumOnly;
    int mScheduleDeepLink;
    Ref<TabGroup> mTabGroup;
    /// The tabs' buttons, in the order of their states: the indicators and the museum's locks are set on them again
    /// with each train, and a search for one walks most of the screen.
    std::vector<Ref<FXButton>> mTabButtons;
};
