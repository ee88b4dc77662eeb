#pragma once

#include "manager/train/GoodAmounts.h"
#include "region/trains/ScheduleRow.h"
#include "system/basic/RootObject.h"

class MapObject;

/// One stop of a tutorial train's schedule, as the schedule dialog makes it: the row of the game's schedules, whose
/// `targetPosition` is the stop's GUID, with the place itself and the dialog's last choice.
struct TutorialStop : ScheduleRow {
    /// The city or factory.
    Ref<MapObject> mapObject;
    /// Units of the last good chosen: positive to load, negative to unload.
    int amount = 0;
    /// The last good chosen.
    int lastID = 0;

    /// The GUID of the place.
    std::string location() const;
};

using TutorialSchedule = std::vector<TutorialStop>;

/// What a tutorial train is, apart from its motion: its name and type, its schedule, its condition, its figures and the
/// goods of the waggons that it draws. The screens and the account read it; the schedule dialog and the service write
/// it.
class TutorialTrainProperties final : public RootObject {
public:
    static constexpr int NO_RESOURCE = -1;

    TutorialTrainProperties(int type, std::string id);

    /// The name of the engine of a type, and of the type as a series.
    static std::string getName(int type);
    static std::string getSeries(int type);

    /// Takes a train record of the game's server, whose keys it shares; the tutorial itself uses the setters.
    void updateProperties(const Value& record);

    const std::string& name() const { return mName; }
    void setName(std::string name) { mName = std::move(name); }
    /// A tutorial train is never numbered among others.
    std::string nameWithPosition() const { return {}; }

    /// At least two stops once planned; empty before.
    const TutorialSchedule& schedule() const { return mSchedule; }
    void setSchedule(TutorialSchedule schedule) { mSchedule = std::move(schedule); }
    /// What the schedule of the last record loads, by good.
    const GoodAmounts& scheduleSum() const { return mScheduleSum; }
    int nextScheduleStep() const { return mNextScheduleStep; }

    /// From 0 to 100; a fraction is cut off.
    int reliability() const { return mReliability; }
    void setReliability(double reliability);

    /// The goods of the waggons drawn behind the engine, from front to back.
    const std::vector<int>& waggons() const { return mWaggons; }
    void setWaggons(std::vector<int> goods) { mWaggons = std::move(goods); }
    int resourceID() const { return mWaggons.empty() ? NO_RESOURCE : mWaggons[0]; }
    int secondResourceID() const { return mWaggons.size() < 2 ? NO_RESOURCE : mWaggons[1]; }

    const std::string& trainID() const { return mID; }
    int type() const { return mType; }
    int mainType() const;
    /// The engine's row of "const_trains", and two of its figures.
    Value constData() const;
    int price() const;
    int speed() const;
    int techID() const { return mTechID; }
    int age() const { return mBoughtTime; }
    int trainSellPrice() const { return mTrainSellPrice; }
    int revenueLastHour() const { return mRevenueLastHour; }
    int revenueToday() const { return mRevenueToday; }
    bool isPassengerTrain() const { return mIsPassengerTrain; }
    bool movedToOrFromMuseum() const { return mMovedToOrFromMuseum; }
    void setMovedToOrFromMuseum(bool moved) { mMovedToOrFromMuseum = moved; }

    void dispose() override;

private:
    int mType;
    std::string mID;
    int mTrainSellPrice = 0;
    int mRevenueLastHour = 0;
    int mRevenueToday = 0;
    int mReliability = 0;
    int mTechID = 0;
    int mBoughtTime = 0;
    int mNextScheduleStep = 0;
    std::string mName;
    TutorialSchedule mSchedule;
    GoodAmounts mScheduleSum;
    bool mIsPassengerTrain = false;
    bool mMovedToOrFromMuseum = false;
    std::vector<int> mWaggons;
};
