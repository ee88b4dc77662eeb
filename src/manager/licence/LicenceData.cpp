/*
 * Works out a licence's bonus from the property tables and turns its end time into one delayed
 * event, which an owned licence sets up as soon as it is built.
 */
#include "manager/licence/LicenceData.h"

#include "manager/core/Core.h"
#include "manager/properties/IPropertyManager.h"
#include "rules/Competitions.h"

int LicenceData::getBonus() const {
    const Ref<IPropertyManager> tables = core()->propertyManager();
    // Goods count from 1 and table rows from 0, so good 3 reads row 2.
    return licenceBonus(tables->getProperty("const_resources")[getType() - 1.0]["baseprice"].toDouble(),
                        tables->getConstProperty("licences_bonus_percent").toDouble());
}

void LicenceData::awaitEnd() {
    if (getRemainingTime() > 0)
        delayCall(timerDelayOf(getRemainingTime()), {this, [this] { dispatchEvent(EVENT_LICENCE_FINISHED, this); }});
}

void LicenceData::dispose() {
    // With the record gone, getRemainingTime() gives 0.
    mData = {};
    RootObject::dispose();
}

int LicenceDataOwn::licenceDuration() {
    return core()->propertyManager()->getConstProperty("licence_duration").toInt() * SECONDS_PER_HOUR;
}

LicenceDataOwn::LicenceDataOwn(Value data, int displayTime) : LicenceData(std::move(data)), mDisplayTime(displayTime) {
    awaitEnd();
}
