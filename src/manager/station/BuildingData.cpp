/*
 * Keeps one station building in step with the server's record and turns the level table into
 * effects, prices and durations. `setData` takes the level, has `readLevelData` copy the table's
 * rows for it and the next one, then starts the timers that are needed. A countdown is held as a
 * length and the second it was noted, so the time left is worked out on demand. An ended upgrade
 * goes through the `BuildingManager`, which asks the server again before the building announces
 * it. Bonuses are applied in the getters, so the stored numbers stay the table's.
 */
#include "manager/station/BuildingData.h"

#include "base/Clock.h"
#include "base/Numbers.h"
#include "enums/vestrel/PaymentAccountTypes.h"
#include "enums/vestrel/PersonalityTypes.h"
#include "manager/association/PersonalityManager.h"
#include "manager/core/Core.h"
#include "manager/game/GameManager.h"
#include "manager/interfaces/INotifier.h"
#include "manager/interfaces/SMSData.h"
#include "manager/profile/AccountManager.h"
#include "manager/profile/ProfileManager.h"
#include "manager/properties/IPropertyManager.h"
#include "manager/station/BuildingManager.h"
#include "rules/StationRules.h"
#include "utils/timer/TimerManager.h"

#include <algorithm>

using StationRules::reducedBy;

namespace {

constexpr int PREMIUM_BANK_FACTOR = 2;

double localSeconds() {
    return static_cast<double>(nowMs()) / MS_PER_SECOND;
}

std::map<int, double> numbersById(const Value& record) {
    std::map<int, double> numbers;
    for (const auto& [id, number] : record.members())
        numbers[Value(id).toInt()] = number.toDouble();
    return numbers;
}

double numberOf(const std::map<int, double>& numbers, int id) {
    const auto found = numbers.find(id);
    return found == numbers.end() ? 0 : found->second;
}

double gameConstant(std::string_view name) {
    return core()->propertyManager()->getConstProperty(name).toDouble();
}

bool holdsAccount(int type) {
    const Ref<AccountManager> accounts = core()->accountManager();
    return accounts && accounts->hasMtxAccount(type);
}

int workerPercent(int type) {
    const Ref<PersonalityManager> workers = core()->personalityManager();
    return workers ? std::max(0, workers->getPersonalityEffectByType(type)) : 0;
}

int ownEffect(int buildingType, int effectType) {
    const Ref<BuildingManager> manager = core()->effectManager();
    const Ref<BuildingData> building = manager ? manager->getSingleBuildingData(buildingType) : nullptr;
    return building ? building->getEffectCurrentLevel(effectType) : 0;
}

/// A running timer gives way only to a shorter one.
bool needsTimer(const Ref<TimerObject>& running, int seconds) {
    // With a `delayTime` of 60000 on the running timer, 50 seconds replaces it, while 60 or 70
    // leaves it alone; 0 or less never starts one.
    return seconds > 0 && (!running || running->delayTime() > static_cast<double>(seconds) * MS_PER_SECOND);
}

void notifyOfBuilding(int type, const ValueList& parameters = {}) {
    if (const auto notifications = core()->notifier())
        notifications->addSMS(type, parameters);
}

} // namespace

BuildingData::BuildingData(const Value& data, std::string userID)
    : mType(data["type"].toInt()), mUserID(std::move(userID)), mFirstData(data) {}

void BuildingData::onCreate() {
    setData(std::exchange(mFirstData, {}));
}

void BuildingData::setData(const Value& data) {
    // The level comes first, since `readLevelData` picks its table rows by it.
    mLevel = data["level"].toInt();
    readLevelData();

    const int cycleLeft = data["productionTimeLeft"].toInt() + data["lastProductionUpdate"].toInt();
    // A sum of 0 or less starts no timer, and `isReadyForHarvest` takes a missing timer to mean
    // that the bonus is waiting.
    if (hasBonusCycle() && needsTimer(mBonusTimer, cycleLeft))
        setRemainingBonusDuration(cycleLeft);

    const int upgradeLeft = data["durationLeft"].toInt() + data["lastDurationUpdate"].toInt();
    if (needsTimer(mUpgradTimer, upgradeLeft)) {
        kill(mUpgradTimer);
        mUpgradTimer =
            TimerManager::getInstance()->addTimer(upgradeLeft * MS_PER_SECOND, {this, &BuildingData::onUpgradeEnded});
    }
    // Noted even when the timer stays as it is, so the countdown follows the latest record. The
    // floor of 0 matters: `getRemainingBuildDuration` takes a length of exactly 0 to mean that no
    // upgrade runs, and a negative one would pass for an upgrade.
    mCurrentBuildingTime = std::max(upgradeLeft, 0);
    mCurrentBuildingTimeSet = toInt32(localSeconds());
    dispatchEvent(UPDATE_SINGLE_BUILDING_EVENT);
}

// The lottery's level comes from prestige, not from this table, so its limits, effects and prices
// keep their initial values.
void BuildingData::readLevelData() {
    if (mType == BuildingTypes::LOTTERY)
        return;
    const Value levels = core()->propertyManager()->getProperty("const_buildings", mType)["level"];
    const Value current = levels[mLevel];
    const Value next = levels[mLevel + 1];

    // Entry 0 of `maxLevel` is the general limit, used where the entry for the current era is 0.
    const int eraLimit = current["maxLevel"][core()->gameManager()->getEra()].toInt();
    mMaxLevel = eraLimit != 0 ? eraLimit : current["maxLevel"][0].toInt();
    mEffectsCurrentLevel = numbersById(current["effects"]);
    mProductionTime = current["productionTime"].toInt();

    mEffectsNextLevel = next ? std::optional(numbersById(next["effects"])) : std::nullopt;
    mCostsMoney = next["costs"].toInt();
    mBuildDuration = next["buildingTime"].toInt();
    mProductionTimeNextLevel = next["productionTime"].toInt();
    mResourcesNextLevel = numbersById(next["resources"]);
    mResourcesLevel = next ? mResourcesNextLevel : numbersById(current["resources"]);
}

// Timers

void BuildingData::setRemainingBonusDuration(int seconds) {
    kill(mBonusTimer);
    mBonusTimer =
        TimerManager::getInstance()->addTimer(seconds * MS_PER_SECOND, {this, &BuildingData::onBonusCycleEnded});
    mCurrentProductionTime = seconds;
    mCurrentProductionTimeSet = toInt32(localSeconds());
}

void BuildingData::onBonusCycleEnded() {
    mBonusTimer = kill(mBonusTimer);
    // The laboratory begins its next cycle by itself, in other players' stations too; the other
    // kinds stay without a timer until a harvest or a record starts one.
    if (mType == BuildingTypes::LABOR)
        setRemainingBonusDuration(getBasicHarvestDuration());
    if (!isOwn())
        return;
    core()->effectManager()->onBonusReady(mType);
    if (mType != BuildingTypes::LABOR)
        notifyOfBuilding(SMSData::NOTIFICATION_BONUS_COLLECTABLE);
}

// Raises the level without waiting for a record. The table is read again before `onUpgradeEnded`,
// or prices and effects would belong to the old level until the server answers.
void BuildingData::incrementLevel() {
    ++mLevel;
    readLevelData();
    onUpgradeEnded();
}

// The level isn't touched here. `updateSingleBuilding` stores the server's record first and calls
// `announceUpgrade` after it, so a new level is in place by the time the player is told.
void BuildingData::onUpgradeEnded() {
    mUpgradTimer = kill(mUpgradTimer);
    mCurrentBuildingTime = 0;
    core()->effectManager()->updateSingleBuilding(mUserID, mType, {this, &BuildingData::announceUpgrade});
}

void BuildingData::announceUpgrade() {
    if (!isOwn())
        return;
    core()->effectManager()->onBuildingBuild(mType);
    notifyOfBuilding(SMSData::SMS_BUILDING, {BuildingManager::getNameByType(mType)});
}

void BuildingData::cancelBuilding() {
    mUpgradTimer = kill(mUpgradTimer);
    mCurrentBuildingTime = 0;
    dispatchEvent(UPDATE_SINGLE_BUILDING_EVENT);
}

int BuildingData::getRemainingBuildDuration() const {
    // A length of 300 noted at second 1000 leaves 200 at second 1100.
    return mCurrentBuildingTime == 0 ? 0 : toInt32(mCurrentBuildingTimeSet - localSeconds() + mCurrentBuildingTime);
}

int BuildingData::getRemainingBonusDuration() const {
    return toInt32(mCurrentProductionTimeSet - localSeconds() + mCurrentProductionTime);
}

// Kinds

bool BuildingData::isOwn() const {
    return mUserID == core()->profileManager()->getUserID();
}

// A test by range: it relies on the numbers of the types from LABOR to MALL, so a type numbered
// between them gets a cycle as well.
bool BuildingData::hasBonusCycle() const {
    return mType >= BuildingTypes::LABOR && mType <= BuildingTypes::MALL;
}

bool BuildingData::isReadyForHarvest() const {
    return hasBonusCycle() && !mBonusTimer;
}

bool BuildingData::isHarvestBuilding() const {
    return hasBonusCycle() && mType != BuildingTypes::LABOR && mLevel > 0;
}

bool BuildingData::hasEraCondition() const {
    return mType == BuildingTypes::ENGINE_HOUSE;
}

// Effects

bool BuildingData::isDoubled() const {
    return mType == BuildingTypes::BANK && holdsAccount(PaymentAccountTypes::PLUS);
}

/// The hotel raises what restaurant and mall earn.
double BuildingData::raised(int effectType, double value) const {
    if (effectType != EffectTypes::INCOME_MONEY)
        return value;
    // 200 with a hotel bonus of 15 gives 200 * 115 / 100 = 230.
    return value * (100 + ownEffect(BuildingTypes::HOTEL, EffectTypes::INCOME_BONUS)) / 100;
}

BuildingEffects BuildingData::present(const BuildingEffects& effects, int productionTime,
                                      bool withProductionTime) const {
    if (!withProductionTime) {
        if (!isDoubled())
            return effects;
        return {{EffectTypes::MAX_MONEY, numberOf(effects, EffectTypes::MAX_MONEY) * PREMIUM_BANK_FACTOR}};
    }
    BuildingEffects result;
    if (hasBonusCycle())
        result[mType == BuildingTypes::LABOR ? EffectTypes::RESEARCH_TIME : EffectTypes::INCOME_DURATION] =
            productionTime;
    for (const auto& [type, value] : effects)
        result[type] = raised(type, value);
    return result;
}

// The bank's doubling and the hotel's raise exclude each other: 5000 in a doubled bank reads
// 10000, and `raised` isn't asked.
int BuildingData::effectIn(const BuildingEffects& effects, int effectType) const {
    const double value = numberOf(effects, effectType);
    return toInt32(isDoubled() ? value * PREMIUM_BANK_FACTOR : raised(effectType, value));
}

BuildingEffects BuildingData::getEffectsCurrentLevel(bool withProductionTime) const {
    return present(mEffectsCurrentLevel, mProductionTime, withProductionTime);
}

std::optional<BuildingEffects> BuildingData::getEffectsNextLevel(bool withProductionTime) const {
    if (!mEffectsNextLevel)
        return {};
    return present(*mEffectsNextLevel, mProductionTimeNextLevel, withProductionTime);
}

int BuildingData::getEffectCurrentLevel(int effectType) const {
    return effectIn(mEffectsCurrentLevel, effectType);
}

int BuildingData::getEffectNextLevel(int effectType) const {
    return mEffectsNextLevel ? effectIn(*mEffectsNextLevel, effectType) : 0;
}

int BuildingData::getResourceNextLevel(int resourceType) const {
    return toInt32(numberOf(mResourcesLevel, resourceType));
}

int BuildingData::getResourceCurrentLevel(int resourceType) const {
    return toInt32(numberOf(mResourcesNextLevel, resourceType));
}

// Prices and durations

int BuildingData::getCostsMoney(bool finishInstant) const {
    double percent = workerPercent(PersonalityTypes::CHEAPER_BUILDINGS);
    if (core()->profileManager()->getCouponBuildingPriceReduction() != 0)
        percent += gameConstant("coupon_building_price_reduction_percent");
    // The percentages are added up before the one reduction: 10 from a worker and 20 from the
    // coupon take off 30, not the 28 of two steps in a row. The sign of the table's cost is
    // dropped.
    const int price = reducedBy(std::abs(mCostsMoney), percent);
    return finishInstant ? toInt32(price * gameConstant("mtxInstantBuild")) : price;
}

int BuildingData::getCostsMtx() const {
    return getResourceNextLevel(ResourceTypes::PAYMENT);
}

int BuildingData::getBasicBuildDuration() const {
    const int yard = ownEffect(BuildingTypes::CONSTRUCTION_YARD, EffectTypes::BUILD_TIME_BONUS);
    // Here the reductions follow each other: 1000 seconds with 20 percent from the yard and 10
    // from a worker become 800, then 720.
    return reducedBy(reducedBy(mBuildDuration, yard), workerPercent(PersonalityTypes::FASTER_PRODUCTION_BUILDINGS));
}

double BuildingData::buildProgress(int remaining) const {
    // 30 seconds left of 120 give 75. The floor of 1 avoids a division by zero, and more time left
    // than the reduced duration gives a negative percentage.
    return 100 * (1 - static_cast<double>(remaining) / std::max(1, getBasicBuildDuration()));
}

int BuildingData::getBasicHarvestDuration() const {
    if (mType == BuildingTypes::LABOR && holdsAccount(PaymentAccountTypes::SCIENTIST))
        return reducedBy(mProductionTime, gameConstant("mtx_scientist_bonus"));
    return mProductionTime;
}

// The timers call back into this object, so they end before it does.
void BuildingData::dispose() {
    mUpgradTimer = kill(mUpgradTimer);
    mBonusTimer = kill(mBonusTimer);
    RootObject::dispose();
}
