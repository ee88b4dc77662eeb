/*
 * Keeps sign-in state and achievements in memory and posts each answer to the event loop. State
 * changes at once, so `isSignedIn` is already right before the event arrives.
 */
#include "platform/services/GameServices.h"

#include "base/Teardown.h"
#include "platform/loop/EventLoop.h"

Ref<GameServices> GameServices::instance() {
    return Singleton<GameServices>::instance();
}

void GameServices::signIn() {
    // A refusal also ends an earlier sign-in.
    mIsSignedIn = !declines;
    reportLater(mIsSignedIn ? SIGNED_IN : SIGN_IN_FAILED, Value::record({{"id", "local"}}));
}

void GameServices::loadAchievements() {
    Value list = Value::list();
    for (const auto& [id, state] : achievements)
        list.push(Value::record({{"id", id}, {"state", state}}));
    reportLater(ACHIEVEMENTS_LOADED, list);
}

void GameServices::showAchievements() {
    reportLater(ACHIEVEMENTS_CLOSED);
}

void GameServices::reveal(const std::string& id) {
    // Only a hidden achievement changes: an unlocked one is not set back, and an unknown id is not
    // added.
    if (const auto found = achievements.find(id); found != achievements.end() && found->second == HIDDEN)
        found->second = REVEALED;
}

void GameServices::reportLater(const char* type, Value report) {
    EventLoop::instance()->post({this, [this, type, report] { dispatchEvent(type, report); }});
}
