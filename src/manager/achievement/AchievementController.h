#pragma once

#include "manager/achievement/AchievementModel.h"
#include "system/basic/RootObject.h"

class AchievementManager;
struct GameModel;

/// The player's achievements: which are done, redeemed or still hidden. It raises the notifications of new and
/// redeemed ones, announces each change on `Core` and mirrors progress to the platform's game services.
class AchievementController final : public RootObject {
public:
    using Achievements = std::vector<Ref<AchievementModel>>;

    /// Asks for the list. The callback is not used.
    void init(const Value& data = {}, const Callback<>& callback = {});
    void redeemAchievement(const std::string& id);
    /// `ids` as the server takes them. Announces `EVENT_CONDITIONS_UPDATE` and then calls back.
    void updateAchievementCondition(const std::string& ids, const Callback<>& callback = {});
    /// Takes the "achievements" of the object of an answer's infos: the ids that it newly reached.
    void updateExtraData(const GameModel& model);
    /// Grants the platform's achievements that depend on the finished round.
    void updateGameCenterExclusives();

    /// Those not redeemed: unlocked before locked, done before undone, then by position.
    Achievements getOpenAchievements(bool withLocked = true) const;
    /// The done ones, redeemed or not, by position.
    Achievements getFinishedAchievements() const;
    /// Done, not redeemed and not hidden, in no order: what the HUD counts.
    Achievements getDoneAchievements() const;
    /// Null for an unknown id, and before the list has arrived.
    Ref<AchievementModel> getAchievementById(const std::string& id) const;
    Achievements getAchievementsByType(int type) const;
    int amountAchievements() const { return mAmountAchievements; }

    void dispose() override;

private:
    void onList(const Value& answer);
    void buildPool();
    void lockWhenEraKnown();
    void applyLocks();
    void onRedeemed(const Ref<AchievementModel>& achievement);
    void onConditions(const Value& answer);
    void onProfile(const Value& profile);
    void grantAssociationRank(int rank);

    Ref<AchievementManager> mManager;
    Ref<ObjectPool<AchievementModel>> mPool;
    /// The pool's models, in type-and-level order.
    Achievements mSorted;
    int mAmountAchievements = 0;
};
