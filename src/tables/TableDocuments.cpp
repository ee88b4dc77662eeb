/*
 * Finds a compiled-in table by name and parses it, and for the speed set alters the result. The
 * changes come from a document of their own, which holds one entry per table name with factors to
 * scale by, members to merge and rows to put in.
 */
#include "tables/TableDocuments.h"

#include "base/Json.h"
#include "base/Numbers.h"
#include "tables/EmbeddedTables.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

constexpr std::string_view SPEED = "speed";

Value parseEmbedded(std::string_view name) {
    const auto tables = embeddedTables();
    const auto table = std::ranges::find(tables, name, &EmbeddedTable::name);
    if (table == tables.end())
        throw std::invalid_argument(fmt::format("There is no game table '{}'", name));
    std::string error;
    std::optional<Value> document = parseJson(table->json, &error);
    if (!document)
        throw std::runtime_error(fmt::format("The game table '{}' is not JSON: {}", name, error));
    return *document;
}

/// A whole number stays whole, and a number written as text stays text.
Value scaled(const Value& value, double factor) {
    const double number = value.toNumber();
    // With a factor of 0.5, 15 becomes 8 and not 7.5, while 1.5 becomes 0.75. The text "10"
    // becomes the text "5".
    const double result = number == std::trunc(number) ? roundHalfUp(number * factor) : number * factor;
    return value.isText() ? Value(numberToText(result)) : Value(result);
}

/// Multiplies every member that `factors` names, at any depth.
void scaleMembers(Value node, const Value& factors) {
    for (const auto& [key, value] : node.members()) {
        if (value.isRecord() || value.isList())
            scaleMembers(value, factors);
        else if (factors.has(key))
            node.set(key, scaled(value, factors[key].toNumber()));
    }
}

// Only records on both sides are merged; anything else, lists included, is replaced whole.
// Changing {"a": {"b": 1, "c": 2}} by {"a": {"b": 5}} keeps "c".
void mergeMembers(Value record, const Value& changes) {
    for (const auto& [key, change] : changes.members()) {
        if (change.isRecord() && record[key].isRecord())
            mergeMembers(record[key], change);
        else
            record.set(key, change);
    }
}

/// Replaces the row with the same "ID", or else appends.
void putRow(Value rows, const Value& row) {
    // Without a match the position ends at the size, one past the last row, so the row is
    // appended.
    int position = 0;
    while (position < rows.size() && rows[position]["ID"] != row["ID"])
        ++position;
    rows.set(position, row);
}

void applyChanges(const Value& document, const Value& changes) {
    // Scaling comes first, so merged values and new rows are final figures that no factor touches.
    if (changes.has("scale"))
        scaleMembers(document, changes["scale"]);
    mergeMembers(document, changes["merge"]);
    for (const Value& row : changes["rows"].items())
        putRow(document, row);
}

} // namespace

Value tableDocument(std::string_view name, TableSet set) {
    Value document = parseEmbedded(name);
    if (set == TableSet::SPEED)
        applyChanges(document, parseEmbedded(SPEED)[name]);
    return document;
}
