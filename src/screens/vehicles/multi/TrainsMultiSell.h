#pragma once

#include "screens/vehicles/multi/AbstractTrainsMulti.h"

/// Sells the chosen trains, as far as the bank can hold the money. Bonus engines are not for sale.
class TrainsMultiSell final : public AbstractTrainsMulti {
public:
    TrainsMultiSell(const Ref<Screen>& screenContainer, bool showMuseum = false);
    ~TrainsMultiSell() override;

    void updateScreen() override;
    void updateUI(const GameModel& model) override;
    void onButtonClick(FXButton& button) override;

private:
    void onLoadComplete() override;
    void updateVehicleList() override;
    void onSelectionChanged() override;
    void onUpdateSuccess() override;
    void updatePrice(int money);
    void selectAutomatically();
    void askToSell();
    void sell();
    void onSold(const Value& soldIds);
};
