#pragma once

#include "base/Value.h"

// The documents are written for the server's rule engine. These functions reshape them for look-ups.

/// The rows by their "ID". A later row replaces an earlier one.
Value keyedTable(const Value& document);

/// The rows by "factory_id", then "era", then "resource_id".
Value factoryEraTable(const Value& document);

/// {level, maxLevel}: the records of one building's levels by number, and their count. A level is {effects, costs,
/// resources, productionTime, buildingTime, eraCondition, maxLevel}; its `maxLevel` maps an era to the highest level
/// that this era unlocks.
Value buildingTable(const Value& document);

/// Achievement id to {type, level, position, icon, reward, era, amountOne, amountTwo}.
Value achievementTable(const Value& document);

/// Quest step id to {rewards, autoTrigger, isClienStep}. A reward is {amount, eraFactor} under its resource type, or
/// {amount, eraFactor, resourceTypes} under "waggon".
Value questTable(const Value& document);
