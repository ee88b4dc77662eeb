#pragma once

#include "region/trains/ScheduleRow.h"

/// The goods of one stop, in waggons. A signed amount loads when it is positive and unloads when it is negative.
/// Loading and unloading of a good cancel out; passengers alone can do both at one stop.
class ScheduleResourceData {
public:
    using Resources = std::map<int, ScheduleRow::Transfer>;

    explicit ScheduleResourceData(const Resources& resources = {}) { joinObject(resources); }

    void addResource(int good, int amount);
    /// With `loadAndUnload`, that many alight and as many board.
    void addPassengers(int amount, bool loadAndUnload = false);
    void setResource(int good, int amount);
    int getResource(int good) const;
    void joinObject(const Resources& resources);
    void join(const ScheduleResourceData& other) { joinObject(other.mResources); }
    void clear() { mResources.clear(); }

    int getCurrentOverallLoad() const;
    /// 0 or negative.
    int getCurrentOverallUnload() const;
    GoodAmounts getUnloadedRessources() const;
    const Resources& getResources() const { return mResources; }
    /// Zeros for a good that is not listed.
    ScheduleRow::Transfer transferOf(int good) const;
    /// False where the train only passes.
    bool hasBusiness() const;

private:
    Resources mResources;
};
