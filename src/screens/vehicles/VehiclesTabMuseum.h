#pragma once

#include "screens/base/AbstractTab.h"

class VehicleList;

/// The page of the trains in the museum. A row leads to the train's details, where it can be reactivated.
class VehiclesTabMuseum final : public AbstractTab {
public:
    VehiclesTabMuseum(const Ref<Screen>& vehicles, std::string screenFile);
    ~VehiclesTabMuseum() override;

    void showTab(bool show) override;
    void updateScreen(const GameModel& model = {}) override;
    void onButtonClick(FXButton& button) override;
    void onListBoxChange(FXListBox& list) override;
    void dispose() override;

private:
    void onLoadComplete() override;
    void updateSortButton();

    Ref<VehicleList> mVehicleList;
};
