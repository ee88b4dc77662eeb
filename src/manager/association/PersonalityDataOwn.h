#pragma once

#include "manager/association/PersonalityData.h"
#include "utils/timer/ArrivalTime.h"

/// A worker whom the player's association employs.
class PersonalityDataOwn final : public PersonalityData {
public:
    /// The parameter is a record with the "personalityID".
    static constexpr const char* EVENT_PERSONALITY_TIMED_OUT = "personalityTimedOut";

    /// `contract` is its whole length in seconds.
    PersonalityDataOwn(const Value& entry, int contract)
        : PersonalityData(entry["personality_id"].toInt()), mEndTime(entry["dateOfHire"].toDouble() + contract) {
        delayCall(timerDelayOf(mEndTime), {this, &PersonalityDataOwn::onTimedOut});
    }

    int getRemainingTime() const { return mArrival.secondsUntil(mEndTime); }

private:
    void onTimedOut() {
        dispatchEvent(EVENT_PERSONALITY_TIMED_OUT, Value::record({{"personalityID", getPersonalityID()}}));
    }

    double mEndTime;
    ArrivalTime mArrival;
};
