#pragma once

#include "system/basic/RootObject.h"

#include <map>
#include <optional>

class TimerObject;

/// Values by `EffectTypes`.
using BuildingEffects = std::map<int, double>;

/// One station building of one player: what its level and the next one give and cost, and the timers of its upgrade
/// and of its bonus cycle. All durations are seconds.
class BuildingData final : public RootObject {
public:
    /// On the record, after `setData` and `cancelBuilding`.
    static constexpr const char* UPDATE_SINGLE_BUILDING_EVENT = "_kvUpdateBuilding";

    BuildingData(const Value& data, std::string userID);

    /// Takes the server's record.
    void setData(const Value& data);
    void cancelBuilding();
    /// Ends the upgrade early.
    void incrementLevel();
    /// Starts a new bonus cycle.
    void setRemainingBonusDuration(int seconds);

    int getType() const { return mType; }
    int getLevel() const { return mLevel; }
    /// Leaves effects and prices as they are.
    void setLevel(int level) { mLevel = level; }
    /// In the era of the last update.
    int getMaxLevel() const { return mMaxLevel; }
    bool hasEraCondition() const;

    /// 0 while no upgrade runs.
    int getRemainingBuildDuration() const;
    /// Negative once the cycle has ended.
    int getRemainingBonusDuration() const;
    /// Of the next level, with the player's reductions.
    int getBasicBuildDuration() const;
    int getBasicHarvestDuration() const;
    /// How far an upgrade with that many seconds to go has come, in percent.
    double buildProgress(int remaining) const;
    bool isReadyForHarvest() const;
    /// Whether its bonus is collected by hand.
    bool isHarvestBuilding() const;

    /// The plain form has the bank's premium doubling; the other has the cycle length and the hotel's raise.
    BuildingEffects getEffectsCurrentLevel(bool withProductionTime = false) const;
    /// Nothing at the last level.
    std::optional<BuildingEffects> getEffectsNextLevel(bool withProductionTime = false) const;
    /// With the doubling and the raise; 0 for an effect that the level lacks.
    int getEffectCurrentLevel(int effectType) const;
    int getEffectNextLevel(int effectType) const;

    /// What reaching the next level grants; at the last level, what that one granted.
    int getResourceNextLevel(int resourceType) const;
    /// The same, but 0 at the last level.
    int getResourceCurrentLevel(int resourceType) const;

    /// Of the next level, less coupon and workers.
    int getCostsMoney(bool finishInstant = false) const;
    int getBaseCostsMoney() const { return mCostsMoney; }
    int getCostsMtx() const;

    void dispose() override;

private:
    void onCreate() override;
    void readLevelData();
    void onBonusCycleEnded();
    void onUpgradeEnded();
    void announceUpgrade();

    bool isOwn() const;
    bool hasBonusCycle() const;
    bool isDoubled() const;
    double raised(int effectType, double value) const;
    BuildingEffects present(const BuildingEffects& effects, int productionTime, bool withProductionTime) const;
    int effectIn(const BuildingEffects& effects, int effectType) const;

    int mType;
    int mLevel = 0;
    int mMaxLevel = 0;
    Ref<TimerObject> mUpgradTimer;
    Ref<TimerObject> mBonusTimer;
    BuildingEffects mEffectsCurrentLevel;
    std::optional<BuildingEffects> mEffectsNextLevel;
    std::string mUserID;
    int mCostsMoney = 0;
    int mBuildDuration = 0;
    int mProductionTime = 0;
    int mProductionTimeNextLevel = 0;
    std::map<int, double> mResourcesLevel;
    std::map<int, double> mResourcesNextLevel;
    // Each duration, and the clock's second at which it was noted.
    int mCurrentProductionTime = 0;
    int mCurrentProductionTimeSet = 0;
    int mCurrentBuildingTime = 0;
    int mCurrentBuildingTimeSet = 0;
    /// Held until `onCreate`, which starts the timers.
    Value mFirstData;
};
