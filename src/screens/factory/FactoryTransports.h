#pragma once

#include "screens/city/CityTransports.h"

/// Ranks who brings a factory one of its inputs, or who takes its product away.
class FactoryTransports final : public CityTransports {
public:
    FactoryTransports(std::string factoryID, int resourceID, const Ref<DeliveryData>& deliveryData, bool incoming)
        : CityTransports(std::move(factoryID), resourceID, false, deliveryData, incoming ? INCOMING : OUTGOING) {}
};
