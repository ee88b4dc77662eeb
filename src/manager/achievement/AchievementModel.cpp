/*
 * Reads achievement levels from table rows, makes their texts and decides which are hidden. The
 * order given by sortData is what lockAchievements needs, since it looks back only one model.
 */
#include "manager/achievement/AchievementModel.h"

#include "system/lang/Locale.h"
#include "system/lang/TagReplacer.h"
#include "utils/Utils.h"

#include <algorithm>

namespace {

/// Their description has a form of its own for a goal of one.
constexpr int TYPES_WITH_SINGULAR[] = {41, 260, 300, 340};

} // namespace

AchievementModel::AchievementModel(const Value& row)
    : type(row["type"].toInt()), level(row["level"].toInt()), position(row["position"].toInt()),
      icon(row["icon"].toInt()), reward(row["reward"].toInt()), amountGoalOne(row["amountOne"].toInt()),
      amountGoalTwo(row["amountTwo"].toInt()), eraCondition(row["era"].toInt()) {}

bool AchievementModel::goalsReached() const {
    // A second goal of 0 counts as met, whatever its amount.
    return currentAmountOne >= amountGoalOne && (amountGoalTwo == 0 || currentAmountTwo >= amountGoalTwo);
}

std::string AchievementModel::nameTitle() const {
    return Locale::translate("IDS_TITLE_ACH_" + Utils::ndigits(type, 3), // NOCHECK
                             {Locale::number(position), Utils::romanize(level)});
}

std::string AchievementModel::nameDesc() const {
    // The text shows one number, the second goal where there is one: goals 5 and 20 give 20.
    const int goal = amountGoalTwo != 0 ? amountGoalTwo : amountGoalOne;
    std::string id = "IDS_DESC_ACH_" + Utils::ndigits(type, 3); // NOCHECK
    if (goal == 1 && std::ranges::count(TYPES_WITH_SINGULAR, type) > 0)
        id += "_ONE";
    return TagReplacer::replaceTags(Locale::translate(id, {}, false), {goal});
}

Ref<AchievementModel> AchievementFactory::createObject(const std::string&, const Value& row) {
    return make<AchievementModel>(row);
}

bool sortData(const AchievementModel& a, const AchievementModel& b) {
    return std::pair(a.type, a.level) < std::pair(b.type, b.level);
}

void lockAchievements(const std::vector<Ref<AchievementModel>>& series, int era,
                      const std::function<void(const AchievementModel&)>& onHidden) {
    const AchievementModel* previous = nullptr;
    for (const Ref<AchievementModel>& achievement : series) {
        // With level 1 done and 2 and 3 undone, level 2 passes on to the era test and level 3 is
        // locked.
        if (previous && previous->type == achievement->type && !previous->done) {
            achievement->locked = true;
            onHidden(*achievement);
        } else {
            // Assigned either way, so a new pass also lifts old locks. A condition of 2 hides the
            // level in era 1 and shows it in era 2.
            achievement->locked = achievement->eraCondition > era;
        }
        // Moves on past locked levels too, so the chain reaches the end of the series.
        previous = achievement.get();
    }
}
