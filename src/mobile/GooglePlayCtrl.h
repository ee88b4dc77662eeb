#pragma once

#include "system/basic/RootObject.h"

#include <map>

/// Signs the player in to the platform's game services, and unlocks and reveals the achievements there.
class GooglePlayCtrl final : public RootObject {
public:
    static constexpr const char* SHARED_OBJECT_SAVE = "gamecenterSignedIn";
    static constexpr const char* LOCAL_OBJECT = "localData";

    static Ref<GooglePlayCtrl> getInstance();

    /// Until this has run on a device with game services, nothing else has an effect.
    void init(const std::string& clientId);
    /// Calls back once the achievements have loaded, or at once when the player is signed in.
    void signIn(const Callback<>& onSignedIn = {});
    /// Signs in again when the last sign-in succeeded.
    void checkPreviousLogin();
    void showAchievementsUI();
    void unlockAchievement(const std::string& id);
    void revealAchievement(const std::string& id);
    /// For an achievement of the game that is done: reveals the first hidden one of its type.
    void revealNextAchievement(const std::string& id);
    /// Reveals the first hidden one of `series`, ids in the achievement controller's order.
    void revealFirstHidden(const std::vector<std::string>& series);

    const Value& googlePlayer() const { return mPlayer; }
    /// Records of "id" and "state".
    const std::map<std::string, Value>& gameserviceAchievements() const { return mAchievements; }
    Value getGameserviceAchievementByID(const std::string& id) const;

private:
    void onSignedIn(Event& event);
    void onSignedOut();
    void onAchievementsLoaded(Event& event);
    void removePreloader();

    bool mIsStarted = false;
    Value mPlayer;
    Callback<> mOnSignedIn;
    std::map<std::string, Value> mAchievements;
};
