#pragma once

#include "screens/vehicles/AbstractFleetTab.h"

class FilterScreen;
class VehicleList;

/// The page of the trains in the museum. A row leads to the train's details, and its switch brings the train back
/// into service; with the Plus account a bar of actions works on a selection of museum trains.
class VehiclesTabMuseum final : public AbstractFleetTab {
public:
    VehiclesTabMuseum(const Ref<Screen>& vehicles, std::string screenFile);
    ~VehiclesTabMuseum() override;

    void updateScreen(const GameModel& model = {}) override;
    void onButtonClick(FXButton& button) override;
    void onListBoxChange(FXListBox& list) override;
    void dispose() override;

private:
    void onLoadComplete() override;
    void updateSortButton();
    void reactivate(const std::string& trainID);
    void openCityPicker();
    void onCityChosen(Event& event);
    void closeCityPicker();
    void moveOut(const std::string& location);
    void onMovedOut();

    Ref<VehicleList> mVehicleList;
    ValueList mCityItems;
    Ref<FilterScreen> mCityPicker;
    std::string mSwitchTrainID;
};
