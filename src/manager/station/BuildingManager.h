#pragma once

#include "base/GUIDUtil.h"
#include "enums/vestrel/BuildingTypes.h"
#include "enums/vestrel/EffectTypes.h"
#include "system/basic/RootObject.h"

#include <map>

class BuildingData;

/// The station buildings of the player and of everybody whose station was viewed, and the limits that they set.
/// A type is one of `BuildingTypes`; the user `NIL_GUID` is the player. A call that fails runs no callback.
class BuildingManager final : public RootObject {
public:
    static constexpr int NUM_BUILDINGS = 11;

    /// By type.
    using Buildings = std::map<int, Ref<BuildingData>>;
    using BuildingsCallback = Callback<const Buildings&>;

    BuildingManager();

    void init(const Value& data = {}, const BuildingsCallback& onReady = {});
    bool hasData() const { return mHasData; }

    void updateAllBuildings(const std::string& userID, const BuildingsCallback& callback = {});
    void updateSingleBuilding(const std::string& userID, int type, const Callback<>& callback = {});
    void buildBuilding(int buildingType, const Callback<>& callback);
    /// For gold or a coupon.
    void finishBuilding(int buildingType, const Callback<>& callback);
    void cancleBuilding(int buildingType, const Callback<>& callback = {});
    void harvestBuilding(int buildingType, const std::string& userID, const ServerCallback& cbSuccess = {},
                         const ServerCallback& cbFail = {});

    // For the player's own records.
    void onBonusReady(int buildingType);
    void onBuildingBuild(int buildingType);

    /// The player's current value of one of the `EffectTypes`; 0 before the station is loaded.
    int getEffect(int effectType) const;
    /// Null when none is held.
    Ref<BuildingData> getSingleBuildingData(int buildingType, const std::string& userID = NIL_GUID) const;
    /// Empty for a player who is not held.
    const Buildings& getAllBuildingData(const std::string& userID = NIL_GUID) const;
    /// -1 when none is held.
    int getBuildingLevel(int buildingType, const std::string& userID = NIL_GUID) const;
    int getMaxBuildingLevel(int buildingType) const;
    int getRemainingBonusDuration(int buildingType) const;
    std::vector<Ref<BuildingData>> getUpgradingBuildingData(const std::string& userID = NIL_GUID) const;
    int getUpdaitingBuildingNum(const std::string& userID = NIL_GUID) const;
    /// The player's bonuses that wait to be collected.
    int stationBonusCount() const;
    bool isBuildingReadyForHarvest(bool checkHotel = true) const;

    /// The lottery's record as the server would send it, but for its "level".
    static Value getDefaultLotteryData(const std::string& userID);
    static std::string getNameByType(int buildingType);
    /// A text that still has its placeholders.
    static std::string getEffectByType(int buildingType, bool addFree = false);
    /// The prestige at which each lottery level begins.
    static std::vector<int> getLotteryPrestigeValues();
    static int getLotteryRewardAmount(int lotteryLevel, std::string_view name);

    void clearOtherUsers();
    void clear();
    void dispose() override;

private:
    bool isOwn(const std::string& userID) const { return userID == mUserID || userID == NIL_GUID; }
    void storeStation(const std::string& userID, const Value& records);
    void updateRecord(const std::string& userID, int type, const Value& record) const;

    std::string mUserID;
    bool mHasData = false;
    Buildings mBuildingsUser;
    std::map<std::string, Buildings> mBuildingsOtherUsers;
};
