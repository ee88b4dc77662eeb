/*
 * Runs the Google sign-in as a chain of events: signing in leads to a request for the user info,
 * its answer to a request for the token, and the token to LOGIN_TOKEN. Failure and disconnection
 * are passed on as events of their own. init must come before login, which uses the service
 * without a check.
 */
#include "mobile/GoogleLogin.h"

#include "base/Teardown.h"
#include "platform/services/SignInServices.h"

Ref<GoogleLogin> GoogleLogin::getInstance() {
    return Singleton<GoogleLogin>::instance();
}

void GoogleLogin::init(const std::string& clientId) {
    mClientId = clientId;
    // A repeated init only changes the client id. Registering again could make each step of the
    // chain run twice.
    if (mService)
        return;
    using Service = GoogleSignInService;
    mService = Service::instance();
    registerEventListener(mService, Service::SIGNED_IN, {this, [this] { mService->requestUserInfo(); }});
    registerEventListener(mService, Service::USER_INFO, {this, &GoogleLogin::onUserInfo});
    registerEventListener(mService, Service::TOKEN, {this, &GoogleLogin::onToken});
    registerEventListener(mService, Service::SIGN_IN_FAILED, {this, [this] { dispatchEvent(LOGIN_FAILED); }});
    registerEventListener(mService, Service::DISCONNECTED, {this, [this] { dispatchEvent(DISCONNECTED); }});
}

void GoogleLogin::login() {
    if (mService->isSignedIn())
        mService->disconnect();
    else
        mService->signIn(mClientId, true);
}

void GoogleLogin::onUserInfo(Event& event) {
    // The id is stored before the token is requested, so a listener of LOGIN_TOKEN can already
    // read getUserId.
    mUserId = event.getParam().toString();
    mService->requestToken();
}

void GoogleLogin::onToken(Event& event) {
    mAccessToken = event.getParam().toString();
    dispatchEvent(LOGIN_TOKEN, mAccessToken);
}

void GoogleLogin::dispose() {
    mService = nullptr;
    BasicSingleton::dispose();
}
