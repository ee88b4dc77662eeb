/*
 * Tracks the points put into each technology and answers what may be researched next. `init` fills
 * the map from the tech tree and then fetches the player's progress; answers change only ids that
 * are already in the map, so the tree has to be read first. Questions about prerequisites read the
 * tree afresh, reduce its conditions to lists of technology ids and check these against the map.
 * Questions about upgrades filter the rows of `const_train_upgrades`, again with the map deciding
 * what is researched.
 */
#include "manager/train/TechManager.h"

#include "enums/vestrel/BuildingTypes.h"
#include "manager/core/Core.h"
#include "manager/game/GameManager.h"
#include "manager/profile/ProfileManager.h"
#include "manager/properties/IPropertyManager.h"
#include "manager/station/BuildingManager.h"
#include "manager/train/TrainManager.h"
#include "region/trains/Train.h"

#include <algorithm>
#include <optional>

namespace {

/// Lists of technologies, of which one must be fully researched.
using Prerequisite = std::vector<std::vector<int>>;

Value techTree() {
    return core()->propertyManager()->getProperty("const_techtree");
}

std::vector<int> techIdsOf(const Value& places) {
    std::vector<int> ids;
    for (const Value& place : places.items()) {
        // A 0 is a place without a technology, and keeping it would have it looked up as an id.
        if (place.toInt() != 0)
            ids.push_back(place.toInt());
    }
    return ids;
}

// The result is a list of prerequisites that must all be met; each is met by one of its
// combinations, and a combination by all of its ids. So `hasTech` with 5, 0 and 7 gives a single
// combination of 5 and 7. Other kinds of condition, such as the era, add nothing here.
std::vector<Prerequisite> prerequisitesOf(const Value& entry) {
    std::vector<Prerequisite> prerequisites;
    for (const Value& condition : entry["check"].items()) {
        if (condition["func"] == "hasTech") {
            prerequisites.push_back({techIdsOf(condition["param"])});
        } else if (condition["func"] == "hasOneOfTheseTechCombinations") {
            Prerequisite& combinations = prerequisites.emplace_back();
            for (const Value& combination : condition["param"].items()) {
                if (combination)
                    combinations.push_back(techIdsOf(combination));
            }
        }
    }
    return prerequisites;
}

/// The least value that the entry's first condition of that kind asks for, or 0.
int minimumOf(const Value& entry, std::string_view function) {
    // Later conditions of the same kind are not looked at.
    for (const Value& condition : entry["check"].items()) {
        if (condition["func"].textView() == function)
            return condition["return"][">="].toInt();
    }
    return 0;
}

std::optional<int> firstTechOf(const std::vector<Prerequisite>& prerequisites) {
    for (const Prerequisite& prerequisite : prerequisites) {
        for (const std::vector<int>& combination : prerequisite) {
            if (!combination.empty())
                return combination.front();
        }
    }
    return std::nullopt;
}

std::optional<int> lastUpgradeOf(int engineID, const Prerequisite& prerequisite) {
    std::optional<int> upgrade;
    // Each match overwrites the one before, so the order of the ids in the tree decides which
    // upgrade is returned.
    for (const std::vector<int>& combination : prerequisite) {
        for (const int id : combination) {
            if (ItemIds::getType(id) == ItemIds::ITEM_TYPE_TECH && ItemIds::getTrainByUpgrade(id) == engineID)
                upgrade = id;
        }
    }
    return upgrade;
}

ValueList upgradeRowsOf(int engineID) {
    ValueList rows = core()->propertyManager()->getProperty("const_train_upgrades").items();
    std::erase_if(rows, [&](const Value& row) { return !ItemIds::isTechForTrain(engineID, row["ID"].toInt()); });
    return rows;
}

} // namespace

void TechManager::init(const Value&, const Callback<>& callback) {
    for (const auto& [key, entry] : techTree().members()) {
        const int id = Value(key).toInt();
        // Known entries are overwritten too, so after a repeated `init` their progress is gone
        // until the answer arrives.
        mResearchData.insert_or_assign(id, TechData(id, false, minimumOf(entry, "getResearchPointsForTech")));
    }
    // It needs 0 points, so a server record with an amount of 0 is enough to make it researched.
    mResearchData.insert_or_assign(ItemIds::FIRST_TRAIN, TechData(ItemIds::FIRST_TRAIN, false, 0));
    updateResearch(callback);
}

void TechManager::updateResearch(const Callback<>& callback) {
    const auto onResearch = [this, callback](const DataObject& answer) {
        applyResearch(answer.value);
        callback();
    };
    serverCall("Research", "get", {core()->profileManager()->getUserID()}, {this, onResearch});
}

void TechManager::applyResearch(const Value& records) {
    for (const Value& record : records.items()) {
        const auto found = mResearchData.find(record["techID"].toInt());
        // Progress for an id without an entry is ignored.
        if (found == mResearchData.end())
            continue;
        // The flag has to be set before the points, because `setInvestedPoints` can only raise it.
        // A record that says not researched but has 50 of 50 points ends as researched; in the
        // other order the flag would undo that.
        found->second.setResearched(record["isResearched"].looseEquals("1"));
        found->second.setInvestedPoints(record["amount"].toInt());
    }
}

void TechManager::investPoints(int techID, int points, const Callback<>& callback) {
    const auto onAnswer = [this, techID, points, callback] {
        // Points are booked only once the server has answered. The id must be in the map, as `at`
        // throws for an unknown one.
        mResearchData.at(techID).investPoints(points);
        // The building's update is started but not waited for, and it is left out when there is no
        // building manager.
        if (const Ref<BuildingManager> station = core()->effectManager())
            station->updateSingleBuilding(core()->profileManager()->getUserID(), BuildingTypes::LABOR);
        callback();
    };
    serverCall("Research", "research", {techID, points}, {this, onAnswer});
}

const TechData* TechManager::getTechObject(int techID) const {
    const auto found = mResearchData.find(techID);
    return found == mResearchData.end() ? nullptr : &found->second;
}

bool TechManager::isTechnologyResearched(int techID) const {
    const TechData* tech = getTechObject(techID);
    // An id without an entry counts as not researched.
    return tech && tech->isResearched();
}

int TechManager::getInvestedPoints(int techID) const {
    const TechData* tech = getTechObject(techID);
    return tech ? tech->getInvestedPoints() : 0;
}

int TechManager::getMaxPoints(int techID) const {
    const TechData* tech = getTechObject(techID);
    return tech ? tech->getMaxPoints() : 0;
}

int TechManager::getRemainingPointsForTechnology(int techID) const {
    // An unknown id gives 0. Invested points are not capped, so 60 points on a need of 50 give
    // -10.
    return getMaxPoints(techID) - getInvestedPoints(techID);
}

int TechManager::getInvestedPointsInEra(int era) const {
    int points = 0;
    // Sums every kind of technology in the map, not only upgrades.
    for (const auto& [id, tech] : mResearchData)
        points += tech.getEra() == era ? tech.getInvestedPoints() : 0;
    return points;
}

bool TechManager::hasAllUpgrades() const {
    // Starts at the era the player has reached, so open technologies of later eras do not matter.
    for (int era = core()->gameManager()->getEra(); era >= 0; --era) {
        if (!hasAllUpgradesOfEra(era))
            return false;
    }
    return true;
}

bool TechManager::hasAllUpgradesOfEra(int era) const {
    // Looks at each technology of the era, whatever its type. An era without entries counts as
    // complete.
    return std::ranges::all_of(mResearchData, [era](const auto& entry) {
        return entry.second.getEra() != era || entry.second.isResearched();
    });
}

bool TechManager::areAllResearched(const std::vector<int>& techIDs) const {
    return std::ranges::all_of(techIDs, [this](int id) { return isTechnologyResearched(id); });
}

bool TechManager::isAllowedForResearch(int techID) const {
    const Value entry = techTree()[techID];
    // An unknown technology is refused, and so is one whose era has not come. Whether it is
    // already researched plays no part.
    if (!entry || minimumOf(entry, "getCurrentEra") > core()->gameManager()->getEra())
        return false;
    // One complete combination satisfies a prerequisite. An empty combination is complete at once,
    // while a prerequisite without combinations can't be met.
    return std::ranges::all_of(prerequisitesOf(entry), [this](const Prerequisite& prerequisite) {
        return std::ranges::any_of(prerequisite, [this](const std::vector<int>& ids) { return areAllResearched(ids); });
    });
}

bool TechManager::isFirstTrainOfAvailableEra(int techID) const {
    // Only conditions on other technologies count, so an entry that merely asks for an era or for
    // points passes.
    return prerequisitesOf(techTree()[techID]).empty();
}

bool TechManager::isPreviousTrainResearched(int techID) const {
    const Value entry = techTree()[techID];
    if (!entry)
        return false;
    const std::vector<Prerequisite> prerequisites = prerequisitesOf(entry);
    const std::optional<int> previous = firstTechOf(prerequisites);
    // No id was found, which is a yes only if the entry has no prerequisites; lists that are all
    // empty give a no.
    if (!previous)
        return prerequisites.empty();
    // Anything but an engine is followed back through its own first prerequisite until an engine
    // is reached, so these links must not form a circle. If upgrade B needs upgrade A, and A needs
    // an engine, the answer for B is whether that engine is researched.
    return ItemIds::getType(*previous) == ItemIds::ITEM_TYPE_TRAIN ? isTechnologyResearched(*previous)
                                                                   : isPreviousTrainResearched(*previous);
}

bool TechManager::areNextTrainsResearchable(int engineID) const {
    bool isRequired = false;
    for (const Value& entry : techTree().items()) {
        for (const Prerequisite& prerequisite : prerequisitesOf(entry)) {
            // Only the last upgrade of this engine in each prerequisite is tested, and a
            // prerequisite that names none of them is passed over.
            const std::optional<int> upgrade = lastUpgradeOf(engineID, prerequisite);
            if (upgrade && !isTechnologyResearched(*upgrade))
                return false;
            isRequired = isRequired || upgrade;
        }
    }
    // Still false when no entry asks for an upgrade of this engine, so an engine that leads
    // nowhere gives a no.
    return isRequired;
}

ValueList TechManager::getTrainUpgrades(const std::string& trainID, bool researched, bool installed) const {
    const Ref<Train> train = core()->trainManager()->getTrain(trainID);
    if (!train)
        return {};
    ValueList rows = getTrainUpgradesByType(train->getType(), researched);
    // Both filters must match, so `researched` true with `installed` false gives the researched
    // upgrades that this train lacks.
    std::erase_if(rows,
                  [&](const Value& row) { return train->trainUpgrade()->isInstalled(row["ID"].toInt()) != installed; });
    return rows;
}

ValueList TechManager::getTrainUpgradesByType(int engineID, bool researched) const {
    ValueList rows = upgradeRowsOf(engineID);
    std::erase_if(rows, [&](const Value& row) { return isTechnologyResearched(row["ID"].toInt()) != researched; });
    return rows;
}

int TechManager::getTrainUpgradesAmount(int engineID) const {
    return int(upgradeRowsOf(engineID).size());
}

bool TechManager::isTechnologyInvestedByTrainType(int engineID) const {
    // Points in a single upgrade are enough, even if it is not yet researched.
    return std::ranges::any_of(upgradeRowsOf(engineID),
                               [this](const Value& row) { return getInvestedPoints(row["ID"].toInt()) != 0; });
}

void TechManager::dispose() {
    mResearchData.clear();
    RootObject::dispose();
}
