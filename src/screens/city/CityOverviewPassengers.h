#pragma once

#include "screens/city/AbstractCityOverview.h"

class PassengerConnectionData;
class ScreenLoader;

/// The passengers tab of a city: demand, load, waiting time, and what each connection earns.
class CityOverviewPassengers final : public AbstractCityOverview {
public:
    explicit CityOverviewPassengers(const Ref<City>& city);
    ~CityOverviewPassengers() override;

    void onButtonClick(FXButton& button) override;
    void onListBoxChange(FXListBox& list) override;
    void dispose() override;

private:
    void onLoadComplete() override;
    void requestConnections();
    void onAnswer(const DataObject& answer);
    void addConnection(const Ref<PassengerConnectionData>& connection);
    void addHints();
    void showTokens(int count);

    Ref<ScreenLoader> mScreenLoader;
};
