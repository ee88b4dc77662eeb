#pragma once

#include "screens/vehicles/multi/AbstractTrainsMulti.h"

class TrainMultiMuseumSwap;

/// Moves the chosen trains into the museum (`DEFAULT`, which lists the trains in service) or out of it
/// (`MUSEUM_LIST`), in one request. When the other side has too few free engine slots, it opens the swap, in which
/// the player picks trains to go the other way.
class TrainsMultiMuseum final : public AbstractTrainsMulti {
public:
    TrainsMultiMuseum(const Ref<Screen>& screenContainer,
                      VehicleListProperties::Mode mode = VehicleListProperties::DEFAULT,
                      std::string preselectedTrain = {});
    ~TrainsMultiMuseum() override;

    void updateScreen() override;
    void onButtonClick(FXButton& button) override;
    void dispose() override;

private:
    bool isReactivation() const { return mode() == VehicleListProperties::MUSEUM_LIST; }
    void onLoadComplete() override;
    void updateVehicleList() override;
    void onSelectionChanged() override;
    void showSlots();
    void confirm();
    void moveTo(const std::string& location);
    void onCityPicked(const Value& item) override { moveTo(item["ID"].toString()); }
    void onMoved();
    void openSwap(const std::string& location);
    void onSwapDisposed();

    std::string mPreselectedTrain;
    ValueList mCityItems;
    Ref<TrainMultiMuseumSwap> mSwap;
};
