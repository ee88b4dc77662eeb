/*
 * Connects the game to the platform's game services. A sign-in stores the player, remembers the
 * success on the device and loads the achievements; only when these arrive does the waiting
 * callback run. The achievements are cached by id, and that cache decides which hidden one is
 * revealed next.
 */
#include "mobile/GooglePlayCtrl.h"

#include "base/Log.h"
#include "base/Teardown.h"
#include "manager/achievement/AchievementController.h"
#include "manager/core/Core.h"
#include "platform/io/LocalStore.h"
#include "platform/services/GameServices.h"
#include "screens/overlay/AbstractGameOverlay.h"

Ref<GooglePlayCtrl> GooglePlayCtrl::getInstance() {
    return Singleton<GooglePlayCtrl>::instance();
}

void GooglePlayCtrl::init(const std::string& clientId) {
    const Ref<GameServices> services = GameServices::instance();
    // Returning here leaves mIsStarted false, which turns signing in, unlocking and revealing into
    // calls without effect.
    if (!services->isSupported)
        return;
    registerEventListener(services, GameServices::SIGNED_IN, {this, &GooglePlayCtrl::onSignedIn});
    registerEventListener(services, GameServices::SIGN_IN_FAILED, {this, &GooglePlayCtrl::onSignedOut});
    registerEventListener(services, GameServices::SIGNED_OUT, {this, &GooglePlayCtrl::onSignedOut});
    registerEventListener(services, GameServices::ACHIEVEMENTS_LOADED, {this, &GooglePlayCtrl::onAchievementsLoaded});
    registerEventListener(services, GameServices::ACHIEVEMENTS_ERROR,
                          {this, [] { logDebug("The platform's achievements cannot be loaded"); }});
    registerEventListener(services, GameServices::ACHIEVEMENTS_CLOSED, {this, &GooglePlayCtrl::removePreloader});
    services->clientId = clientId;
    services->environment = "sandbox";
    mIsStarted = true;
}

void GooglePlayCtrl::signIn(const Callback<>& onSignedIn) {
    if (!mIsStarted)
        return;
    mOnSignedIn = onSignedIn;
    // The member is emptied before the callback runs, so it fires once and may itself call signIn
    // with a new one. If the player is signed in already, it does not wait for the achievements to
    // load.
    if (GameServices::instance()->isSignedIn())
        std::exchange(mOnSignedIn, nullptr)();
    else
        GameServices::instance()->signIn();
}

void GooglePlayCtrl::checkPreviousLogin() {
    // The mark is set by a successful sign-in and cleared by a failed one or a sign-out, so a
    // player who has never signed in is not asked at launch.
    if (LocalStore::open(LOCAL_OBJECT)->get(SHARED_OBJECT_SAVE))
        signIn();
}

void GooglePlayCtrl::onSignedIn(Event& event) {
    mPlayer = event.getParam();
    LocalStore::open(LOCAL_OBJECT)->set(SHARED_OBJECT_SAVE, true);
    // Entries of a player signed in before must not mix with those of the new one.
    mAchievements.clear();
    GameServices::instance()->loadAchievements();
}

void GooglePlayCtrl::onSignedOut() {
    LocalStore::open(LOCAL_OBJECT)->set(SHARED_OBJECT_SAVE, false);
    // showAchievementsUI may have put up a preloader that waits for this sign-in; without this
    // call it would stay on the screen.
    removePreloader();
}

void GooglePlayCtrl::onAchievementsLoaded(Event& event) {
    // Entries are overwritten by id, so a reload after a reveal refreshes the states without
    // clearing the map.
    for (const Value& achievement : event.getParam().items())
        mAchievements[achievement["id"].toString()] = achievement;
    std::exchange(mOnSignedIn, nullptr)();
}

// An id that the platform did not list gives an empty value instead of an error.
Value GooglePlayCtrl::getGameserviceAchievementByID(const std::string& id) const {
    const auto found = mAchievements.find(id);
    return found == mAchievements.end() ? Value() : found->second;
}

void GooglePlayCtrl::showAchievementsUI() {
    if (!mIsStarted)
        return;
    // The preloader goes up first because a signed-in player gets the achievements within the next
    // call. It comes down when they are closed, or when the sign-in fails or ends.
    core()->gameOverlay()->addPreloaderToUI();
    signIn({GameServices::instance(), &GameServices::showAchievements});
}

void GooglePlayCtrl::removePreloader() {
    // There may be no overlay when a service event arrives.
    if (const Ref<AbstractGameOverlay> hud = core()->gameOverlay())
        hud->removePreloaderFromActiveScreen();
}

void GooglePlayCtrl::unlockAchievement(const std::string& id) {
    if (mIsStarted)
        GameServices::instance()->unlock(id);
}

void GooglePlayCtrl::revealAchievement(const std::string& id) {
    if (mIsStarted)
        GameServices::instance()->reveal(id);
}

void GooglePlayCtrl::revealNextAchievement(const std::string& id) {
    const Ref<AchievementController> achievements = core()->achievementCtrl();
    const Ref<AchievementModel> achievement = achievements ? achievements->getAchievementById(id) : nullptr;
    // Only a reached achievement opens the next one. A missing controller or an unknown id ends
    // here too.
    if (!achievement || !(achievement->done || achievement->finished))
        return;
    AchievementController::Achievements ofType = achievements->getAchievementsByType(achievement->type);
    // The order decides which level counts as next. The sort works on a local list, and levels
    // that compare equal keep their places.
    std::ranges::stable_sort(ofType, [](const auto& a, const auto& b) { return sortData(*a, *b); });
    std::vector<std::string> series;
    for (const Ref<AchievementModel>& level : ofType)
        series.push_back(level->id());
    revealFirstHidden(series);
}

void GooglePlayCtrl::revealFirstHidden(const std::vector<std::string>& series) {
    for (const std::string& id : series) {
        // With a series of A visible, B hidden and C hidden, this reveals B and stops; C waits for
        // a later call.
        if (getGameserviceAchievementByID(id)["state"] == Value(GameServices::HIDDEN)) {
            revealAchievement(id);
            // The reload brings the new state into the cache. Without it, the next call would
            // still find the same achievement hidden.
            return GameServices::instance()->loadAchievements();
        }
    }
}
