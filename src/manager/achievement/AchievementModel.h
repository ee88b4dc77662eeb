#pragma once

#include "base/Value.h"
#include "manager/objectPool/AbstractModel.h"
#include "manager/objectPool/ObjectPool.h"

/// One level of an achievement series, such as a hundred transports, with the player's progress towards it.
class AchievementModel final : public AbstractModel {
public:
    /// From a row of "const_achievements".
    explicit AchievementModel(const Value& row);

    /// The series and the step within it, from 1.
    int type = 0;
    int level = 0;
    /// Where the lists put it.
    int position = 0;
    int icon = 0;
    /// The prestige that redeeming pays.
    int reward = 0;
    int amountGoalOne = 0;
    /// 0 when there is only one goal.
    int amountGoalTwo = 0;
    int currentAmountOne = 0;
    int currentAmountTwo = 0;
    /// The era that it needs before it is shown; 0 for none.
    int eraCondition = 0;
    bool done = false;
    /// Hidden from the player.
    bool locked = false;
    /// The reward is redeemed.
    bool finished = false;

    /// Reached once every goal is.
    bool goalsReached() const;
    std::string nameTitle() const;
    std::string nameDesc() const;
};

class AchievementFactory final : public IPoolObjectFactory<AchievementModel> {
public:
    Ref<AchievementModel> createObject(const std::string& id, const Value& row) override;
};

/// Type ascending, then level ascending.
bool sortData(const AchievementModel& a, const AchievementModel& b);

/// Hides each level beyond the first undone one of its series, and a series' first shown level while the era is below
/// the one that it needs. `series` is in type-and-level order; `onHidden` hears of each level hidden behind another.
void lockAchievements(const std::vector<Ref<AchievementModel>>& series, int era,
                      const std::function<void(const AchievementModel&)>& onHidden);
