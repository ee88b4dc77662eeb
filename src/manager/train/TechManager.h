#pragma once

#include "manager/train/TechData.h"
#include "system/basic/RootObject.h"

#include <map>

/// The player's research on engines, upgrades and couplings, and the only place that sends research points.
/// Eras are indexes. An id that is no technology is not researched and has 0 points.
class TechManager final : public RootObject {
public:
    void init(const Value& data = {}, const Callback<>& callback = {});
    void updateResearch(const Callback<>& callback = {});
    /// Calls back only when the server has taken the points.
    void investPoints(int techID, int points, const Callback<>& callback = {});

    /// Null for an unknown id.
    const TechData* getTechObject(int techID) const;
    const std::map<int, TechData>& getAllTechnologies() const { return mResearchData; }
    bool isTechnologyResearched(int techID) const;
    int getInvestedPoints(int techID) const;
    int getMaxPoints(int techID) const;
    int getRemainingPointsForTechnology(int techID) const;
    int getInvestedPointsInEra(int era) const;
    /// Everything up to the current era is researched.
    bool hasAllUpgrades() const;
    bool hasAllUpgradesOfEra(int era) const;

    /// Its era has come and its prerequisites are researched; it may be researched already.
    bool isAllowedForResearch(int techID) const;
    /// It has no prerequisite.
    bool isFirstTrainOfAvailableEra(int techID) const;
    /// The engine that its first prerequisite leads back to is researched.
    bool isPreviousTrainResearched(int techID) const;
    /// Something requires upgrades of this engine, and all of those are researched.
    bool areNextTrainsResearchable(int engineID) const;

    /// Rows of "const_train_upgrades", in the table's order.
    ValueList getTrainUpgrades(const std::string& trainID, bool researched = true, bool installed = false) const;
    ValueList getTrainUpgradesByType(int engineID, bool researched = true) const;
    int getTrainUpgradesAmount(int engineID) const;
    bool isTechnologyInvestedByTrainType(int engineID) const;

    void dispose() override;

private:
    void applyResearch(const Value& records);
    bool areAllResearched(const std::vector<int>& techIDs) const;

    std::map<int, TechData> mResearchData;
};
