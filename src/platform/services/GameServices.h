#pragma once

#include "platform/loop/EventDispatcher.h"

#include <map>

/// The platform's player account and achievements. It answers with events, on a later turn.
/// The desktop has none: only a test switches `isSupported` on.
class GameServices final : public EventDispatcher {
public:
    /// The parameter is the player's record.
    static constexpr const char* SIGNED_IN = "signedIn";
    static constexpr const char* SIGN_IN_FAILED = "signInFailed";
    static constexpr const char* SIGNED_OUT = "signedOut";
    /// The parameter is a list of records of "id" and "state".
    static constexpr const char* ACHIEVEMENTS_LOADED = "achievementsLoaded";
    static constexpr const char* ACHIEVEMENTS_ERROR = "achievementsError";
    static constexpr const char* ACHIEVEMENTS_CLOSED = "achievementsClosed";

    enum AchievementState { UNLOCKED, REVEALED, HIDDEN };

    static Ref<GameServices> instance();

    bool isSignedIn() const { return mIsSignedIn; }
    void signIn();
    void loadAchievements();
    void showAchievements();
    void unlock(const std::string& id) { achievements[id] = UNLOCKED; }
    void reveal(const std::string& id);

    bool isSupported = false;
    bool declines = false;
    std::string clientId;
    std::string environment;
    std::map<std::string, AchievementState> achievements;

private:
    void reportLater(const char* type, Value report = {});

    bool mIsSignedIn = false;
};
