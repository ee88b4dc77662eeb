/*
 * Turns each achievement request into a server call and adapts the answer to the caller's
 * callback.
 */
#include "manager/achievement/AchievementManager.h"

void AchievementManager::updateData(const std::string&, const ValueCallback& callback) {
    // Serves as both handlers of the call, so the caller must check the value's shape to tell a
    // usable answer.
    const ServerCallback onAnswer{this, [callback](const DataObject& answer) { callback(answer.value); }};
    serverCall("Achievement", "getAchievements", {}, onAnswer, onAnswer);
}

void AchievementManager::redeemAchievement(int id, const Callback<>& callback) {
    serverCall("Achievement", "redeemAchievement", {id}, {this, [callback] { callback(); }});
}

void AchievementManager::updateConditions(const std::string& ids, const ValueCallback& callback,
                                          const Callback<>& extra) {
    serverCall("Achievement", "getAchievementsConditions", {ids}, {this, [callback, extra](const DataObject& answer) {
                                                                       // The order matters: callback stores the new amounts
                                                                       // before extra lets the requester read them.
                                                                       callback(answer.value);
                                                                       extra();
                                                                   }});
}
