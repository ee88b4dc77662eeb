#pragma once

#include "system/basic/RootObject.h"
#include "utils/timer/ArrivalTime.h"

/// A competition. Its status only moves forward, by its own timers; newer answers move only the countdowns.
class TenderingData : public RootObject {
public:
    enum Status { STATUS_INACTIVE, STATUS_ANNOUNCEMENT, STATUS_ACTIVE, STATUS_FINISHED };

    /// Seconds before the start.
    static constexpr int TIME_ANNOUNCMENT = 3600;

    // The parameter of these is the record.
    static constexpr const char* EVENT_ANNOUNCEMENT_START = "eventTenderingAnnouncementStart";
    static constexpr const char* EVENT_START = "eventTenderingStart";
    static constexpr const char* EVENT_FINISH = "eventTenderingFinish";
    /// A newer answer was taken.
    static constexpr const char* EVENT_UPDATE = "eventUpdate";

    explicit TenderingData(const Value& data);

    virtual void update(const Value& data);

    std::string getID() const { return mData["Id"].toString(); }
    Status getStatus() const { return mStatus; }
    /// As of the last answer; a sort key.
    int getStartTime() const { return mData["StartTime"].toInt(); }
    int getDuration() const { return mData["Duration"].toInt(); }
    int getRemainingTime() const { return mTimeSet.secondsUntil(1.0 * getStartTime() + getDuration()); }
    int getRemainingTimeTillStart() const { return mTimeSet.secondsUntil(getStartTime()); }
    /// Whether the player still has something to do for it in that city.
    virtual bool isOpenInCity(const std::string& cityID) const = 0;

protected:
    void onCreate() override;
    /// Runs when the competition starts, or when the record is made while it runs.
    virtual void onActive() = 0;
    /// Whether unloading that good there can have changed the standings.
    virtual bool counts(const std::string& cityID, int good) const = 0;
    /// Asks the manager for the standings.
    virtual void doDeliverCall() = 0;
    void listenToDeliveries(const std::string& cityID);

    Value mData;

private:
    static constexpr int DELIVERY_REFRESH_DELAY = 500;

    void armStatusTimer(double secondsToStart);
    void advanceStatus();
    void onDelivery(Event& event);

    ArrivalTime mTimeSet;
    Status mStatus = STATUS_INACTIVE;
    bool mIsRefreshPending = false;
};
