/*
 * Folds reward records into plain fields and maps that together are the tutorial player's economy.
 * Records enter through `updateProfile`, which the constructor also uses for its starting data; a
 * granted train goes on to the region's map, and the owner's callback ends the update. The waggon
 * and research queries work out their answers from those maps and from two static tables, and
 * store nothing.
 */
#include "tutorial/manager/TutorialAccount.h"

#include "enums/vestrel/ResourceIDs.h"
#include "manager/properties/IPropertyManager.h"
#include "tutorial/manager/TutorialCore.h"
#include "tutorial/mapObjects/TutorialTrain.h"
#include "tutorial/mapObjects/TutorialTrainProperties.h"
#include "tutorial/region/RegionTutorial.h"

namespace {

constexpr const char* RESEARCH_COST_CHECK = "getResearchPointsForTech";

} // namespace

TutorialAccount::TutorialAccount(const IPropertyManager& properties, const Value& data)
    : mTechTree(properties.getProperty("const_techtree")), mEngines(properties.getProperty("const_trains")) {
    // Each type from 0 to 10 starts with a count of 1, so the first "building" reward for a type
    // raises it to 2.
    for (int building = FIRST_BUILDING; building <= LAST_BUILDING; ++building)
        mBuildings[building] = 1;
    // The zero entries make these four goods appear in the stock, and in the copy that
    // `freeWaggons` returns, before any waggon is granted.
    for (int good : {ResourceIDs::WOOD, ResourceIDs::COAL, ResourceIDs::CEREAL, ResourceIDs::BOARDS})
        mWaggons[good] = 0;
    updateProfile(data, true);
}

// With 500 in the field, a record's -200 leaves 300 in add mode and -200 in set mode. The result
// is not clamped, neither at zero nor at the matching limit field.
void TutorialAccount::applyNumber(const Value& data, std::string_view key, int& field, bool setValues) const {
    if (const Value value = data[key]) {
        const int number = value.toInt();
        field = setValues ? number : field + number;
    }
}

// `setValues` governs only the numbers that go through `applyNumber`. Waggons and buildings add up
// in both modes, and a tech or train in the record is only ever added.
void TutorialAccount::updateProfile(const Value& data, bool setValues) {
    if (!data.isNone()) {
        // A 0 never resets a field, not even in set mode.
        applyNumber(data, "money", mMoney, setValues);
        applyNumber(data, "moneyLimit", mMoneyLimit, setValues);
        applyNumber(data, "prestige", mPrestige, setValues);
        applyNumber(data, "gold", mGold, setValues);
        applyNumber(data, "research", mResearchPoints, setValues);
        applyNumber(data, "researchLimit", mResearchLimit, setValues);
        if (const Value rank = data["rank"])
            mRank = rank.toInt();
        if (const Value name = data["name"])
            mName = name.toString();
        if (const Value train = data["train"])
            grantTrain(train.toString());
        // Goods are keyed by their id as text; "4" is the same stock as 4.
        for (const Value::Member& entry : data["waggon"].members())
            mWaggons[Value(entry.key).toInt()] += entry.value.toInt();
        applyNumber(data, "trainslot", mTrainSlots, setValues);
        // Building 0 is the engine house, so here a 0 counts.
        if (const Value building = data["building"]; !building.isNone()) {
            const int type = building.toInt();
            // A type outside the range is ignored, so a record with building 11 adds no key to the
            // map.
            if (type >= FIRST_BUILDING && type <= LAST_BUILDING)
                ++mBuildings[type];
        }
        if (const Value tech = data["tech"])
            mTechs[tech.toInt()] = true;
        if (const Value chapter = data["chapter"])
            mChapterProgress = chapter.toInt();
    }
    // Stands outside the check for an empty record, so the owner is told even when nothing was
    // applied.
    mOnChanged();
}

// A repeated id keeps the train that is there, along with its schedule. `existing` is asked for
// the core because `getInstance` would create one.
void TutorialAccount::grantTrain(const std::string& id) {
    if (mTrains.contains(id))
        return;
    const auto train = make<TutorialTrain>(id, 0, 0, FIRST_ENGINE);
    mTrains[id] = train;
    if (const Ref<TutorialCore> core = TutorialCore::existing(); core && core->regionTutorial())
        core->regionTutorial()->addMapObject(train);
}

std::map<int, int> TutorialAccount::freeWaggons(std::string_view trainID) const {
    std::map<int, int> free = mWaggons;
    for (const auto& [id, train] : mTrains) {
        // The train named by the caller is left out, so the waggons in its own schedule still
        // count as free for it.
        if (id == trainID || !train || !train->tutorialProperties())
            continue;
        for (const TutorialStop& stop : train->tutorialProperties()->schedule()) {
            const auto loaded =
                std::ranges::find_if(stop.resources, [](const auto& entry) { return entry.second.load > 0; });
            // A stock of 4 with two stops that load 2 and 1 leaves 1. The figure can go negative:
            // a good without an entry starts from 0, so a load of 2 gives -2.
            if (loaded != stop.resources.end())
                free[loaded->first] -= loaded->second.load;
        }
    }
    return free;
}

void TutorialAccount::unlockTech(int id) {
    mTechs[id] = true;
    mResearchPoints = 0;
}

int TutorialAccount::getResearchCost(int id) const {
    if (id == FIRST_ENGINE)
        return 0;
    // The cost is the ">=" bound of the first check whose function is the research one: a bound of
    // 40 there means 40 points. A tech without such a check costs 0.
    for (const Value& check : mTechTree[id]["check"].items()) {
        if (check["func"].textView() == RESEARCH_COST_CHECK)
            return check["return"][">="].toInt();
    }
    return 0;
}

// 210101 passes unless the engine table lists it, and 210102 is the first id refused by the limit.
// The coupling 210001 lies below that limit, so it needs its own test.
bool TutorialAccount::isAllowedForResearch(int id) const {
    return id < FIRST_LOCKED_UPGRADE && !isTrain(id) && id != FIRST_COUPLING;
}

bool TutorialAccount::isTrain(int id) const {
    return mEngines.has(id);
}

void TutorialAccount::dispose() {
    for (auto& [id, train] : mTrains) {
        if (train)
            train->dispose();
    }
    mTrains.clear();
    mBuildings.clear();
    mWaggons.clear();
    mTechs.clear();
    mName.clear();
    mHomeTownID.clear();
    mOnChanged = {};
    Object::dispose();
}
