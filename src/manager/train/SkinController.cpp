/*
 * Keeps the released skins, which each answer replaces as a whole, and the skins the player holds,
 * which only grow until `dispose`. Free skins pass from the first list into the second as soon as
 * the released ones arrive, so they need no purchase record. The two server calls of `init` do not
 * wait for each other, and either order of answers leads to the same held skin ids.
 */
#include "manager/train/SkinController.h"

#include "manager/core/Core.h"
#include "manager/profile/ProfileManager.h"
#include "manager/quest/QuestSteps.h"
#include "rules/ItemIds.h"

#include <algorithm>

namespace {

/// The server does not list the goods bonus engines of these eras, whose one skin everybody holds.
constexpr int FIRST_BONUS_SKIN_ERA = -1;
constexpr int LAST_BONUS_SKIN_ERA = 6;

TrainSkin readSkin(const Value& record) {
    // A record may name the skin under `ID` or `skinID`, and `ID` wins when it is set.
    return {(record["ID"] ? record["ID"] : record["skinID"]).toInt(), record["adjustedPrice"].toInt()};
}

} // namespace

void SkinController::init(const Value&, const Callback<>& callback) {
    // The callback goes only with the released skins, so the bought ones may still be missing when
    // it runs.
    updateSkins(callback);
    updateAllBoughtSkins();
}

void SkinController::updateSkins(const Callback<>& callback) {
    const auto onAnswer = [this, callback](const DataObject& answer) {
        setReleasedSkins(answer.value);
        callback();
    };
    serverCall("Skin", "getAllReleasedSkins", {}, {this, onAnswer});
}

void SkinController::updateAllBoughtSkins(const Callback<>& callback) {
    const auto onSkins = [this, callback](const DataObject& answer) {
        setUserSkins(answer.value);
        callback();
    };
    serverCall("Skin", "getAllBoughtSkins", {core()->profileManager()->getUserID()}, {this, onSkins});
}

void SkinController::setReleasedSkins(const Value& skins) {
    // Ends the life of the pointers that `getSkinData` has handed out.
    mAvailableSkinsArray.clear();
    for (const Value& record : skins.items())
        mAvailableSkinsArray.push_back(readSkin(record));
    // These get the default price of 0 and must be in the list before the next loop, which gives
    // the free skins to the player.
    for (int era = FIRST_BONUS_SKIN_ERA; era <= LAST_BONUS_SKIN_ERA; ++era)
        mAvailableSkinsArray.push_back({.skinID = ItemIds::getBonusTrainID(era, false)});
    for (const TrainSkin& skin : mAvailableSkinsArray) {
        if (skin.adjustedPrice == 0)
            addUserSkin(&skin);
    }
}

void SkinController::setUserSkins(const Value& skins) {
    for (const Value& record : skins.items()) {
        const TrainSkin skin = readSkin(record);
        addUserSkin(&skin);
    }
}

void SkinController::addUserSkin(const TrainSkin* skin) {
    // A skin already held stops here, so repeated answers neither replace its record nor report
    // the quest step again.
    if (!skin || hasTrainSkin(skin->skinID))
        return;
    mUserSkins[ItemIds::getTrainIdBySkinID(skin->skinID)][skin->skinID] = *skin;
    QuestSteps::report(QuestSteps::SKIN_ADDED);
}

bool SkinController::hasTrainSkin(int skinID) const {
    const auto engine = mUserSkins.find(ItemIds::getTrainIdBySkinID(skinID));
    return engine != mUserSkins.end() && engine->second.contains(skinID);
}

bool SkinController::hasAllTrainSkins() const {
    // Also true for an empty list, and so before the released skins have arrived.
    return std::ranges::all_of(mAvailableSkinsArray,
                               [this](const TrainSkin& skin) { return hasTrainSkin(skin.skinID); });
}

std::vector<TrainSkin> SkinController::getSkinsByTrainID(int trainID) const {
    std::map<int, TrainSkin> byId;
    if (const auto held = mUserSkins.find(trainID); held != mUserSkins.end())
        byId = held->second;
    // A held skin keeps its own record, as `try_emplace` does not overwrite, and the map removes
    // duplicates and sorts by id.
    for (const TrainSkin& skin : mAvailableSkinsArray) {
        if (ItemIds::getTrainIdBySkinID(skin.skinID) == trainID)
            byId.try_emplace(skin.skinID, skin);
    }
    std::vector<TrainSkin> skins;
    for (const auto& [id, skin] : byId)
        skins.push_back(skin);
    return skins;
}

const TrainSkin* SkinController::getSkinData(int skinID) const {
    const auto found = std::ranges::find(mAvailableSkinsArray, skinID, &TrainSkin::skinID);
    return found == mAvailableSkinsArray.end() ? nullptr : &*found;
}

void SkinController::dispose() {
    mAvailableSkinsArray.clear();
    mUserSkins.clear();
    RootObject::dispose();
}
