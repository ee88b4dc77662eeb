/*
 * Reads one record of the passenger answer from the side of arrivals or of departures and works
 * out the fare there. The bonuses are gathered first and go to passengerFare together with price
 * and load. The two static tests tell callers which sides of a record deserve an object; the
 * constructor does not repeat them.
 */
#include "screens/city/PassengerConnectionData.h"

#include "enums/vestrel/CityTenderingTypes.h"
#include "enums/vestrel/EffectTypes.h"
#include "enums/vestrel/PersonalityTypes.h"
#include "enums/vestrel/ResourceIDs.h"
#include "manager/association/PersonalityManager.h"
#include "manager/core/Core.h"
#include "manager/event/EventManager.h"
#include "manager/licence/LicenceManager.h"
#include "manager/station/BuildingManager.h"
#include "region/objects/City.h"
#include "region/objects/ObjectManager.h"

#include <algorithm>

namespace {

DeliveryBonuses passengerBonuses(std::string_view cityID) {
    DeliveryBonuses bonuses;
    if (const auto licence = core()->licenceManager()->getLicenceForResource(ResourceIDs::PASSENGERS))
        bonuses.licence = licence->getBonus();
    // A negative effect counts as 0, so workers cannot lower the fare.
    bonuses.workerPercent = std::max(0, core()->personalityManager()->getPersonalityEffectByType(
                                            PersonalityTypes::WARES_BONUS, ResourceIDs::PASSENGERS));
    bonuses.buildingPercent = core()->effectManager()->getEffect(EffectTypes::BONUS_MONEY_PERSON);
    const EventDataCityData* won = core()->eventManager()->getTenderingBonusForCity(cityID);
    // No bonus for the city, or one of another type, leaves the factor at its default.
    if (won && won->type == CityTenderingTypes::DELIVERY_MONEY_BONUS)
        bonuses.competitionFactor = won->amount;
    return bonuses;
}

} // namespace

PassengerConnectionData::PassengerConnectionData(const Value& record, Type type)
    : mType(type), mCity(core()->objectManager()->getCity(record["Id"].toString())),
      mStorageAmount(record["Storage"]["Amount"].toInt()), mStorageLimit(record["Storage"]["Limit"].toInt()),
      mTrend(record["Storage"]["Trend"].toDouble()) {
    // Such an object has city, storage and trend, but neither hourly passengers nor a fare of its
    // own.
    if (type == NO_CONNECTION)
        return;
    const bool departs = type == DEPARTURE_TYPE;
    mPassengerLastHour = record[departs ? "PassengerLastHourTo" : "PassengerLastHourFrom"].toDouble();
    // The third argument is true only for departures with a storage exactly at its limit: 80 of 80
    // counts, 79 of 80 does not. The bonuses are those for the partner city of the record.
    mFare = passengerFare(record[departs ? "PriceTo" : "PriceFrom"].toDouble(),
                          record[departs ? "UtilisationTo" : "UtilisationFrom"].toDouble(),
                          departs && mStorageAmount == mStorageLimit, passengerBonuses(record["Id"].toString()));
}

PassengerConnectionData::~PassengerConnectionData() = default;

bool PassengerConnectionData::isConnectionFrom(const Value& record, std::string_view mainCityID) {
    // -1 fails and 0 passes, so a connection that brought nobody in the last hour is still listed.
    return record["PassengerLastHourFrom"].toDouble() > -1 && record["Id"].toString() != mainCityID;
}

bool PassengerConnectionData::isConnectionTo(const Value& record, std::string_view mainCityID) {
    // Stricter than for arrivals: 0 passengers are not enough here.
    return record["PassengerLastHourTo"].toDouble() > 0 && record["Id"].toString() != mainCityID;
}
