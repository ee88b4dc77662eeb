#pragma once

#include "base/GUIDUtil.h"
#include "base/Numbers.h"
#include "base/Value.h"
#include "system/basic/RootObject.h"

/// The leg that a train is on, as the server last told it. Times are seconds, and NaN until a record brings them.
/// Locations are GUIDs: the two stops are empty before the first record, the others the nil GUID for "none".
class TrainNavigation final : public RootObject {
public:
    /// Takes the fields that the record has.
    void updateNavigation(const Value& record);

    /// Relative to the record, until the train starts a leg and makes it a reading of the clock.
    double arrivalTime() const { return mArrivalTime; }
    void setArrivalTime(double seconds) { mArrivalTime = seconds; }
    /// Until the train leaves; negative once it has left.
    double startTime() const { return mStartTime; }
    double waitTime() const { return mStartTime < 0 ? 0 : mStartTime; }
    double accelerationTime() const { return mAccelerationTime; }
    /// The duration of the leg.
    double overallTime() const { return mOverallTime; }
    void setOverallTime(double seconds) { mOverallTime = seconds; }
    double speedMPS() const { return mSpeedMPS; }
    double speedKMH() const;

    /// The way covered that long into the leg, in a unit of which only ratios matter.
    double calcWay(double seconds, double acceleration) const;
    /// The share of the leg that is done by then, from 0 to 1. A train without speed stays at the start.
    double progressAfter(double seconds, double acceleration) const;

    const std::string& lastStop() const { return mLastStop; }
    void setLastStop(std::string id) { mLastStop = std::move(id); }
    const std::string& nextStop() const { return mNextStop; }
    /// The schedule row that the train works towards.
    int next() const { return mNext; }
    /// Where the train is travelling to, while it is.
    const std::string& nextLocation() const { return mNextLocationID; }
    void setNextLocation(std::string id) { mNextLocationID = std::move(id); }
    /// The far end of the connection on which the train is drawn.
    const std::string& nextVisibleLocation() const { return mNextVisibleLocationID; }
    void setNextVisibleLocation(std::string id) { mNextVisibleLocationID = std::move(id); }
    /// Where it next loads or unloads, for owners that keep track of that.
    const std::string& nextActionLocation() const { return mNextActionLocationID; }

    // Of the last record that found the train on its schedule.
    const std::string& previousCurrentLocation() const { return mPreviousCurrentLocation; }
    void setPreviousCurrentLocation(std::string id) { mPreviousCurrentLocation = std::move(id); }
    const std::string& previousLastStop() const { return mPreviousLastStop; }
    void setPreviousLastStop(std::string id) { mPreviousLastStop = std::move(id); }
    int previousNext() const { return mPreviousNext; }
    void setPreviousNext(int row) { mPreviousNext = row; }

private:
    double mArrivalTime = NOT_A_NUMBER;
    double mStartTime = NOT_A_NUMBER;
    double mAccelerationTime = NOT_A_NUMBER;
    double mSpeedMPS = 0;
    double mOverallTime = 0;
    std::string mLastStop;
    std::string mNextStop;
    std::string mNextLocationID = NIL_GUID;
    std::string mNextVisibleLocationID = NIL_GUID;
    std::string mNextActionLocationID = NIL_GUID;
    std::string mPreviousCurrentLocation = NIL_GUID;
    std::string mPreviousLastStop = NIL_GUID;
    int mPreviousNext = 0;
    int mNext = 0;
};
