/*
 * Reads an engine's base figures once, and adds up the effects of its installed upgrades whenever
 * the server sends their ids. Base and upgrade stay apart, and the getters join them.
 */
#include "region/trains/TrainUpgrades.h"

#include "enums/vestrel/UpgradeTypes.h"
#include "manager/properties/IPropertyManager.h"
#include "manager/train/ItemIDUtil.h"

#include <algorithm>

TrainUpgrades::TrainUpgrades(int type, const IPropertyManager& properties)
    : mUpgradeTable(properties.getProperty("const_train_upgrades")) {
    const Value engine = ItemIDUtil::getConstData(properties, type);
    mAccBase = engine["acc"].toDouble();
    mSpeedBase = engine["speed"].toInt();
    mReliabilityBase = engine["endurance"].toInt();
    mWaggonsBase = engine["max_num_waggons"].toInt();
}

// The list replaces the old one, and sums start from nothing: speed effects of 5 and 10 make 15,
// and a later list without speed upgrades brings it back to 0.
void TrainUpgrades::updateUpgrades(const Value& upgrades) {
    mUpgrades.clear();
    std::map<int, int> effects;
    for (const Value& id : upgrades.items()) {
        mUpgrades.push_back(id.toInt());
        const Value row = mUpgradeTable[id.toInt()];
        effects[row["type"].toInt()] += row["effect"].toInt();
    }
    mWaggonsUpgrade = effects[UpgradeTypes::POWER];
    mSpeedUpgrade = effects[UpgradeTypes::SPEED];
    mReliabilityUpgrade = effects[UpgradeTypes::RELIABILITY];
    mAccUpgrade = effects[UpgradeTypes::ACCELERATION];
}

bool TrainUpgrades::isInstalled(int upgradeID) const {
    return std::ranges::count(mUpgrades, upgradeID) > 0;
}
