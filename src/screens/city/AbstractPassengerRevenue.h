#pragma once

#include "rules/Revenue.h"
#include "screens/base/Screen.h"

/// Lists the parts of a passenger's fare.
class AbstractPassengerRevenue final : public Screen {
public:
    explicit AbstractPassengerRevenue(const PassengerFare& fare);

private:
    void onLoadComplete() override;

    PassengerFare mFare;
};
