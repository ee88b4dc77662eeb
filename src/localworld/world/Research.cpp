/*
 * Holds the technology tree of the balancing tables against what a player has done. Each
 * technology carries a list of checks, told apart by `func`, that state its cost, its
 * prerequisites and its era, and the functions pick out the kinds they need. Only
 * `researchErasBefore` changes the player's record.
 */
#include "localworld/world/Research.h"

#include "localworld/world/Balancing.h"
#include "tables/TableDocuments.h"

namespace localworld {
namespace {

/// The first technology that this one asks for, or 0.
int firstPrerequisite(const Value& technology) {
    for (const Value& check : technology["check"].items()) {
        if (check["func"] == "hasTech")
            return check["param"][0].toInt();
        // The first id of the first combination stands for all the alternatives.
        if (check["func"] == "hasOneOfTheseTechCombinations")
            return check["param"][0][0].toInt();
    }
    return 0;
}

} // namespace

int researchCost(World& world, int techId) {
    for (const Value& check : world.balancing().table("const_techtree")[techId]["check"].items()) {
        if (check["func"] == "getResearchPointsForTech")
            return check["return"][">="].toInt();
    }
    return 0;
}

bool isOpenToResearch(World& world, const Id& playerId, int techId) {
    const std::set<int>& done = world.get<Research>(playerId).done;
    const auto areDone = [&](const Value& ids) {
        // An id of 0 asks for nothing and counts as done.
        return std::ranges::all_of(ids.items(),
                                   [&](const Value& id) { return !id.toInt() || done.contains(id.toInt()); });
    };
    const auto holds = [&](const Value& check) {
        if (check["func"] == "hasTech")
            return areDone(check["param"]);
        // One complete combination is enough: of [[3, 4], [5, 0]] a player with only 5 done
        // fulfils the second.
        if (check["func"] == "hasOneOfTheseTechCombinations")
            return std::ranges::any_of(check["param"].items(), areDone);
        // Other kinds of checks pass, the cost among them: a technology is open before its points
        // are paid.
        return check["func"] != "getCurrentEra" || world.era() >= check["return"][">="].toInt();
    };
    const Value technology = world.balancing().table("const_techtree")[techId];
    // The first test matters because `all_of` also holds for an empty list of checks.
    return technology && !done.contains(techId) && std::ranges::all_of(technology["check"].items(), holds);
}

bool isPreviousEngineResearched(World& world, const Id& playerId, int techId) {
    const int prerequisite = firstPrerequisite(world.balancing().table("const_techtree")[techId]);
    if (prerequisite == 0)
        return true;
    if (ItemIds::getType(prerequisite) == ItemIds::ITEM_TYPE_TRAIN)
        return world.get<Research>(playerId).done.contains(prerequisite);
    // An upgrade or coupling lies in between, so the search goes on from there to the next engine
    // or to the start of the tree. It ends only because the first prerequisites form no loop.
    return isPreviousEngineResearched(world, playerId, prerequisite);
}

bool ownsSkin(World& world, const Id& playerId, int type) {
    static const Value skins = tableDocument("skins");
    const auto isThisAndFree = [type](const Value& skin) {
        return skin["ID"].toInt() == type && skin["price"].toInt() == 0 && skin["released"].toInt() == 1;
    };
    // A type without a technology part counts as owned, whether or not its engine is researched.
    return ItemIds::getTech(type) == 0 || world.get<Research>(playerId).skins.contains(type) ||
           std::ranges::any_of(skins.items(), isThisAndFree);
}

int transportableEra(World& world, const Id& playerId, int type) {
    const int era = ItemIds::getEra(type);
    // The coupling of an era opens the next one: an engine of era 2 pulls goods of era 3 once the
    // coupling of era 2 is done.
    return world.get<Research>(playerId).done.contains(ItemIds::getCouplingID(era)) ? era + 1 : era;
}

void researchErasBefore(World& world, const Id& playerId, int era) {
    std::set<int>& done = world.edit<Research>(playerId).done;
    const auto markEarlier = [&](const auto& table) {
        for (const auto& [id, spec] : table) {
            // Bonus trains are left out, so catching up never hands them over.
            if (ItemIds::getEra(id) < era && !ItemIds::isBonusTrain(id))
                done.insert(id);
        }
    };
    markEarlier(world.balancing().engines());
    markEarlier(world.balancing().upgrades());
}

} // namespace localworld
