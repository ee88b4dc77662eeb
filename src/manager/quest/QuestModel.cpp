/*
 * Turns a quest table and the player's saved states into one list of steps and answers questions
 * of order and progress from it. The table decides which steps exist; the states only set flags on
 * them. The order checks rest on the digits of the id, whose last two are the job.
 */
#include "manager/quest/QuestModel.h"

#include "enums/vestrel/ResourceTypes.h"
#include "system/lang/Locale.h"

#include <algorithm>

QuestData::QuestData(int id, const Value& row) : id(id), isAutoTrigger(row["autoTrigger"].toBool()) {
    for (const auto& [key, reward] : row["rewards"].members())
        rewards.push_back(
            {key, reward["amount"].toInt(), reward["eraFactor"].toBool(), reward["resourceTypes"].toInt()});
}

std::string QuestData::name() const {
    return Locale::translate("IDS_QUEST_JOB_HEADLINE_" + std::to_string(id));
}

std::string QuestData::description() const {
    return Locale::translate("IDS_QUEST_JOB_DESCRIPTION_" + std::to_string(id));
}

std::string QuestData::successMessage(int era) const {
    // The text names what the job pays; its money grows with the era, so the text takes the sum.
    const std::string money = std::to_string(ResourceTypes::MONEY);
    // The first money reward counts, and a job without one shows 0. A base of 500 with the era
    // factor gives (2 + 1) * 500 = 1500 in era 2.
    const auto reward = std::ranges::find(rewards, money, &QuestReward::type);
    const int amount = reward == rewards.end() ? 0 : reward->amount(era);
    return Locale::translate("IDS_QUEST_JOB_SUCCESS_" + std::to_string(id), {Locale::currency(amount)});
}

QuestModel::QuestModel(const Value& table, const Value& states) {
    for (const auto& [id, row] : table.members())
        mQuests.push_back(make<QuestData>(Value(id).toInt(), row));
    // getNextStep() takes the first id above the given one, so it needs this order.
    std::ranges::sort(mQuests, {}, [](const auto& step) { return step->id; });
    for (const Value& state : states.items()) {
        // A state whose id the table lacks is skipped; a step without a state stays unsolved and
        // unredeemed.
        if (const auto step = getQuestData(state["tutorial_id"].toInt())) {
            step->isSolved = state["solved"].toInt() == 1;
            step->isRedeemed = state["redeemed"].toInt() == 1;
        }
    }
}

Ref<QuestData> QuestModel::getQuestData(int id) const {
    const auto found = std::ranges::find_if(mQuests, [id](const auto& step) { return step->id == id; });
    return found == mQuests.end() ? nullptr : *found;
}

Ref<QuestData> QuestModel::getNextStep(int id) const {
    const auto next = std::ranges::find_if(mQuests, [id](const auto& step) { return step->id > id; });
    // Gaps are stepped over: after 20105 comes 20201. A next id that ends in 00 counts as no next
    // step.
    return next == mQuests.end() || (*next)->job() == 0 ? nullptr : *next;
}

bool QuestModel::isPreviousQuestSolved(int id) const {
    const auto step = getQuestData(id);
    const auto previous = getQuestData(id - 1);
    // Job 20103 needs 20102 both solved and redeemed. Job 20201 passes without a look at quest 1,
    // and a gap in the numbers blocks the job after it.
    return step && (step->job() == 1 || (previous && previous->isDone()));
}

bool QuestModel::allQuestsFinished() const {
    // Solved is enough here, redeemed or not; an empty list counts as finished.
    return std::ranges::all_of(mQuests, [](const auto& step) { return step->isSolved; });
}
