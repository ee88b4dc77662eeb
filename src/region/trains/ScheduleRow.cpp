/*
 * Converts schedule rows between the server's values and `ScheduleRow`, keeping their order
 * because `nextTarget` refers to rows by index.
 */
#include "region/trains/ScheduleRow.h"

ScheduleRows readScheduleRows(const Value& rows) {
    ScheduleRows result;
    for (const Value& record : rows.items()) {
        ScheduleRow& row = result.emplace_back();
        row.targetPosition = record["TargetPosition"].toString();
        row.nextTarget = record["NextTarget"].toInt();
        // The goods are the record's member names, so each is turned into a number to serve as the
        // key.
        for (const auto& [good, transfer] : record["Resources"].members())
            row.resources[Value(good).toInt()] = {transfer["Load"].toInt(), transfer["Unload"].toInt()};
    }
    return result;
}

Value writeScheduleRows(const ScheduleRows& rows) {
    Value result = Value::list();
    for (const ScheduleRow& row : rows) {
        // Stays null for a row that moves no goods, so such a row is written with a null
        // "Resources" and not with an empty record.
        Value resources = nullptr;
        for (const auto& [good, transfer] : row.resources)
            resources.set(good, Value::record({{"Unload", transfer.unload}, {"Load", transfer.load}}));
        result.push(Value::record(
            {{"TargetPosition", row.targetPosition}, {"Resources", resources}, {"NextTarget", row.nextTarget}}));
    }
    return result;
}
