/*
 * Ranks the players who race to deliver one good to one city and describes the rewards. Each
 * answer is sorted into places, handed to one lasting participant object per user, and followed by
 * events once the places are set. Deliveries are watched only after the player has signed up,
 * either from the start of the competition or from accept().
 */
#include "manager/competition/TenderingDataNormal.h"

#include "enums/vestrel/ResourceTypes.h"
#include "manager/competition/TenderingManager.h"
#include "manager/core/Core.h"
#include "manager/profile/ProfileManager.h"
#include "system/lang/Locale.h"

#include <algorithm>

namespace {

struct RewardLook {
    int type;
    const char* textId;
    const char* icon;
};

// A null text id means that the bare amount is shown, without a sentence around it.
constexpr RewardLook REWARD_LOOKS[] = {
    {ResourceTypes::MONEY, nullptr, "Icons/IcoMoney-64"},
    {ResourceTypes::PAYMENT, "IDS_TT_BID_GOLD", "Icons/IcoGold-64"},
    {ResourceTypes::PRESTIGE, "IDS_TT_BID_PRESTIGE", "Icons/IcoPrestige-64"},
    {ResourceTypes::RESEARCH, "IDS_TT_BID_RESEARCH_POINTS", "Icons/IcoResearch-64"},
    {ResourceTypes::LOTTERY, "IDS_TT_BID_FREE_LOTTERY_TICKET", "Icons/IcoLotteryticket-64"},
    {ResourceTypes::LICENCE, "IDS_REWARD_LICENCE", "Icons/IcoLicenses-64"},
    {ResourceTypes::TRAIN, "IDS_TT_BID_BONUS_TRAIN", "Icons/IcoBonustrain1-64"},
};

const RewardLook* rewardLookOf(int type) {
    // A type that is not in the table gives null, which the callers turn into an empty text or
    // icon.
    const auto* look = std::ranges::find(REWARD_LOOKS, type, &RewardLook::type);
    return look == std::end(REWARD_LOOKS) ? nullptr : look;
}

} // namespace

std::string TenderingDataNormalReward::getRewardText() const {
    const RewardLook* look = rewardLookOf(mType);
    if (!look)
        return {};
    // A licence is described by its good, every other reward by its amount.
    const std::string detail =
        mType == ResourceTypes::LICENCE ? Locale::resource(mResourceID) : Locale::number(mAmount);
    return look->textId ? Locale::translate(look->textId, {detail}) : detail;
}

std::string TenderingDataNormalReward::getRewardIcon() const {
    const RewardLook* look = rewardLookOf(mType);
    return look ? look->icon : "";
}

// The amount and the position come from the competition, because the cap and the ranking need more
// than this one entry.
void TenderingDataNormalParticipant::update(const Value& data, int amount, int position) {
    mData = data;
    mAccepted = data["Accepted"].toBool();
    mAmount = amount;
    mPosition = position;
    dispatchEvent(TenderingData::EVENT_UPDATE);
}

TenderingDataNormal::TenderingDataNormal(const Value& data) : TenderingData(data) {
    // The keys of the object are reward types in text form. getResource() can be used here because
    // the base constructor has already stored the data.
    for (const auto& [type, amount] : data["Rewards"].members())
        mRewards.emplace_back(Value(type).toInt(), amount.toInt(), getResource());
    // getType() takes the second entry as the special reward, so it depends on this order.
    std::ranges::stable_sort(mRewards, {}, &TenderingDataNormalReward::getType);
}

void TenderingDataNormal::dispose() {
    killArray(mParticipants);
    TenderingData::dispose();
}

void TenderingDataNormal::update(const Value& data) {
    TenderingData::update(data);
    const std::string player = core()->profileManager()->getUserID();
    // Capped so that delivering more than required gains no lead: with 100 required, 130 and 100
    // count the same.
    const auto amountOf = [this](const Value& entry) { return std::min(entry["Amount"].toInt(), getRequireAmount()); };

    std::vector<Value::Member> entries = data["Participants"].members();
    std::ranges::stable_sort(entries, {}, [&](const Value::Member& entry) {
        // Ascending order, so the amount is negated to put the largest first. Ties go to the lower
        // "Place", then to those who have accepted, then to the player. With 100 required, 130 at
        // place 2, 100 at place 1 and 60 get the positions 2, 1 and 3.
        return std::tuple(-1.0 * amountOf(entry.value), entry.value["Place"].toDouble(), !entry.value["Accepted"],
                          entry.key != player);
    });
    for (int position = 1; const auto& [userID, entry] : entries) {
        Ref<TenderingDataNormalParticipant>& participant = mParticipants[userID];
        if (!participant)
            participant = make<TenderingDataNormalParticipant>(userID);
        participant->update(entry, amountOf(entry), position++);
    }
    // Dispatched after the loop so that a listener can read the player's new position.
    if (data["Participants"][player]["Completed"])
        dispatchEvent(EVENT_ACCOMPLISHED, this);
    dispatchEvent(EVENT_UPDATE);
}

void TenderingDataNormal::accept() {
    // Marks the player at once, without waiting for an answer; the next one overwrites the mark.
    // There is nothing to mark while the player is not among the participants.
    if (const Ref<TenderingDataNormalParticipant> own = getUserData())
        own->setAccepted(true);
    listenToDeliveries(getCityID());
    dispatchEvent(EVENT_ACCEPTED, this);
}

void TenderingDataNormal::onActive() {
    if (isAccepted())
        listenToDeliveries(getCityID());
}

void TenderingDataNormal::doDeliverCall() {
    core()->tenderingManager()->updateTenderingByID(getID());
}

TenderingDataNormal::Participants TenderingDataNormal::getParticipants(bool accepted) const {
    Participants chosen = mParticipants;
    // With false nothing is erased and everybody is returned.
    std::erase_if(chosen, [&](const auto& entry) { return accepted && !entry.second->hasAccepted(); });
    return chosen;
}

int TenderingDataNormal::getActiveUsersAmount() const {
    return static_cast<int>(
        std::ranges::count_if(getParticipants(), [](const auto& entry) { return !entry.second->hasCompleted(); }));
}

Ref<TenderingDataNormalParticipant> TenderingDataNormal::getUserData() const {
    const auto own = mParticipants.find(core()->profileManager()->getUserID());
    return own == mParticipants.end() ? nullptr : own->second;
}
