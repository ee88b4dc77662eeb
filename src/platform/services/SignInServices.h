#pragma once

#include "platform/loop/EventDispatcher.h"

/// What the two social sign-ins share. They answer with events, on a later turn.
///
/// The desktop asks no provider: the player is an identity that is made up once for this device, which the local
/// world accepts and a real lobby refuses.
class SignInService : public EventDispatcher {
public:
    bool isSignedIn() const { return mIsSignedIn; }

    /// For tests: the player says no.
    bool declines = false;

protected:
    explicit SignInService(std::string provider) : mProvider(std::move(provider)) {}

    std::string accessToken() const;
    std::string userId() const;
    void reportLater(const char* type, Value report = {});

    bool mIsSignedIn = false;

private:
    std::string mProvider;
};

class GoogleSignInService final : public SignInService {
public:
    static constexpr const char* SIGNED_IN = "signedIn";
    static constexpr const char* SIGN_IN_FAILED = "signInFailed";
    /// The parameter is the user's id.
    static constexpr const char* USER_INFO = "userInfo";
    /// The parameter is the access token.
    static constexpr const char* TOKEN = "token";
    static constexpr const char* DISCONNECTED = "disconnected";

    GoogleSignInService() : SignInService("google") {}
    static Ref<GoogleSignInService> instance();

    void signIn(const std::string& clientId, bool extended);
    void requestUserInfo() { reportLater(USER_INFO, userId()); }
    void requestToken() { reportLater(TOKEN, accessToken()); }
    void disconnect();
};

class FacebookService final : public SignInService {
public:
    /// The parameter of these two is a record of "userId" and perhaps "userName"; the first has "accessToken" too.
    static constexpr const char* OPENED = "opened";
    static constexpr const char* INFO = "info";
    static constexpr const char* OPEN_DISABLED = "openDisabled";
    static constexpr const char* OPEN_CANCELLED = "openCancelled";
    static constexpr const char* OPEN_FAILED = "openFailed";
    static constexpr const char* CLOSED = "closed";

    FacebookService() : SignInService("facebook") {}
    static Ref<FacebookService> instance();

    void openSession(const std::vector<std::string>& readPermissions);
    void closeSession();

    bool isSupported = true;
    std::string applicationId;
};
