#pragma once

#include "system/basic/BasicSingleton.h"

class GoogleSignInService;

/// Runs the Google sign-in and hands out an access token for the lobby.
class GoogleLogin final : public BasicSingleton {
public:
    /// The parameter is the token.
    static constexpr const char* LOGIN_TOKEN = "LOGIN_TOKEN";
    static constexpr const char* LOGIN_FAILED = "LOGIN_FAILED";
    static constexpr const char* DISCONNECTED = "DISCONNECTED";

    static Ref<GoogleLogin> getInstance();

    void init(const std::string& clientId);
    /// Signs in; or signs out, when the player is signed in already.
    void login();
    const std::string& getAccessToken() const { return mAccessToken; }
    /// Unlike the token, this stays the same and is no secret.
    const std::string& getUserId() const { return mUserId; }

    void dispose() override;

private:
    void onUserInfo(Event& event);
    void onToken(Event& event);

    Ref<GoogleSignInService> mService;
    std::string mClientId;
    std::string mAccessToken;
    std::string mUserId;
};
