#pragma once

#include "screens/vehicles/multi/AbstractTrainsMultiMoney.h"

/// Sells the chosen trains, as far as the bank can hold the money. Bonus engines are not for sale.
class TrainsMultiSell final : public AbstractTrainsMultiMoney {
public:
    TrainsMultiSell(const Ref<Screen>& screenContainer, bool showMuseum = false);
    ~TrainsMultiSell() override;

    void onButtonClick(FXButton& button) override;

private:
    void updateVehicleList() override;
    void onUpdateSuccess() override;
    void updatePrice(int money) override;
    void selectAutomatically();
    void askToSell();
    void sell();
    void onSold(const Value& soldIds);
};
