#pragma once

#include "region/trains/ScheduleRow.h"

// What follows from a schedule and the train's place in it.

/// The place in a schedule: the train has served the row at `lastStop` that leads to row `next`.
struct SchedulePlace {
    std::string lastStop;
    int next = 0;

    bool isAt(const ScheduleRow& row) const { return row.targetPosition == lastStop && row.nextTarget == next; }
};

struct SplitSchedule {
    /// The rows still to run before the loop, or the rest of a one-way trip.
    ScheduleRows toCircle;
    ScheduleRows loop;
    /// What the train carries.
    GoodAmounts load;
};

SplitSchedule splitSchedule(const ScheduleRows& rows, const SchedulePlace& place, bool carriesPassengers);

// The rows, unloading only and numbered from 1, that take a train to where it is empty.

ScheduleRows emptyingRouteBeforeLoop(const ScheduleRows& toCircle, GoodAmounts carried);
/// Only passengers stay on board past the end of the loop.
ScheduleRows emptyingRouteInLoop(const ScheduleRows& loop, const SchedulePlace& place, GoodAmounts carried,
                                 bool carriesPassengers);

// The good of each waggon to draw, from front to back. One stands for two units.

std::vector<int> waggonsBeforeLoop(const ScheduleRows& toCircle);
std::vector<int> waggonsInLoop(const ScheduleRows& loop, const SchedulePlace& place);
