#pragma once

#include "system/basic/RootObject.h"
#include "utils/timer/ArrivalTime.h"

/// What an auction of licences and an owned licence have in common: a good and an end.
class LicenceData : public RootObject {
public:
    // The parameter of both is the record.
    static constexpr const char* EVENT_LICENCE_STARTED = "licenceStarted";
    static constexpr const char* EVENT_LICENCE_FINISHED = "licenceFinished";

    explicit LicenceData(Value data) : mData(std::move(data)) {}

    /// The good.
    int getType() const { return mData["ResourceType"].toInt(); }
    int getRemainingTime() const { return mData ? mTimeSet.secondsUntil(mData["EndTime"].toInt()) : 0; }
    /// The money that the licence adds for each waggon.
    int getBonus() const;

    void dispose() override;

protected:
    /// Has `EVENT_LICENCE_FINISHED` dispatched at the end, unless that is past.
    void awaitEnd();

    Value mData;
    ArrivalTime mTimeSet;
};

/// A licence that the player holds. There can be several for one good, one after the other.
class LicenceDataOwn final : public LicenceData {
public:
    /// How many seconds a licence lasts that is won or bought.
    static int licenceDuration();

    LicenceDataOwn(Value data, int displayTime);

    /// 0 for a free one, which takes no slot.
    int getPrice() const { return mData["PayedPrice"].toInt(); }
    int getIncome() const { return mData["Revenue"].toInt(); }
    /// Seconds until the last of the player's licences for this good ends.
    int getDisplayTime() const { return mTimeSet.secondsUntil(mDisplayTime); }
    /// Moves only the display time.
    void extendEndTime(int duration) { mDisplayTime += duration; }

private:
    double mDisplayTime;
};
