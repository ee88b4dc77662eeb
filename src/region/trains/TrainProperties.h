#pragma once

#include "region/trains/ScheduleRow.h"
#include "system/basic/RootObject.h"

#include <optional>

class IPropertyManager;

/// What a train's properties take from the world that the train runs in: the game's, or the tutorial's.
class ITrainPropertiesOwner {
public:
    /// Where a train stands among the trains it is numbered with: from 0, -1 when it is not among them.
    struct Number {
        int index = -1;
        int count = 0;
    };

    /// The tables of engines and settings; null once they are gone.
    virtual Ref<IPropertyManager> tables() const = 0;
    /// Among every train, or among those on the same side of the museum's door; none where trains have no numbers.
    virtual std::optional<Number> numberOf(const std::string& trainID, bool sameSideOfMuseum) const = 0;

protected:
    ~ITrainPropertiesOwner() = default;
};

/// What a train record says about a train apart from its movement: name, revenue, condition, age and schedule.
class TrainProperties final : public RootObject {
public:
    static constexpr const char* UPDATE_PROPERTIES = "UPDATE_PROPERTIES";
    static constexpr int NO_RESOURCE = -1;

    /// `type` is a skin id. `owner` outlives the properties.
    TrainProperties(int type, std::string id, bool isPassengerTrain, const ITrainPropertiesOwner& owner);

    /// The name of the engine of a skin, and of the skin itself.
    static std::string getName(int type);
    static std::string getSeries(int type);

    void updateProperties(const Value& record);

    /// The player's name for the train, or else the engine's with the train's number among all: "Swallow (2/5)".
    std::string name() const;
    void setName(std::string name) { mName = std::move(name); }
    std::string nameNoPosition() const;
    /// Always with a number, counted among the trains on the same side of the museum's door; empty where trains have
    /// no numbers.
    std::string nameWithPosition() const;
    /// That number, from 0; -1 where trains have no numbers.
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

    void dispose() override;

private:
    const ITrainPropertiesOwner* mOwner;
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
