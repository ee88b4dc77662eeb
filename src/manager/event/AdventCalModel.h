#pragma once

#include "base/Value.h"
#include "manager/objectPool/AbstractModel.h"

#include <string>
#include <vector>

/// A door of the advent calendar as the data file describes it.
struct AdventCalDay {
    /// 0 for the first door.
    int day = 0;
    /// A kind of `AdventCalPrizeData`, or empty.
    std::string rewardName;
    bool opened = false;
};

/// The day records of the calendar's data file, in day order: door k holds the prize of key k. Keys that are not a
/// door number are left out.
std::vector<AdventCalDay> adventCalendarDays(const Value& file);
/// Marks the doors that the server names; a number that is no door marks nothing.
void markOpenedDoors(std::vector<AdventCalDay>& days, const Value& openDoors);

/// One door of the advent calendar. Times are seconds after the start of the event.
class AdventCalObjectModel final : public AbstractModel {
public:
    static constexpr int DURATION = 86400;

    explicit AdventCalObjectModel(const AdventCalDay& record)
        : rewardName(record.rewardName), day(record.day), opened(record.opened) {}

    int startTime() const { return DURATION * day; }
    int endTime() const { return DURATION * (day + 1); }

    const std::string rewardName;
    /// 0 to 23; the door's number is one more.
    const int day;
    bool opened;
};

/// The doors, and today's, which follows from the event's start and the clock alone.
class AdventCalModel final : public AbstractModel {
public:
    static constexpr int LAST_DAY = 23;

    /// `start` is the event's start relative to now, in seconds: negative once it has begun.
    AdventCalModel(const std::vector<AdventCalDay>& days, int start);

    const std::vector<Ref<AdventCalObjectModel>>& allDays() const { return mDays; }
    /// Null for an index that has no door.
    Ref<AdventCalObjectModel> getDay(int index) const;
    /// The seconds since the event began.
    int runningSince() const;
    /// The door whose day is running; null before the first, after the last, and in the very second of a change.
    Ref<AdventCalObjectModel> activeDay() const;

    void dispose() override;

private:
    std::vector<Ref<AdventCalObjectModel>> mDays;
    int mStart;
    /// Of the local clock, in whole seconds.
    std::int64_t mTimeSet;
};
