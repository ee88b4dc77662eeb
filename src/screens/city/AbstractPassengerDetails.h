#pragma once

#include "screens/base/Screen.h"

class PassengerConnectionData;

/// What the screens of a departure and of an arrival share: the other city, the last hour and the revenue.
class AbstractPassengerDetails : public Screen {
public:
    ~AbstractPassengerDetails() override;

    void onButtonClick(FXButton& button) override;

protected:
    /// The connection's city must be on the map.
    AbstractPassengerDetails(const Ref<PassengerConnectionData>& connection, std::string_view layout);

    void onLoadComplete() override;

    Ref<PassengerConnectionData> mConnection;
};

/// A departure, with the passengers that its destination holds.
class PassengerDepartureDetails final : public AbstractPassengerDetails {
public:
    explicit PassengerDepartureDetails(const Ref<PassengerConnectionData>& connection)
        : AbstractPassengerDetails(connection, "PassengerDepartureDetails") {}

private:
    void onLoadComplete() override;
};

/// An arrival, with the waiting time where it starts.
class PassengerArrivalDetails final : public AbstractPassengerDetails {
public:
    explicit PassengerArrivalDetails(const Ref<PassengerConnectionData>& connection)
        : AbstractPassengerDetails(connection, "PassengerArrivalDetails") {}

private:
    void onLoadComplete() override;
};
