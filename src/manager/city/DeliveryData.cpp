/*
 * Turns a storage row into stock, priority and a price with its parts. Each update collects the
 * current bonuses from the chain, licence, workers and city event and computes the price anew, so
 * a bonus that changes later shows only after the next update. A change of priority can also
 * trigger a notification.
 */
#include "manager/city/DeliveryData.h"

#include "base/Numbers.h"
#include "enums/vestrel/CityTenderingTypes.h"
#include "enums/vestrel/PersonalityTypes.h"
#include "enums/vestrel/ResourceIDs.h"
#include "manager/association/PersonalityManager.h"
#include "manager/city/ChainingData.h"
#include "manager/core/Core.h"
#include "manager/event/EventManager.h"
#include "manager/interfaces/INotifier.h"
#include "manager/interfaces/SMSData.h"
#include "manager/licence/LicenceManager.h"
#include "region/objects/City.h"
#include "region/objects/ObjectManager.h"
#include "region/tracks/TrackManager.h"
#include "system/lang/Locale.h"

DeliveryData::DeliveryData(const Value& data, const Ref<ChainingData>& chainingData, const std::string& cityID) {
    update(data, chainingData, cityID);
}

// The good and the city must be set before the price, because bonuses() looks up both members.
void DeliveryData::update(const Value& data, const Ref<ChainingData>& chainingData, const std::string& cityID) {
    mResourceID = data["ResourceId"].toInt();
    if (!cityID.empty())
        mCityID = cityID;
    // A row without a price has NaN as its base, which makes the full price 0.
    mPriceData = goodsPrice(data["Price"].toNumber(), bonuses(chainingData));
    mAmount = data["Amount"].toInt();
    mLimit = data["Limit"].toInt();
    mTrend = data["Trend"].toDouble();
    updatePriority(data["priority"].toInt());
    // Once set, the flag stays: a later row with 0 does not clear it.
    if (data["DeliveredByPlayer"].toDouble() != 0)
        mDeliveredByPlayer = true;
}

// A manager or bonus that is absent leaves its part at the default.
DeliveryBonuses DeliveryData::bonuses(const Ref<ChainingData>& chainingData) const {
    DeliveryBonuses bonuses;
    if (chainingData)
        bonuses.chaining = chainingData->getPriceBonus(mResourceID);
    const auto licences = core()->licenceManager();
    if (const auto licence = licences ? licences->getLicenceForResource(mResourceID) : nullptr)
        bonuses.licence = licence->getBonus();
    if (const auto workers = core()->personalityManager()) {
        const int percent = workers->getPersonalityEffectByType(PersonalityTypes::WARES_BONUS, mResourceID);
        // NO_EFFECT is -1 and would otherwise enter the price as a percentage.
        if (percent != PersonalityManager::NO_EFFECT)
            bonuses.workerPercent = percent;
    }
    const auto events = core()->eventManager();
    const EventDataCityData* bonus = events ? events->getTenderingBonusForCity(mCityID) : nullptr;
    if (bonus && bonus->type == CityTenderingTypes::DELIVERY_MONEY_BONUS)
        bonuses.competitionFactor = bonus->amount;
    return bonuses;
}

void DeliveryData::updatePriority(int priority) {
    // Only a step from open to finished is reported. From 1 to 3 it may notify; from 3 to 4 it
    // does not, nor does a first row that is already finished, because the priority was still
    // unset.
    const bool wasOpen = mPriority != PRIORITY_UNSET && !isFinished();
    mPriority = priority;
    if (!wasOpen || !isFinished() || mCityID.empty())
        return;
    const auto city = core()->objectManager()->getCity(mCityID);
    // The message is limited to a metropolis that the player's tracks reach.
    if (city && city->isMetropolis() && core()->trackManager()->isConnected(mCityID) && core()->notifier())
        core()->notifier()->addSMS(SMSData::NOTIFICATION_ENDGAME_WARE,
                                   {Locale::resource(mResourceID), city->getName(), mCityID});
}

// Passengers count whatever their priority is.
bool DeliveryData::inProgess() const {
    return mPriority == PRIORITY_REQUIRED || mResourceID == ResourceIDs::PASSENGERS;
}

int DeliveryData::trend() const {
    return toInt32(mTrend);
}

int DeliveryData::price() const {
    return mPriceData.total();
}

// Parts are cut one by one, so those shown can add up to less than the price: 10.6 and 5.6 read as
// 10 and 5, though together they make 16.2.
int DeliveryData::priceBase() const {
    return toInt32(mPriceData.base);
}

int DeliveryData::priceChaining() const {
    return toInt32(mPriceData.chaining);
}

int DeliveryData::priceLicence() const {
    return toInt32(mPriceData.licence);
}

int DeliveryData::pricePersonality() const {
    return toInt32(mPriceData.personality);
}

int DeliveryData::priceCityTendering() const {
    return toInt32(mPriceData.cityTendering);
}
