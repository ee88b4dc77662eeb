#pragma once

#include "screens/base/AbstractTab.h"

#include <map>

class FXScheduleLayer;
class Train;
class TrainSchedule;
class TrainScheduleListContainer;
class TrainScheduleRailHighlight;

/// What the two views of a train's schedule share: the model, its stops as a list, its rails tinted on the map, and the
/// estimate of a round trip.
class AbstractScheduleTab : public AbstractTab {
public:
    ~AbstractScheduleTab() override;

    /// Rebuilds list and highlights from the model.
    void updateScreen(const GameModel& model = {}) override;
    /// Switches to the parameter's "train".
    void updateByEvent(const Value& data) override;
    const Ref<TrainScheduleRailHighlight>& railHighlights() const { return mRailHighlight; }

    void onButtonClick(FXButton& button) override;
    void dispose() override;

protected:
    AbstractScheduleTab(const Ref<Screen>& screenContainer, std::string screenFile, std::string marker,
                        std::string trainId);

    void onLoadComplete() override;
    /// Runs after every rebuild. The base shows the estimate.
    virtual void updateSchedule();
    /// Fills the list's head, or stands in for the stops of an empty schedule.
    virtual void addListLead();
    virtual bool isEditor() const { return false; }
    virtual std::string noProfitText() const = 0;

    static Ref<FXScheduleLayer> scheduleLayer();
    /// The map's markers for buying tracks, and its flags of waiting trains.
    static void showMapMarkers(bool tracks, bool waitingTrains);

    /// Makes a new model of the loop that the train runs.
    void loadSchedule();
    std::vector<Ref<TrainScheduleListContainer>> stopRows() const;
    /// Null when the list does not end with a stop.
    Ref<TrainScheduleListContainer> lastStopRow() const;

    std::string mTrainID;
    Ref<Train> mTrain;
    Ref<TrainSchedule> mSchedule;
    /// Null until the layout has loaded.
    Ref<FXListBox> mLb;
    Ref<TrainScheduleRailHighlight> mRailHighlight;

private:
    void addStopRows();
    void watchStops();
    void onStopUpdated();
    void updateText();
    /// From where passengers board to where they next alight.
    std::vector<std::pair<std::string, std::string>> passengerLegs() const;
    void requestFares();
    /// For one round trip, by the fares that have arrived.
    double calcPassengerProfit();

    /// What a waggon of passengers pays, by destination and origin.
    std::map<std::string, std::map<std::string, double>> mFares;
    std::vector<Ref<EventDispatcher>> mWatchedPlaces;
};
