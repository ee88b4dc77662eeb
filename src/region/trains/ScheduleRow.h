#pragma once

#include "base/Value.h"
#include "manager/train/GoodAmounts.h"

/// One row of the table by which the server runs a train: a location, and what happens there.
struct ScheduleRow {
    /// As `nextTarget`: the train stays at this row's location.
    static constexpr int END = -1;

    /// Waggons of one good.
    struct Transfer {
        int load = 0;
        int unload = 0;

        bool operator==(const Transfer&) const = default;
    };

    std::string targetPosition;
    /// By good id; empty where the train only passes.
    std::map<int, Transfer> resources;
    /// The index of the row that follows.
    int nextTarget = END;

    bool operator==(const ScheduleRow&) const = default;
};

using ScheduleRows = std::vector<ScheduleRow>;

/// To and from the server's lists of {TargetPosition, Resources, NextTarget}.
ScheduleRows readScheduleRows(const Value& rows);
Value writeScheduleRows(const ScheduleRows& rows);
