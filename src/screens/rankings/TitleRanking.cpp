/*
 * Turns the answer for one title into the rows to show, without touching a screen. The leaders are
 * copied, sorted and cut to the limit before the player's own record is added, so that record is
 * not ranked by its amount.
 */
#include "screens/rankings/TitleRanking.h"

#include <algorithm>

namespace TitleRanking {

ValueList rows(const Value& answer, const std::string& ownID) {
    const Value leaders = answer["Leader"];
    if (!leaders.isRecord() && !leaders.isList())
        return {};
    ValueList rows;
    bool ownIsLeader = false;
    for (const auto& [key, leader] : leaders.members()) {
        // A copy takes the added "userID", so the answer, which the titles tab caches, keeps its
        // form.
        Value row = Value::record();
        for (const auto& [field, value] : leader.members())
            row.set(field, value);
        rows.push_back(row.set("userID", Value(key)));
        ownIsLeader = ownIsLeader || Value(key) == ownID;
    }
    // Stable, so leaders with equal amounts keep the order of the answer.
    std::ranges::stable_sort(rows, std::greater(), [](const Value& row) { return row["Amount"].toDouble(); });
    if (std::ssize(rows) > LEADERS)
        rows.resize(LEADERS);

    const Value own = answer["CurrentUser"];
    // A player among the leaders would otherwise appear twice, and one without an amount has no
    // standing to show.
    if (ownIsLeader || own["Amount"].toDouble() == 0)
        return rows;
    // The own record comes last and the list keeps at most five rows: it takes the place of a fifth leader only.
    if (std::ssize(rows) == LEADERS)
        rows.pop_back();
    Value ownRow = Value::record();
    for (const auto& [field, value] : own.members())
        ownRow.set(field, value);
    rows.push_back(ownRow.set("userID", ownID).set("outOfTopFive", true));
    return rows;
}

bool hasDefended(const Value& leader, int resourceID) {
    // Resource and mark must match in the same entry; a defence of another good's title does not
    // count.
    for (const Value& title : leader["Titles"].items()) {
        if (title["resource"].toInt() == resourceID && title["hasDefended"].toInt() == 1)
            return true;
    }
    return false;
}

} // namespace TitleRanking
