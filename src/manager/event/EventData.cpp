/*
 * Holds one world event as received and moves it by its own timer through delay, announcement and
 * running to its end. The constructor picks the first phase; after that each delayed call changes
 * the status, sets the next call and tells the listeners. The received data is not changed:
 * remaining times come from it and the time passed since arrival. Names, tooltips and effects are
 * chosen by the event's type and phase.
 */
#include "manager/event/EventData.h"

#include "base/Clock.h"
#include "base/GUIDUtil.h"
#include "enums/vestrel/EventEffects.h"
#include "enums/vestrel/EventType.h"
#include "manager/core/Core.h"
#include "manager/profile/MtxActionManager.h"
#include "manager/properties/IPropertyManager.h"
#include "region/objects/ObjectManager.h"
#include "region/objects/StaticObject.h"
#include "system/lang/Locale.h"
#include "utils/Utils.h"

#include <cmath>

namespace {

/// An event that ends later than this is left to a later poll.
constexpr int LONGEST_PHASE = 864000;
constexpr int SECONDS_PER_HOUR = 3600;

// The values become part of text ids in textSuffix, so their order must stay: ONE_ACTION yields
// "_3".
enum DiscountVariant { NO_ACTIONS, ALL_ACTIONS, SOME_ACTIONS, ONE_ACTION };

DiscountVariant discountVariant(int actions) {
    if (actions <= 1)
        return actions == 1 ? ONE_ACTION : NO_ACTIONS;
    return actions == EventEffects::NUM_MTX_FEATURES ? ALL_ACTIONS : SOME_ACTIONS;
}

} // namespace

EventDataEvent::EventDataEvent(const Value& data) : mData(data), mArrival(nowMs()) {
    // StartTime is the number of seconds until the start. With an ActivationDelay of 3600, a
    // StartTime of 5000 is still in delay, 3600 is announced, and 0 or less is running.
    const int start = data["StartTime"].toInt();
    mStatus = start <= 0                                 ? STATUS_RUNNING
              : start <= data["ActivationDelay"].toInt() ? STATUS_ANNOUNCEMENT
                                                         : STATUS_DELAY;
}

int EventDataEvent::runningSince() const {
    return mData["StartTime"].toInt() - static_cast<int>((nowMs() - mArrival) / 1000);
}

// The status decides which moment counts. With StartTime 5000 and ActivationDelay 3600 the
// announcement is 1400 seconds away; a running event with StartTime -100 and Duration 600 has 500
// left. Fractions are kept for the timer, and the result is negative when the moment has passed.
double EventDataEvent::secondsToNextPhase() const {
    const double start = mData["StartTime"].toInt() - (nowMs() - mArrival) / 1000.0;
    if (mStatus == STATUS_DELAY)
        return start - mData["ActivationDelay"].toInt();
    return isRunning() ? start + mData["Duration"].toInt() : start;
}

void EventDataEvent::awaitNextPhase() {
    // Rounding up keeps the call from coming before the phase ends, and a phase that is overdue is
    // left after one millisecond. The limit also keeps the milliseconds within an int.
    if (const double seconds = secondsToNextPhase(); seconds < LONGEST_PHASE)
        delayCall(static_cast<int>(std::max(1.0, std::ceil(seconds * 1000))), {this, &EventDataEvent::enterNextPhase});
}

// The end is only reported: the status stays running, and the listener has to remove the record.
// EVENT_STARTED is sent for the announcement as well as for the real start.
void EventDataEvent::enterNextPhase() {
    if (isRunning())
        return dispatchEvent(EVENT_FINISHED, this);
    // The status must change before awaitNextPhase, which reads it to find the next moment. The
    // dispatch comes last, so listeners see the new phase.
    mStatus = mStatus == STATUS_DELAY ? STATUS_ANNOUNCEMENT : STATUS_RUNNING;
    awaitNextPhase();
    dispatchEvent(EVENT_STARTED, this);
}

std::string EventDataEvent::location(int index) const {
    const Value id = mData["Locations"][index];
    // An entry that is a record, as in the search game, or an empty text counts as no place.
    return id.isText() && id ? id.toString() : NIL_GUID;
}

// Only the two shop types read actionType, as the key of the effect; the others ignore it.
int EventDataEvent::getEffect(int actionType) const {
    switch (getType()) {
    case EventType::CHEAP_REPAIR:
        return core()->propertyManager()->getConstProperty("event_cheap_repair_effect").toInt();
    case EventType::CHEAP_TRAINS:
        return core()->propertyManager()->getConstProperty("event_cheap_trains_effect").toInt();
    case EventType::MAINTENANCE:
        return getEffects()[EventEffects::MaxSpeed].toInt();
    case EventType::STRIKE:
        return getEffects()[EventEffects::CapacityFactor].toInt();
    case EventType::MTX_SHOP_DISCOUNT:
        return getEffects()[actionType].toInt();
    case EventType::CHEAP_MTX_PAYMENT:
        // The effect is a fraction here, so 0.25 gives 25.
        return static_cast<int>(getEffects()[actionType].toDouble() * 100);
    default:
        return 0;
    }
}

bool EventDataEvent::checkEvent() const {
    for (const std::string& id : {getLocation1(), getLocation2()}) {
        const auto place = core()->objectManager()->getObject(id).as<StaticObject>();
        // A missing place passes, but a place whose object is unknown or unconnected fails the
        // whole event.
        if (id != NIL_GUID && !(place && place->isConnected()))
            return false;
    }
    return mStatus != STATUS_DELAY;
}

// An announced CHEAP_MTX_PAYMENT event with a single action ends in "_3_PRE".
std::string EventDataEvent::textSuffix() const {
    std::string suffix = Utils::ndigits(getType(), 2);
    if (getType() == EventType::CHEAP_MTX_PAYMENT)
        suffix += "_" + std::to_string(discountVariant(getEffects().size()));
    return mStatus == STATUS_ANNOUNCEMENT ? suffix + "_PRE" : suffix;
}

std::string EventDataEvent::getName() const {
    return translate("IDS_EVENT_TYPE_" + textSuffix());
}

std::string EventDataEvent::getTooltipText() const {
    return translate("IDS_TT_EVENT_" + textSuffix(), tooltipParams());
}

// The order of the values must fit the placeholders of the translated text. Lengths are in hours,
// so a Duration of 7200 is shown as 2.
ValueList EventDataEvent::tooltipParams() const {
    const auto objects = core()->objectManager();
    const std::string length = Locale::number(mData["Duration"].toDouble() / SECONDS_PER_HOUR);
    const std::string left = Locale::number(secondsToNextPhase() / SECONDS_PER_HOUR);
    switch (getType()) {
    case EventType::MAINTENANCE:
        return {objects->getObjectName(getLocation1()), objects->getObjectName(getLocation2()),
                Locale::speed(getEffect())};
    case EventType::STRIKE:
    case EventType::OVERTIME:
        return {Locale::resource(getResource())};
    case EventType::STORM:
        return {objects->getObjectName(getLocation1())};
    case EventType::MTX_SHOP_DISCOUNT:
        return {Locale::number(mData["CapacityFactor"].toDouble()), length};
    case EventType::CHEAP_MTX_PAYMENT:
        // With a single effect its key is the action's number, which gives both the name and the
        // amount.
        if (getEffects().size() == 1) {
            const int action = Value(getEffects().members().front().key).toInt();
            return {translate(MtxActionManager::getActionTypeName(action)), Locale::number(getEffect(action)), left};
        }
        return {discountVariant(getEffects().size()) == ALL_ACTIONS ? length : left};
    default:
        return {};
    }
}

// Part seconds are dropped, so with 900 ms left this is already 0.
int EventDataCityData::getRemainingTime() const {
    return static_cast<int>((endsAtMs - nowMs()) / 1000);
}
