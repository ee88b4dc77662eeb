#pragma once

#include "base/Value.h"
#include "rules/ItemIds.h"

/// The arithmetic of item ids for the tutorial, which reads its research from the tutorial's account and its tables
/// through the tutorial's registry. The digits are taken from the id read as a real number, so an id whose era digit is
/// 0 has era 0, unless its last four digits are all 0.
class TutorialItemIDUtil final : public ItemIds {
public:
    static int getType(int id);
    static int getEra(int id);
    static int getTrain(int id);
    static Fields split(int id) { return {getType(id), getEra(id), getTrain(id), getTech(id)}; }

    /// The engine's row of "const_trains" for an engine or bonus engine, of "const_train_upgrades" for an upgrade;
    /// null for anything else.
    static Value getConstData(int id);
    /// Whether the player has researched the coupling that lets the engines of that era index pull the next era's
    /// goods.
    static bool isCouplingForEraResearched(int era);
    /// The era index of the id, plus one with its era's coupling.
    static int getTransportableEra(int id);
};
