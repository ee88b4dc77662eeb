/*
 * Fills in the hooks that the gold purchase base leaves open: the coupon count, the dialog's data
 * and what follows a purchase.
 */
#pragma once

#include "screens/vehicles/multi/AbstractTrainsMultiGold.h"

/// Buys each chosen train a speed boost.
class TrainsMultiBoost final : public AbstractTrainsMultiGold {
public:
    TrainsMultiBoost(const Ref<Screen>& screenContainer, bool showMuseum = false);
    ~TrainsMultiBoost() override;

private:
    int coupons() const override;
    void describe(MTXData& data) const override;
    void onBought(const DataObject& answer, int gold, int count) override;
};
