#pragma once

#include "base/GUIDUtil.h"
#include "base/Value.h"
#include "region/objects/StaticObject.h"
#include "region/objects/WaitTimeData.h"

#include <set>

class ChainingData;
class TimerObject;

/// An industry of the map. Its type is the good that it makes; until the world produces that good it is a village.
class Factory final : public StaticObject {
public:
    static constexpr int FACTORY_STATE_INACTIVE = 0;
    static constexpr int FACTORY_STATE_LOADS_ONLY = 1;
    static constexpr int FACTORY_STATE_LOADS_AND_UNLOADS = 2;

    /// Its town must be registered already.
    Factory(std::string id, int column, int row, int type, std::string cityID, int direction, int iteration);

    const std::string& cityID() const { return mCityID; }
    int direction() const { return mDirection; }
    /// The kind of factory.
    std::string getName() const override;
    /// The town, and where from it the factory lies.
    std::string getLocationName() const;
    std::string getShortName() const override { return getLocationName(); }
    int getLevel() const { return mLevel; }

    void init(const Value& data = {}) override;
    /// A village asks nothing and does not call back.
    void updateData(const Callback<>& onStored = {}) override;
    void onUpdateData(const DataObject& data) override;

    int getFactoryState() const { return mFactoryState; }
    void setFactoryState(int state);
    bool isVillage() const { return mFactoryState == FACTORY_STATE_INACTIVE; }

    bool getShowName() const override;
    void updateShowSmoke() override;
    void startHighlight(bool keep = false, bool bigger = false) override;
    void stopHighlight(bool force = false) override;
    void selectOnMap() override;
    /// Shows the emblem of the association with the investment majority, once its card is there.
    void setEmblem(const std::string& corpID, bool requestVCard = true);
    void disposeEmblem();
    /// Where the association's emblem shows above the factory, in map pixels; nothing while it has none.
    std::optional<Rect> emblemBounds() const;

    /// The row of "const_factories", and the table "const_factory_era".
    Value getConstData() const;
    Value getConstEraData() const;
    const std::set<int>& getProducedResources() const { return mProducedResources; }
    const std::set<int>& getNeededResources() const { return mNeededResources; }
    bool hasIncomingGoods() const { return !mNeededResources.empty(); }
    bool isNeededResource(int resource) const override;
    bool isProducedResource(int resource) const;
    double getCapacity() const;

    // From the last details; 0 before the first.

    const std::optional<WaitTimeData>& waitTimeData() const { return mWaitTimeData; }
    int getWaitingTime() const;
    /// Seconds until the next calculation.
    int getNextUpdateTime() const;
    double getGrowthPercent() const;
    double getWorkloadPercent() const;

    /// Takes a record of "In" and "Out", or none.
    void setChainingData(const Value& data);
    const Ref<ChainingData>& getChainingData() const { return mChainingData; }

    void dispose() override;

private:
    bool isObjectWithTF() const override { return true; }
    Ref<FXElement> getTFTemplate() const override;
    double getYOffset() const override;
    void setSmokeData() override;

    void buildLook();
    int firstEra() const;
    /// Whether its good is produced and its era has come.
    bool isWorking() const;
    /// 0, 1 or 2, by the level.
    int sizeStep() const;
    void showEmblemOf(const std::string& corpID);
    void onCalculation();

    std::string mCityID;
    int mDirection;
    int mIteration;
    int mFactoryState = FACTORY_STATE_INACTIVE;
    int mSmokeLevel = 0;
    std::set<int> mNeededResources;
    std::set<int> mProducedResources;
    std::optional<WaitTimeData> mWaitTimeData;
    Ref<ChainingData> mChainingData;
    Ref<TimerObject> mUpdateTimer;

    /// Holds the emblem and, above it, the building.
    Ref<DisplayContainer> mFactoryContainer;
    std::string mOwningCorp = NIL_GUID;
    Ref<Image> mCorpEmblem;
};
