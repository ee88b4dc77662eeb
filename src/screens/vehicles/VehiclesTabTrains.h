#pragma once

#include "screens/vehicles/AbstractFleetTab.h"

class TrainBuy;
class VehicleList;

/// The page of the active trains. It leads to a train's details and to the showroom, and has the whole fleet serviced
/// for gold. The Plus account adds a bar of actions on a selection of trains. While another player is watched, it only
/// lists that player's trains.
class VehiclesTabTrains final : public AbstractFleetTab {
public:
    VehiclesTabTrains(const Ref<Screen>& vehicles, std::string screenFile);
    ~VehiclesTabTrains() override;

    void updateScreen(const GameModel& model = {}) override;
    void onButtonClick(FXButton& button) override;
    void onListBoxChange(FXListBox& list) override;
    void dispose() override;

private:
    void onLoadComplete() override;
    void updateServiceButton();
    void askToServiceAll();
    void onRepairCosts(const DataObject& answer);
    void serviceAll(int gold);
    void onAllServiced(const Value& result, int gold);
    void openTrainBuy();
    void onTrainBuyLoaded();
    void onTrainBuyDisposed();

    Ref<VehicleList> mVehicleList;
    Ref<TrainBuy> mBuyTrain;
};
