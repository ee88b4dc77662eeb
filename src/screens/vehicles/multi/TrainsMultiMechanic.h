#pragma once

#include "screens/vehicles/multi/AbstractTrainsMultiGold.h"

/// Hires a mechanic for each chosen train, who keeps it from wearing for a while.
class TrainsMultiMechanic final : public AbstractTrainsMultiGold {
public:
    TrainsMultiMechanic(const Ref<Screen>& screenContainer, bool showMuseum = false);
    ~TrainsMultiMechanic() override;

private:
    int coupons() const override;
    void onBought(const DataObject& answer, int gold, int count) override;
};
