#pragma once

#include "screens/base/Screen.h"

class DeliveryData;

/// Explains the price of a good and, in a city, what its next supplier would earn.
class CityTransportsTabRevenue final : public Screen {
public:
    explicit CityTransportsTabRevenue(const Ref<DeliveryData>& deliveryData);
    ~CityTransportsTabRevenue() override;

private:
    void onLoadComplete() override;
    bool coversMap() const override { return false; }
    void showSuppliers(const DataObject& answer);

    Ref<DeliveryData> mDeliveryData;
};
