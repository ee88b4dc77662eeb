#pragma once

#include "base/Value.h"
#include "manager/objectPool/AbstractModel.h"

struct QuestReward {
    static constexpr const char* WAGGON = "waggon";

    /// A number of `ResourceTypes`, or `WAGGON`.
    std::string type;
    int baseAmount = 0;
    bool eraFactor = false;
    /// The good of a waggon.
    int resourceType = 0;

    int amount(int era) const { return eraFactor ? (era + 1) * baseAmount : baseAmount; }
};

/// One job of a quest.
class QuestData final : public Object {
public:
    static constexpr int TYPE_TUTORIAL = 1;
    static constexpr int TYPE_QUEST = 2;

    QuestData(int id, const Value& row);

    int type() const { return id / 10000; }
    int quest() const { return id / 100 % 100; }
    int job() const { return id % 100; }
    bool isDone() const { return isSolved && isRedeemed; }
    std::string name() const;
    std::string description() const;
    /// What the job pays, its money as in the era of that index.
    std::string successMessage(int era) const;

    const int id;
    /// It may be solved out of order.
    const bool isAutoTrigger;
    bool isSolved = false;
    bool isRedeemed = false;
    std::vector<QuestReward> rewards;
};

/// Every step of the quests, by rising id.
class QuestModel final : public AbstractModel {
public:
    QuestModel(const Value& table, const Value& states);

    const std::vector<Ref<QuestData>>& getQuests() const { return mQuests; }
    /// Null for an unknown id.
    Ref<QuestData> getQuestData(int id) const;
    /// Null after the last.
    Ref<QuestData> getNextStep(int id) const;
    /// Whether it is a first job, or the job before it is redeemed.
    bool isPreviousQuestSolved(int id) const;
    bool allQuestsFinished() const;

private:
    std::vector<Ref<QuestData>> mQuests;
};
