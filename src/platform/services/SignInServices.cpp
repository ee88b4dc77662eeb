/*
 * Makes up a lasting identity for each provider and reports sign-in results through the event
 * loop. The token is the root of it: it is created on first need and stored, and the user id is
 * computed from it. The signed-in flag changes at once, while the event follows later.
 */
#include "platform/services/SignInServices.h"

#include "base/GUIDUtil.h"
#include "base/Teardown.h"
#include "base/sha1.h"
#include "platform/io/SecureStore.h"
#include "platform/loop/EventLoop.h"

#include <fmt/core.h>

#include <random>

std::string SignInService::accessToken() const {
    const std::string item = mProvider + "Token";
    std::string token = SecureStore::getItem(item);
    // An empty text counts as no token yet. Four numbers of eight hex digits each then make one of
    // 32 characters.
    if (token.empty()) {
        std::random_device entropy;
        token = fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
        SecureStore::setItem(item, token);
    }
    return token;
}

std::string SignInService::userId() const {
    // Hashing gives the same id for as long as the stored token stays, without showing the token
    // itself.
    return mProvider + "-" + GUIDUtil::fromBytes(sha1(accessToken()));
}

void SignInService::reportLater(const char* type, Value report) {
    EventLoop::instance()->post({this, [this, type, report] { dispatchEvent(type, report); }});
}

Ref<GoogleSignInService> GoogleSignInService::instance() {
    return Singleton<GoogleSignInService>::instance();
}

void GoogleSignInService::signIn(const std::string& /*clientId*/, bool /*extended*/) {
    mIsSignedIn = !declines;
    reportLater(mIsSignedIn ? SIGNED_IN : SIGN_IN_FAILED);
}

void GoogleSignInService::disconnect() {
    mIsSignedIn = false;
    reportLater(DISCONNECTED);
}

Ref<FacebookService> FacebookService::instance() {
    return Singleton<FacebookService>::instance();
}

void FacebookService::openSession(const std::vector<std::string>& /*readPermissions*/) {
    mIsSignedIn = !declines;
    if (mIsSignedIn)
        reportLater(OPENED, Value::record({{"userId", userId()}, {"accessToken", accessToken()}}));
    else
        reportLater(OPEN_CANCELLED);
}

void FacebookService::closeSession() {
    mIsSignedIn = false;
    reportLater(CLOSED);
}
