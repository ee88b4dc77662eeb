#pragma once

#include "screens/base/Screen.h"

class City;
class PassengerConnectionData;

/// What the screens of a departure and of an arrival share: the other city, the last hour and the revenue.
class AbstractPassengerDetails : public Screen {
public:
    ~AbstractPassengerDetails() override;

    void onButtonClick(FXButton& button) override;

protected:
    /// A connection to a city that is not on the map shows "-" for it.
    AbstractPassengerDetails(const Ref<PassengerConnectionData>& connection, const Ref<City>& mainCity,
                             std::string_view layout);

    void onLoadComplete() override;
    /// Offers passenger trains a schedule between the two cities.
    void adoptConnection();

    Ref<PassengerConnectionData> mConnection;
    Ref<City> mMainCity;
};

/// A departure, with the passengers that its destination holds.
class PassengerDepartureDetails final : public AbstractPassengerDetails {
public:
    PassengerDepartureDetails(const Ref<PassengerConnectionData>& connection, const Ref<City>& mainCity)
        : AbstractPassengerDetails(connection, mainCity, "PassengerDepartureDetails") {}

private:
    void onLoadComplete() override;
};

/// An arrival, with the waiting time where it starts.
class PassengerArrivalDetails final : public AbstractPassengerDetails {
public:
    PassengerArrivalDetails(const Ref<PassengerConnectionData>& connection, const Ref<City>& mainCity)
        : AbstractPassengerDetails(connection, mainCity, "PassengerArrivalDetails") {}

private:
    void onLoadComplete() override;
};
