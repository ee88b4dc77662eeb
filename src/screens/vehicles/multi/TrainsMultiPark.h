#pragma once

#include "screens/vehicles/multi/AbstractTrainsMulti.h"

class Batcher;

/// Sends the chosen trains to one city of the player's network, where they stop. The trains go one after the other,
/// each once the server has taken the route of the one before.
class TrainsMultiPark final : public AbstractTrainsMulti {
public:
    TrainsMultiPark(const Ref<Screen>& screenContainer, bool showMuseum = false);
    ~TrainsMultiPark() override;

    void onButtonClick(FXButton& button) override;
    void dispose() override;

private:
    void onLoadComplete() override;
    void onSelectionChanged() override;
    void showCity(const Value& item);
    void openCityList();
    void onCityPicked(const Value& item) override;
    void askToPark();
    void park();
    void sendTrain(const Value& item, const Callback<>& next);
    void onParked();

    ValueList mCityItems;
    Value mCity;
    Ref<Batcher> mBatcher;
    int mUnsentTrains = 0;
};
