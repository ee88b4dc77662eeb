#pragma once

#include "base/Value.h"
#include "rules/ItemIds.h"

class IPropertyManager;

/// The arithmetic on item ids, and what the tables and the player's research say about an item.
class ItemIDUtil final : public ItemIds {
public:
    /// The table row of an engine, of a skin's engine or of an upgrade; absent when there is none.
    static Value getConstData(const IPropertyManager& properties, int id);
    static Value getConstData(int id);

    static bool isCouplingForEraResearched(int era);
    /// The latest era whose goods the engine can pull.
    static int getTransportableEra(int id);
    /// Its era has come, and it needs no earlier research.
    static bool isFirstTrainOfAvailableEra(int id);
};
