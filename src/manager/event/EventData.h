#pragma once

#include "system/basic/RootObject.h"

/// A timed world event. It counts itself down through its phases between two polls. Times are seconds.
class EventDataEvent final : public RootObject {
public:
    enum Status { STATUS_RUNNING, STATUS_ANNOUNCEMENT, STATUS_DELAY };

    /// Both are dispatched on the record, and carry it.
    static constexpr const char* EVENT_STARTED = "EVENT_STARTED";
    static constexpr const char* EVENT_FINISHED = "EVENT_FINISHED";

    explicit EventDataEvent(const Value& data);

    Status getStatus() const { return mStatus; }
    bool isRunning() const { return mStatus == STATUS_RUNNING; }
    /// One of `EventType`.
    int getType() const { return mData["Type"].toInt(); }
    /// Until the next phase.
    int getRemainingTime() const { return static_cast<int>(secondsToNextPhase()); }
    /// Seconds from now to the start; negative once it has begun.
    int runningSince() const;
    Value getEffects() const { return mData["Effects"]; }
    int getEffect(int actionType = -1) const;
    /// The empty GUID for none.
    std::string getLocation1() const { return location(0); }
    std::string getLocation2() const { return location(1); }
    bool isAt(std::string_view id) const { return getLocation1() == id || getLocation2() == id; }
    /// As received; the search game's hold records with "Location", "X" and "Y".
    Value getLocations() const { return mData["Locations"]; }
    double getMaxSpeed() const { return mData["MaxSpeed"].toDouble(); }
    int getResource() const { return mData["Resources"][0].toInt(); }
    /// Whether it is announced, and its places are on the player's network.
    bool checkEvent() const;
    std::string getName() const;
    std::string getTooltipText() const;

private:
    void onCreate() override { awaitNextPhase(); }
    void awaitNextPhase();
    void enterNextPhase();
    double secondsToNextPhase() const;
    std::string location(int index) const;
    std::string textSuffix() const;
    ValueList tooltipParams() const;

    Value mData;
    std::int64_t mArrival;
    Status mStatus;
};

/// A bonus that the player has won for a city.
struct EventDataCityData {
    /// One of `CityTenderingTypes`.
    int type = 0;
    std::string cityID;
    double amount = 0;
    /// As received, and as a reading of the clock.
    int endTime = 0;
    std::int64_t endsAtMs = 0;

    int getRemainingTime() const;
};

/// City bonuses of one kind that end at the same moment, which the HUD shows as one. The first answers for all.
class DataEventListTenderingBonus final {
public:
    explicit DataEventListTenderingBonus(const EventDataCityData& first) : mBonuses{first} {}

    void addTenderingData(const EventDataCityData& bonus) { mBonuses.push_back(bonus); }
    const std::vector<EventDataCityData>& getTenderingData() const { return mBonuses; }
    const EventDataCityData& first() const { return mBonuses.front(); }
    int getType() const { return first().type; }
    double getAmount() const { return first().amount; }
    int getEndTime() const { return first().endTime; }
    int getRemainingTime() const { return first().getRemainingTime(); }

private:
    std::vector<EventDataCityData> mBonuses;
};
