#pragma once

#include "region/trains/ScheduleRow.h"
#include "system/basic/RootObject.h"

/// What the server's record says about a train apart from its movement: name, revenue, condition, age and schedule.
class TrainProperties final : public RootObject {
public:
    static constexpr const char* UPDATE_PROPERTIES = "UPDATE_PROPERTIES";
    static constexpr int NO_RESOURCE = -1;

    /// `type` is a skin id.
    TrainProperties(int type, std::string id, bool isPassengerTrain);

    /// The name of the engine of a skin, and of the skin itself.
    static std::string getName(int type);
    static std::string getSeries(int type);

    void updateProperties(const Value& record);

    /// The player's name for the train, or else the engine's with the train's number among all: "Swallow (2/5)".
    std::string name() const;
    void setName(std::string name) { mName = std::move(name); }
    std::string nameNoPosition() const;
    /// Always with a number, counted among the trains on the same side of the museum's door.
    std::string nameWithPosition() const;
    /// That number, from 0.
    int position() const;

    const std::string& trainID() const { return mID; }
    /// The record's skin id.
    int techID() const { return mTechId; }
    int mainType() const;
    bool isPassengerTrain() const { return mIsPassengerTrain; }
    /// The engine's row of "const_trains", and two of its figures.
    Value constData() const;
    int price() const;
    int speed() const;
    int trainSellPrice() const { return mTrainSellPrice; }

    int revenueLastHour() const { return mRevenueLastHour; }
    int revenueToday() const { return mRevenueToday; }
    /// The condition, from 0 to 100.
    int reliability() const { return mReliability; }
    void setReliability(int reliability) { mReliability = reliability; }
    /// When the train was bought, in seconds relative to the record: negative.
    int age() const { return mBoughtTime; }
    /// While set, the next record leaves mechanic and boost alone.
    bool movedToOrFromMuseum() const { return mMovedToOrFromMuseum; }
    void setMovedToOrFromMuseum(bool moved) { mMovedToOrFromMuseum = moved; }

    /// The rows of the loop; empty for a train without a schedule, or on a one-way trip.
    const ScheduleRows& schedule() const { return mSchedule; }
    void setSchedule(ScheduleRows rows) { mSchedule = std::move(rows); }
    /// What the whole schedule loads, at stops that do not also unload the good. Passengers always count.
    const GoodAmounts& scheduleSum() const { return mScheduleSumLoad; }
    int nextScheduleStep() const { return mNextScheduleStep; }

    /// The good of each waggon drawn behind the engine, from front to back.
    const std::vector<int>& waggons() const { return mWaggons; }
    void setWaggons(std::vector<int> goods) { mWaggons = std::move(goods); }
    int resourceID() const { return mWaggons.empty() ? NO_RESOURCE : mWaggons[0]; }
    int secondResourceID() const { return mWaggons.size() < 2 ? NO_RESOURCE : mWaggons[1]; }

private:
    int mType;
    std::string mID;
    bool mIsPassengerTrain;
    int mTrainSellPrice = 0;
    int mRevenueLastHour = 0;
    int mRevenueToday = 0;
    int mReliability = 0;
    int mTechId = 0;
    int mBoughtTime = 0;
    int mNextScheduleStep = 0;
    bool mMovedToOrFromMuseum = false;
    std::string mName;
    ScheduleRows mSchedule;
    GoodAmounts mScheduleSumLoad;
    std::vector<int> mWaggons;
};
