#pragma once

#include "base/Callback.h"
#include "base/Ref.h"
#include "base/Value.h"

#include <map>
#include <string>

class IPropertyManager;
class TutorialTrain;

/// The player's whole economy while the tutorial runs: money, prestige, gold, rank, research, train slots, trains,
/// waggons, station buildings and techs. It lives in memory only and talks to no server; every change is a reward
/// record given to `updateProfile`, in which numbers add up (a purchase passes a negative "money") and rank, name
/// and chapter are replaced.
class TutorialAccount final : public Object {
public:
    /// Station buildings are numbered from the engine house to the lottery.
    static constexpr int FIRST_BUILDING = 0;
    static constexpr int LAST_BUILDING = 10;
    /// The engine that the tutorial starts with, researched from the first step on.
    static constexpr int FIRST_ENGINE = 110100;
    /// The first era's coupling, and the first upgrade of the first engine that the tutorial keeps locked.
    static constexpr int FIRST_COUPLING = 210001;
    static constexpr int FIRST_LOCKED_UPGRADE = 210102;

    using Trains = std::map<std::string, Ref<TutorialTrain>, std::less<>>;

    /// Keeps the tech tree and the engines of `properties`, then applies `data` in set mode.
    TutorialAccount(const IPropertyManager& properties, const Value& data = Value::record());

    /// Adds the reward's numbers, or sets them with `setValues`, and then tells the owner.
    void updateProfile(const Value& data, bool setValues = false);
    /// Called after every change, for the HUD's figures. Not called for the constructor's own data.
    void setOnChanged(Callback<> onChanged) { mOnChanged = std::move(onChanged); }

    int money() const { return mMoney; }
    /// The 100 % mark of the money bar; money may pass it.
    int moneyLimit() const { return mMoneyLimit; }
    int prestige() const { return mPrestige; }
    int gold() const { return mGold; }
    int research() const { return mResearchPoints; }
    int researchLimit() const { return mResearchLimit; }
    int rank() const { return mRank; }
    int trainslots() const { return mTrainSlots; }
    int currentChapter() const { return mChapterProgress; }
    const std::string& name() const { return mName; }

    /// The live maps. Trains are keyed by their GUID, buildings by type, waggons by good.
    Trains& trains() { return mTrains; }
    std::map<int, int>& buildings() { return mBuildings; }
    std::map<int, int>& waggons() { return mWaggons; }
    int numTrains() const { return static_cast<int>(mTrains.size()); }

    const std::string& hometownID() const { return mHomeTownID; }
    void setHometownID(std::string id) { mHomeTownID = std::move(id); }

    /// The waggon stock less what the schedules of the other trains load: at each of their stops, the first good that
    /// it loads. The stock itself is left alone.
    std::map<int, int> freeWaggons(std::string_view trainID = {}) const;

    /// Marks the tech researched, which spends all research points.
    void unlockTech(int id);
    bool isTechResearched(int id) const { return mTechs.contains(id); }
    int getResearchCost(int id) const;
    /// Only the first upgrades of the first engine can be researched in the tutorial.
    bool isAllowedForResearch(int id) const;
    bool isTrain(int id) const;

    void dispose() override;

private:
    /// A new train of the first engine on the map, unless there is one of that id.
    void grantTrain(const std::string& id);
    void applyNumber(const Value& data, std::string_view key, int& field, bool setValues) const;

    Value mTechTree;
    Value mEngines;
    Callback<> mOnChanged;

    int mMoney = 0;
    int mMoneyLimit = 0;
    int mPrestige = 0;
    int mGold = 0;
    int mResearchPoints = 0;
    int mResearchLimit = 0;
    int mRank = 0;
    int mTrainSlots = 0;
    int mChapterProgress = 0;
    std::string mName;
    std::string mHomeTownID;
    Trains mTrains;
    std::map<int, int> mBuildings;
    std::map<int, int> mWaggons;
    std::map<int, bool> mTechs;
};
