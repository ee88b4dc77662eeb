#pragma once

#include "system/basic/RootObject.h"

class IPropertyManager;

/// The figures of a train's engine, and what its installed upgrades add to them. Speeds are in km/h, accelerations in
/// km/h a second.
class TrainUpgrades final : public RootObject {
public:
    /// `type` is a skin id.
    TrainUpgrades(int type, const IPropertyManager& properties);

    /// Takes the server's collection of upgrade ids.
    void updateUpgrades(const Value& upgrades);
    const std::vector<int>& upgrades() const { return mUpgrades; }
    std::vector<int> upgradesAsVector() const { return mUpgrades; }
    bool isInstalled(int upgradeID) const;

    double accBase() const { return mAccBase; }
    double accUpgrade() const { return mAccUpgrade; }
    double acceleration() const { return mAccBase + mAccUpgrade; }
    double speedBase() const { return mSpeedBase; }
    double speedUpgrade() const { return mSpeedUpgrade; }
    double reliabilityBase() const { return mReliabilityBase; }
    double reliabilityUpgrade() const { return mReliabilityUpgrade; }
    int maxNumWaggons() const { return mWaggonsBase + mWaggonsUpgrade; }

private:
    Value mUpgradeTable;
    std::vector<int> mUpgrades;
    double mAccBase = 0;
    int mSpeedBase = 0;
    int mReliabilityBase = 0;
    int mWaggonsBase = 0;
    int mAccUpgrade = 0;
    int mSpeedUpgrade = 0;
    int mReliabilityUpgrade = 0;
    int mWaggonsUpgrade = 0;
};
