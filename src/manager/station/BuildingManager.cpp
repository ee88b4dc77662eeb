/*
 * Holds the stations by player, the user's own apart from the others, and carries building actions
 * to the server. The first answer for a player creates the `BuildingData` objects, and later
 * answers are written into them. An action changes what is held once its answer has come, and then
 * runs the caller's callback. The buildings call back in turn: an ended upgrade asks for
 * `updateSingleBuilding`, and an ended bonus cycle in the user's own station reaches
 * `onBonusReady`. `init` has to run first, as it notes the user's id and requests the station.
 */
#include "manager/station/BuildingManager.h"

#include "base/Text.h"
#include "manager/core/Core.h"
#include "manager/core/CoreEvents.h"
#include "manager/interfaces/INotifier.h"
#include "manager/interfaces/SMSData.h"
#include "manager/profile/ProfileManager.h"
#include "manager/properties/IPropertyManager.h"
#include "manager/quest/QuestSteps.h"
#include "manager/station/BuildingData.h"
#include "manager/vcard/VCard.h"
#include "manager/vcard/VCardManager.h"
#include "rules/StationRules.h"
#include "utils/Utils.h"

#include <algorithm>

namespace {

/// Every other effect is looked up in the engine house.
const std::map<int, int> BUILDING_BY_EFFECT = {
    {EffectTypes::MAX_RAILS, BuildingTypes::MAINTENANCE_HALL}, {EffectTypes::MAX_MONEY, BuildingTypes::BANK},
    {EffectTypes::MAX_LICENCES, BuildingTypes::LICENCE},       {EffectTypes::MAX_RESEARCH, BuildingTypes::LABOR},
    {EffectTypes::MAX_TRAINS_PERSON, BuildingTypes::STATION},  {EffectTypes::BONUS_MONEY_PERSON, BuildingTypes::MALL},
};

// The maintenance hall and the station have no entry here, and `solveBuildingQuest` passes over
// types without one.
const std::map<int, int> QUEST_STEP_BY_BUILDING = {
    {BuildingTypes::ENGINE_HOUSE, QuestSteps::ENGINE_HOUSE_UPGRADED},
    {BuildingTypes::CONSTRUCTION_YARD, QuestSteps::CONSTRUCTION_YARD_UPGRADED},
    {BuildingTypes::BANK, QuestSteps::BANK_UPGRADED},
    {BuildingTypes::LICENCE, QuestSteps::LICENCE_OFFICE_UPGRADED},
    {BuildingTypes::LABOR, QuestSteps::LABORATORY_UPGRADED},
    {BuildingTypes::HOTEL, QuestSteps::HOTEL_UPGRADED},
    {BuildingTypes::RESTAURANT, QuestSteps::RESTAURANT_UPGRADED},
    {BuildingTypes::MALL, QuestSteps::MALL_UPGRADED},
};

void solveBuildingQuest(int type) {
    if (const auto step = QUEST_STEP_BY_BUILDING.find(type); step != QUEST_STEP_BY_BUILDING.end())
        QuestSteps::report(step->second);
}

void announceBuilding(const char* event, int type) {
    core()->dispatchEvent(event, Value::record({{"buildingType", type}}));
}

Value playerLevelTable() {
    return core()->propertyManager()->getProperty("const_level");
}

/// 0 for a player whose card is not held.
int prestigeOnCard(const std::string& userID) {
    const Ref<VCard> card = core()->vcardManager()->getVCard(userID);
    return card ? card->getPrestige() : 0;
}

} // namespace

BuildingManager::BuildingManager() = default;

void BuildingManager::init(const Value&, const BuildingsCallback& onReady) {
    mUserID = core()->profileManager()->getUserID();
    updateAllBuildings(mUserID, onReady);
}

// Server calls

void BuildingManager::updateAllBuildings(const std::string& userID, const BuildingsCallback& callback) {
    const auto onAnswer = [this, userID, callback](const DataObject& answer) {
        // Only the first answer adds buildings. After that the objects stay and take new records,
        // so their running timers and whoever holds them aren't cut off; a type that isn't held is
        // skipped by `updateRecord`.
        if (getAllBuildingData(userID).empty())
            storeStation(userID, answer.value);
        else
            for (const Value& record : answer.value.items())
                updateRecord(userID, record["type"].toInt(), record);
        callback(getAllBuildingData(userID));
        core()->dispatchEvent(CoreEvents::UPDATE_EFFECTMANAGER);
    };
    serverCall("Building", "getBuildings", {userID}, {this, onAnswer});
}

void BuildingManager::storeStation(const std::string& userID, const Value& records) {
    Buildings& buildings = isOwn(userID) ? mBuildingsUser : mBuildingsOtherUsers[userID];
    for (const Value& record : records.items())
        buildings[record["type"].toInt()] = make<BuildingData>(record, userID);

    const int prestige = isOwn(userID) ? core()->profileManager()->getPrestige() : prestigeOnCard(userID);
    // The lottery's level isn't taken from a record but follows from prestige, which for another
    // player is read from the card and is 0 without one. Stored after the loop, this entry
    // replaces any lottery among the records.
    const int level = StationRules::levelAtPrestige(playerLevelTable(), prestige).lottery;
    buildings[BuildingTypes::LOTTERY] = make<BuildingData>(getDefaultLotteryData(userID).set("level", level), userID);
    mHasData = true;
}

void BuildingManager::updateRecord(const std::string& userID, int type, const Value& record) const {
    // An answer that holds no record says nothing of the building; taken as one, it would read as level 0.
    if (!record.isRecord())
        return;
    if (const Ref<BuildingData> building = getSingleBuildingData(type, userID))
        building->setData(record);
}

void BuildingManager::updateSingleBuilding(const std::string& userID, int type, const Callback<>& callback) {
    const auto onAnswer = [this, userID, type, callback](const DataObject& answer) {
        // Compared before `updateRecord` overwrites the held level: 4 held and 5 in the answer
        // reports the quest, 5 and 5 doesn't.
        if (isOwn(userID) && getBuildingLevel(type) < answer.value["level"].toInt())
            solveBuildingQuest(type);
        updateRecord(userID, type, answer.value);
        callback();
    };
    serverCall("Building", "getBuilding", {userID, type}, {this, onAnswer});
}

void BuildingManager::buildBuilding(int buildingType, const Callback<>& callback) {
    const auto onAnswer = [this, buildingType, callback](const DataObject& answer) {
        updateRecord(mUserID, buildingType, answer.value);
        callback();
        core()->dispatchEvent(CoreEvents::UPDATE_EFFECTMANAGER);
    };
    serverCall("Building", "build", {buildingType}, {this, onAnswer});
}

void BuildingManager::finishBuilding(int buildingType, const Callback<>& callback) {
    const auto onAnswer = [this, buildingType, callback] {
        // The building must be held. `incrementLevel` raises the level before it asks the server
        // again, so `updateSingleBuilding` finds no rise when that answer brings the same level;
        // the quest is therefore reported here.
        getSingleBuildingData(buildingType)->incrementLevel();
        solveBuildingQuest(buildingType);
        callback();
    };
    serverCall("Building", "instantFinish", {buildingType}, {this, onAnswer});
}

void BuildingManager::cancleBuilding(int buildingType, const Callback<>& callback) {
    const auto onAnswer = [this, buildingType, callback] {
        getSingleBuildingData(buildingType)->cancelBuilding();
        callback();
    };
    serverCall("Building", "cancel", {buildingType}, {this, onAnswer});
}

void BuildingManager::harvestBuilding(int buildingType, const std::string& userID, const ServerCallback& cbSuccess,
                                      const ServerCallback& cbFail) {
    const auto onAnswer = [this, buildingType, userID, cbSuccess](const DataObject& answer) {
        const int cycle = answer.value["productionTimeLeft"].toInt() + answer.value["lastProductionUpdate"].toInt();
        // Only the cycle is taken from the answer, so level and effects stay. The new cycle is set
        // directly rather than through `setData`, which would keep a shorter timer that still
        // runs. The check covers a station dropped by `clearOtherUsers` before the answer came.
        if (const Ref<BuildingData> building = getSingleBuildingData(buildingType, userID))
            building->setRemainingBonusDuration(cycle);
        announceBuilding(CoreEvents::BUILDING_FOR_HARVESTED, buildingType);
        if (!isOwn(userID))
            core()->dispatchEvent(CoreEvents::EVENT_VCARD, Value::record({{"userID", userID}}));
        cbSuccess(answer);
    };
    serverCall("Building", "collect", {buildingType, userID}, {this, onAnswer}, cbFail);
}

// The other kinds are only announced and wait for a harvest. The laboratory is collected at once,
// and its event and message go out when the server has answered.
void BuildingManager::onBonusReady(int buildingType) {
    if (buildingType != BuildingTypes::LABOR)
        return announceBuilding(CoreEvents::BUILDING_READY_FOR_HARVEST, buildingType);
    const auto onCollected = [] {
        announceBuilding(CoreEvents::BUILDING_READY_FOR_HARVEST, BuildingTypes::LABOR);
        if (const auto notifications = core()->notifier())
            notifications->addSMS(SMSData::SMS_RESEARCH);
    };
    serverCall("Building", "collectResearchOwn", {}, {this, onCollected});
}

void BuildingManager::onBuildingBuild(int buildingType) {
    announceBuilding(CoreEvents::BUILDING_FINISHED, buildingType);
}

// What is held

const BuildingManager::Buildings& BuildingManager::getAllBuildingData(const std::string& userID) const {
    // A shared empty map lets the method return a reference for an unknown player without making
    // an entry. A reference to another player's station holds only until `clearOtherUsers`.
    static const Buildings NONE;
    if (isOwn(userID))
        return mBuildingsUser;
    const auto found = mBuildingsOtherUsers.find(userID);
    return found == mBuildingsOtherUsers.end() ? NONE : found->second;
}

Ref<BuildingData> BuildingManager::getSingleBuildingData(int buildingType, const std::string& userID) const {
    const Buildings& buildings = getAllBuildingData(userID);
    const auto found = buildings.find(buildingType);
    return found == buildings.end() ? nullptr : found->second;
}

int BuildingManager::getEffect(int effectType) const {
    const Ref<BuildingData> building = getSingleBuildingData(
        BUILDING_BY_EFFECT.contains(effectType) ? BUILDING_BY_EFFECT.at(effectType) : BuildingTypes::ENGINE_HOUSE);
    return building ? building->getEffectCurrentLevel(effectType) : 0;
}

// -1 keeps a building that isn't held apart from one at level 0.
int BuildingManager::getBuildingLevel(int buildingType, const std::string& userID) const {
    const Ref<BuildingData> building = getSingleBuildingData(buildingType, userID);
    return building ? building->getLevel() : -1;
}

int BuildingManager::getMaxBuildingLevel(int buildingType) const {
    return getSingleBuildingData(buildingType)->getMaxLevel();
}

int BuildingManager::getRemainingBonusDuration(int buildingType) const {
    return getSingleBuildingData(buildingType)->getRemainingBonusDuration();
}

std::vector<Ref<BuildingData>> BuildingManager::getUpgradingBuildingData(const std::string& userID) const {
    std::vector<Ref<BuildingData>> upgrading;
    // Any remainder but 0 counts, so an upgrade past its end by the clock stays in the list until
    // `onUpgradeEnded`, `cancelBuilding` or a new record sets its time to 0.
    for (const auto& [type, building] : getAllBuildingData(userID))
        if (building->getRemainingBuildDuration() != 0)
            upgrading.push_back(building);
    return upgrading;
}

int BuildingManager::getUpdaitingBuildingNum(const std::string& userID) const {
    return static_cast<int>(getUpgradingBuildingData(userID).size());
}

int BuildingManager::stationBonusCount() const {
    return static_cast<int>(std::ranges::count_if(mBuildingsUser, [](const auto& entry) {
        // The laboratory is left out because `onBonusReady` collects for it.
        return entry.first != BuildingTypes::LABOR && entry.second->isReadyForHarvest();
    }));
}

bool BuildingManager::isBuildingReadyForHarvest(bool checkHotel) const {
    // `isHarvestBuilding` rules out the laboratory and anything at level 0, and
    // `isReadyForHarvest` asks for a cycle that has run out.
    return std::ranges::any_of(mBuildingsUser, [checkHotel](const auto& entry) {
        return (checkHotel || entry.first != BuildingTypes::HOTEL) && entry.second->isHarvestBuilding() &&
               entry.second->isReadyForHarvest();
    });
}

// Tables and texts

Value BuildingManager::getDefaultLotteryData(const std::string& userID) {
    Value record = Value::record({{"userID", userID}, {"type", BuildingTypes::LOTTERY}});
    // With zeros in the time fields `setData` finds nothing left to run and starts no timer. The
    // level is added by `storeStation`.
    for (const char* field : {"buildDateTime", "durationLeft", "lastDurationUpdate", "lastProductionUpdate",
                              "productionTimeLeft", "hasUpgraded"})
        record.set(field, 0);
    return record;
}

std::string BuildingManager::getNameByType(int buildingType) {
    return translate("IDS_BUILDING_" + Utils::ndigits(buildingType, 2));
}

std::string BuildingManager::getEffectByType(int buildingType, bool addFree) {
    // `addFree` changes the text only for these two; for other types it is ignored.
    const bool hasFreeForm =
        buildingType == BuildingTypes::ENGINE_HOUSE || buildingType == BuildingTypes::MAINTENANCE_HALL;
    return translate("IDS_BUILDING_EFFECT_" + Utils::ndigits(buildingType, 2) +
                     (addFree && hasFreeForm ? "_FREE" : ""));
}

std::vector<int> BuildingManager::getLotteryPrestigeValues() {
    std::vector<int> thresholds;
    int highest = 0;
    // A threshold is noted where the lottery level first rises. Lottery levels 0, 1, 1, 2 at
    // prestige 0, 100, 200, 300 give 100 and 300; a jump from 1 to 3 would add one entry, not two.
    // The table has to run upward in prestige for this to hold.
    for (const StationRules::PlayerLevel& level : StationRules::playerLevels(playerLevelTable())) {
        if (level.lottery > highest) {
            highest = level.lottery;
            thresholds.push_back(level.prestige);
        }
    }
    return thresholds;
}

int BuildingManager::getLotteryRewardAmount(int lotteryLevel, std::string_view name) {
    const Value prize = core()->propertyManager()->getProperty("const_lottery_" + std::to_string(lotteryLevel), name);
    const int amount = prize["reward"]["params"][1].toInt();
    // A prize with MONEY anywhere in its name grows with the player's level: 500 at level 12
    // becomes 6000.
    return contains(name, "MONEY") ? amount * core()->profileManager()->getPlayerLevel() : amount;
}

void BuildingManager::clearOtherUsers() {
    // Buildings can have running timers that call back into this manager, so they are killed
    // before the map forgets them.
    for (auto& [userID, buildings] : mBuildingsOtherUsers)
        killArray(buildings);
    mBuildingsOtherUsers.clear();
}

void BuildingManager::clear() {
    clearOtherUsers();
    killArray(mBuildingsUser);
}

void BuildingManager::dispose() {
    clear();
    RootObject::dispose();
}
