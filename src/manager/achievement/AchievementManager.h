#pragma once

#include "system/basic/RootObject.h"

/// The achievement calls of the game server. Each hands the answer's value to its callback.
class AchievementManager final : public RootObject {
public:
    using ValueCallback = Callback<const Value&>;

    void init(const std::string& userID, const ValueCallback& callback) { updateData(userID, callback); }
    /// Failures come to the same callback.
    void updateData(const std::string& userID, const ValueCallback& callback);
    void redeemAchievement(int id, const Callback<>& callback);
    /// `extra` runs after `callback`.
    void updateConditions(const std::string& ids, const ValueCallback& callback, const Callback<>& extra = {});
};
