#pragma once

#include "system/basic/RootObject.h"

/// One attempt to get an access token from Google or Facebook. It ends in one of its callbacks.
class SocialSignIn final : public RootObject {
public:
    enum class Provider { GOOGLE, FACEBOOK };

    struct Identity {
        /// Stays the same, and is no secret.
        std::string userId;
        std::string accessToken;
    };

    SocialSignIn(const Callback<const Identity&>& onSignedIn, const Callback<>& onDeclined)
        : mOnSignedIn(onSignedIn), mOnDeclined(onDeclined) {}

    void start(Provider provider);

private:
    void startGoogle();
    void startFacebook();
    void onGoogleToken();
    void onFacebookSession();
    void decline() { finish({}); }
    void finish(const Identity& identity);

    Callback<const Identity&> mOnSignedIn;
    Callback<> mOnDeclined;
};
