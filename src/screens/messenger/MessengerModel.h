#pragma once

#include "base/Value.h"
#include "system/basic/RootObject.h"

class OptionsManager;

/// The player's switches of the forums' notifications, keyed "MOB_" and the city's or association's id. It copies
/// them from the options when a game first asks for it, and each game has its own: after a restart the next account
/// never saves the switches of the one before.
class MessengerModel final : public RootObject {
public:
    /// On the forum screens, with {threadID: the forum's key}, when a switch changed.
    static constexpr const char* NOTIFICATIONS_CHANGED = "notifications_changed";

    /// The model of the running game.
    static Ref<MessengerModel> getInstance();

    explicit MessengerModel(const Ref<OptionsManager>& options);

    /// Absent when the player never switched it; that counts as on.
    Value getNotificationValue(const std::string& forumKey) const;
    bool isSwitchedOn(const std::string& forumKey) const;
    void setNotificationValue(const std::string& forumKey, bool on);
    /// Copies the switches into the options, which the caller then saves.
    void applyNotifications();

private:
    Weak<OptionsManager> mOptions;
    Value mValues;
};
