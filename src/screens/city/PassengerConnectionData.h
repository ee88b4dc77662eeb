#pragma once

#include "base/Object.h"
#include "base/Ref.h"
#include "base/Value.h"
#include "rules/Revenue.h"

class City;

/// One direction of a passenger connection between the city on screen (the main city) and another. Its fare includes
/// the bonuses that the player had when it was made.
class PassengerConnectionData final : public Object {
public:
    enum Type { NO_CONNECTION, DEPARTURE_TYPE, ARRIVAL_TYPE };

    /// `record` is one of the "Connections" of `Location.getPassengerScreen`.
    PassengerConnectionData(const Value& record, Type type);
    ~PassengerConnectionData() override;

    /// Whether the record has an arrival side. That holds even when nobody has arrived lately.
    static bool isConnectionFrom(const Value& record, std::string_view mainCityID);
    /// Whether passengers have left for the record's city within the last hour.
    static bool isConnectionTo(const Value& record, std::string_view mainCityID);

    Type connectiontype() const { return mType; }
    /// The other city; null when the map does not have it.
    const Ref<City>& city() const { return mCity; }
    const PassengerFare& priceAll() const { return mFare; }
    int revenue() const { return mFare.total(); }
    double passengerLastHour() const { return mPassengerLastHour; }

    // The passengers who wait in the other city.
    int storageAmount() const { return mStorageAmount; }
    int storageLimit() const { return mStorageLimit; }
    double trend() const { return mTrend; }

private:
    Type mType;
    Ref<City> mCity;
    int mStorageAmount;
    int mStorageLimit;
    double mTrend;
    double mPassengerLastHour = 0;
    PassengerFare mFare;
};
