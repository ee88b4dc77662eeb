/*
 * Runs one sign-in with Google or Facebook and brings both to the same end. Each provider's events
 * lead to `finish`, which disposes this object and then calls exactly one of the two callbacks,
 * depending on whether there is an access token.
 */
#include "screens/startflow/SocialSignIn.h"

#include "mobile/AppConfig.h"
#include "mobile/FacebookCtrl.h"
#include "mobile/GoogleLogin.h"

void SocialSignIn::start(Provider provider) {
    if (provider == Provider::GOOGLE)
        startGoogle();
    else
        startFacebook();
}

void SocialSignIn::startGoogle() {
    const Ref<GoogleLogin> google = GoogleLogin::getInstance();
    google->init(AppConfig::current()->googleLoginID);
    // The listeners are in place before `login`, so an answer that comes at once is not missed.
    registerEventListener(google, GoogleLogin::LOGIN_TOKEN, {this, &SocialSignIn::onGoogleToken});
    registerEventListener(google, GoogleLogin::LOGIN_FAILED, {this, &SocialSignIn::decline});
    registerEventListener(google, GoogleLogin::DISCONNECTED, {this, &SocialSignIn::decline});
    google->login();
}

void SocialSignIn::onGoogleToken() {
    const Ref<GoogleLogin> google = GoogleLogin::getInstance();
    finish({google->getUserId(), google->getAccessToken()});
}

void SocialSignIn::startFacebook() {
    const Ref<FacebookCtrl> facebook = FacebookCtrl::getInstance();
    // With session data already present there is no sign-in, and the callback runs before `start`
    // returns.
    if (facebook->data())
        return onFacebookSession();
    registerEventListener(facebook, FacebookCtrl::SESSION_OPENED, {this, &SocialSignIn::onFacebookSession});
    registerEventListener(facebook, FacebookCtrl::SESSION_DECLINED, {this, &SocialSignIn::decline});
    facebook->signIn();
}

void SocialSignIn::onFacebookSession() {
    const Value& session = FacebookCtrl::getInstance()->data();
    finish({session["userId"].toString(), session["accessToken"].toString()});
}

// An empty token counts as declined, which is how `decline` works with its empty identity. The
// callbacks run after the disposal, so they must not count on this attempt still being usable.
void SocialSignIn::finish(const Identity& identity) {
    dispose();
    if (identity.accessToken.empty())
        mOnDeclined();
    else
        mOnSignedIn(identity);
}
