#pragma once

#include "screens/vehicles/multi/AbstractTrainsMultiMoney.h"

/// Services the chosen trains for money, worst condition first. Trains in perfect condition can't be chosen.
class TrainsMultiMaintenance final : public AbstractTrainsMultiMoney {
public:
    TrainsMultiMaintenance(const Ref<Screen>& screenContainer, bool showMuseum = false);
    ~TrainsMultiMaintenance() override;

    void onButtonClick(FXButton& button) override;

private:
    /// The sort item of condition, ascending.
    static constexpr int WORST_FIRST = 2;

    void onLoadComplete() override;
    void updatePrice(int money) override;
    void selectAutomatically();
    void service();
    void onServiced(const DataObject& answer);
};
