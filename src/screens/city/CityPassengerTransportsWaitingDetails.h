#pragma once

#include "screens/base/Screen.h"

class City;

/// Lists the steps of a city's waiting time for passengers, and leads to its instant-loading tokens.
class CityPassengerTransportsWaitingDetails final : public Screen {
public:
    /// The city must have its details. `onTokens` gets the token count after a purchase.
    CityPassengerTransportsWaitingDetails(const Ref<City>& city, Callback<int> onTokens);
    ~CityPassengerTransportsWaitingDetails() override;

    void onButtonClick(FXButton& button) override;

private:
    void onLoadComplete() override;
    void onTokensBought(int count);

    Ref<City> mCity;
    Callback<int> mOnTokens;
};
