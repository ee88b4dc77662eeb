#pragma once

#include "region/objects/StaticObject.h"
#include "region/objects/WaitTimeData.h"

class CityPassengerData;
class DeliveryData;
class EndgameMegacitiesLayer;
class TenderingInfo;
class TimerObject;
struct GameModel;

/// A town of the map, and all that the client knows about it: rank, goods, passengers, and its rise to a megacity.
class City final : public StaticObject {
public:
    /// From this level on a town has passengers.
    static constexpr int PASSENGER_LEVEL = 5;
    static constexpr int MAX_CITY_LEVEL = 13;
    /// The parameter of these two is a record with the "id".
    static constexpr const char* CITY_DATA_UPDATED = "cityDataUpdated";
    static constexpr const char* CITY_LEVEL_UPDATED = "cityLevelUpdated";
    static constexpr std::uint32_t FLAG_METROPOLIS = 2;
    static constexpr int SORT_BY_NAMES = 0;

    /// The name of a town's picture in the cities atlas, such as "city03".
    static std::string imageNameForLevel(int level);
    /// The name of the town with that number in the world's name package.
    static std::string nameOf(int nameID);

    City(std::string id, int column, int row, int nameID);

    void init(const Value& data = {}) override;
    /// A megacity skips the call, and its callback, within a second of the last one.
    void updateData(const Callback<>& onStored = {}) override;
    void onUpdateData(const DataObject& data) override;
    /// Refreshes the competition marker.
    void handleData(const GameModel& model);

    void onShow(bool add = true) override;
    void onHide() override;
    bool cityVisible() const { return mCityVisible; }
    bool getShowName() const override;
    void updateShowSmoke() override;
    void selectOnMap() override;

    int getConnectedPlayers() const { return mConnectedPlayers; }
    int getRank() const { return mRank; }
    /// The highest level that a town can reach in this era.
    int maxLevel() const;
    bool isMaxed() const { return level() >= maxLevel(); }

    // Goods. All of these are empty before the first details.

    bool isNeededResource(int resource) const override;
    /// The goods in demand, four at most.
    const std::vector<int>& getRequiredResources() const { return mRequiredResources; }
    /// All goods that the town takes.
    std::vector<int> getUnloadResources() const;
    Ref<DeliveryData> getDeliveriesForResource(int resource) const;
    /// In the order of the endgame board, passengers last.
    std::vector<Ref<DeliveryData>> getDeliveriesForEndgame() const;
    const Ref<CityPassengerData>& passengerData() const { return mPassengerData; }
    const std::optional<WaitTimeData>& waitTimeData() const { return mWaitTimeData; }
    /// Seconds to the next consumption.
    int getConsumeInterval() const;
    /// A train of the player unloads here. The cargo is a record of tons by good.
    void deliver(const std::string& trainID, const Value& cargo);

    // The endgame.

    bool isMetropolis() const { return getFlag(FLAG_METROPOLIS); }
    void setAsMetropolis();
    /// Sets the countdown to the town's rise.
    void updateEndgameStartTime(double seconds);
    /// Seconds until then; negative without a countdown.
    int getEndgameStartTime() const;
    void checkCapitalState();
    /// The overview screen of this town is told when the town rises.
    void setOverviewScreen(const Callback<>& updateScreen) { mUpdateDetailsScreen = updateScreen; }
    /// The cool-down of the endgame board's refresh button, in seconds; negative when it is over.
    void startOverlayRefreshTimer();
    int getOverlayRefreshTime() const;

    void dispose() override;

private:
    bool isObjectWithTF() const override { return true; }
    Ref<FXElement> getTFTemplate() const override;
    double getYOffset() const override;
    void setSmokeData() override;

    void createImage();
    void updateDeliveries(const Value& details);
    void updateDelivery(const Value& row);
    void updatePassengers(const Value& storages);
    void updateTenderingMarker();
    Ref<EndgameMegacitiesLayer> endgameLayer() const;

    int mConnectedPlayers = 0;
    int mRank = 0;
    bool mCityVisible = false;
    std::optional<std::int64_t> mLastUpdateTime;

    std::vector<Ref<DeliveryData>> mDeliveries;
    std::vector<int> mRequiredResources;
    Ref<CityPassengerData> mPassengerData;
    std::optional<WaitTimeData> mWaitTimeData;
    int mConsumeInterval = -1;
    std::int64_t mLastConsumeUpdateTime = 0;

    /// When the countdown was set, and its seconds then.
    std::optional<std::int64_t> mEndgameStartTimeUpdateTime;
    int mTimeUntilCapital = -1;
    Ref<TimerObject> mMetropolisTimeout;
    Callback<> mUpdateDetailsScreen;
    std::optional<std::int64_t> mLastOverlayRefreshTime;
    /// Over the town while a competition there is announced or running.
    Ref<TenderingInfo> mTenderingMarker;
};
