#pragma once

#include "system/basic/BasicSingleton.h"
#include "system/lumerd/LumerdGameWorld.h"
#include "system/network/XMLRPCServerInterface.h"

#include <map>

/// The client of the lobby and account service. It keeps the session, the chosen world and that world's login token
/// for the whole run. A beta code is a text, or `{}` for none.
class Lumerd final : public BasicSingleton {
public:
    /// Gets the list of the answer's values; the result is item 0.
    using Success = XMLRPCSuccessCallback;
    /// Gets the fault's code and text; `faultMessage` words them for the player.
    using Failure = XMLRPCFailCallback;
    using Worlds = std::vector<Ref<LumerdGameWorld>>;
    using Text = std::string_view;

    static constexpr const char* ENDPOINT_PATH = "/api/xml-rpc/mobile/1.2";
    static constexpr int NEWSLETTER_CHANNEL = 4;

    static Ref<Lumerd> getInstance();
    /// The game's own text for the code where there is one, else the lobby's.
    static std::string faultMessage(int code, const std::string& text);
    /// "android", "ios" or "web".
    static std::string getPlatform();

    void setRequestURL(std::string url) { mRequestURL = std::move(url); }

    // The result of these becomes the session.
    void login(Text email, Text password, Text deviceId, const Success& ok = {}, const Failure& fail = {});
    void instantLogin(Text token, Text deviceId, const Success& ok = {}, const Failure& fail = {});
    void createAccount(Text email, Text password, Text deviceId, Text country, Text gameWorldId, const Value& betaCode,
                       const Success& ok = {}, const Failure& fail = {});
    void createInstantAccount(Text betaCode, const Success& ok = {}, const Failure& fail = {});
    void handleGoogle(Text handler, Text token, Text deviceId, const Value& betaCode, const Success& ok = {},
                      const Failure& fail = {});
    void loginGoogle(Text token, Text deviceId, const Value& betaCode, const Success& ok = {},
                     const Failure& fail = {});
    void registerGoogle(Text token, Text deviceId, const Value& betaCode, const Success& ok = {},
                        const Failure& fail = {});
    void upgradeGoogle(Text token, Text deviceId, const Value& betaCode, const Success& ok = {},
                       const Failure& fail = {});
    void loginFacebook(Text token, Text deviceId, const Value& betaCode, const Success& ok = {},
                       const Failure& fail = {});
    void registerFacebook(Text token, Text deviceId, const Value& betaCode, const Success& ok = {},
                          const Failure& fail = {});
    void upgradeFacebook(Text token, Text deviceId, const Value& betaCode, const Success& ok = {},
                         const Failure& fail = {});

    // The account.
    void upgradeAccount(Text email, Text password, Text deviceId, const Value& betaCode, const Success& ok = {},
                        const Failure& fail = {});
    void deleteAccount(Text deviceId, const Success& ok = {}, const Failure& fail = {});
    void logout(Text deviceId, const Success& ok = {}, const Failure& fail = {});
    /// `data` holds what is to change: "newsletter" (a list of channels) or "email".
    void setAccountData(const Value& data, const Success& ok = {}, const Failure& fail = {});
    /// The result has "newsletter" and "active".
    void getAccountData(const Success& ok = {}, const Failure& fail = {});
    void resendActivationMail(Text email, const Success& ok = {}, const Failure& fail = {});
    void activate(Text code, const Success& ok = {}, const Failure& fail = {});
    void getAvailableSubscriptionChannels(const Success& ok = {}, const Failure& fail = {});
    void sendPasswordResetCode(Text email, Text countryId, Text portalId, const Success& ok = {},
                               const Failure& fail = {});
    void changePassword(Text oldPassword, Text newPassword, const Success& ok = {}, const Failure& fail = {});
    void changeEmail(Text email, Text password, const Success& ok = {}, const Failure& fail = {});
    void sendInvitation(Text avatarId, Text email, Text friendName, Text ownName, Text message, const Success& ok = {},
                        const Failure& fail = {});
    void setPreferredLanguage(Text language, const Success& ok = {}, const Failure& fail = {});

    // The worlds.
    void getGameworlds(const Success& ok = {}, const Failure& fail = {});
    /// Those on which the account has an avatar.
    void getAvailableGameworlds(const Success& ok = {}, const Failure& fail = {});
    // These two act on the selected world.
    void createAvatar(const Value& data, const Success& ok = {}, const Failure& fail = {}, Text name = {});
    void loginToGameWorld(const Success& ok = {}, const Failure& fail = {});

    std::string getSessionId() const { return mSessionId.toString(); }
    const std::string& getGameWorldAuthToken() const { return mGameWorldAuthToken; }
    void setSelectedGameWorld(Ref<LumerdGameWorld> world) { mSelectedGameWorld = std::move(world); }
    Ref<LumerdGameWorld> getSelectedGameWorld() const { return mSelectedGameWorld; }

    // What the last two list answers held: the lobby's list first, then the account's.
    Worlds getAllGameWorlds() const;
    const std::vector<Ref<LumerdAvailableGameWorld>>& getAllAvailableGameWorlds() const { return mAvailableGameWorlds; }
    Worlds getGameWorldsByStatus(const std::vector<std::string>& statuses) const;
    /// The country "ALL" gives every world, whatever its status.
    Worlds getGameWorldsByCountry(Text country, const std::optional<std::vector<std::string>>& statuses = {}) const;
    Ref<LumerdGameWorld> getGameWorldById(Text id) const;
    void dumpGameWorlds() const;

    void dispose() override;

private:
    using Keep = void (Lumerd::*)(const Value& result);

    void call(Text method, const ValueList& parameters, const Success& ok, const Failure& fail);
    void callAndKeep(Text method, const ValueList& parameters, Keep keep, const Success& ok, const Failure& fail);
    void signIn(Text method, const ValueList& parameters, const Success& ok, const Failure& fail);
    void keepSession(const Value& result) { mSessionId = result.toString(); }
    void keepAuthToken(const Value& result) { mGameWorldAuthToken = result.toString(); }
    void keepWorlds(const Value& result);
    void keepAvailableWorlds(const Value& result);

    std::string mRequestURL;
    /// None before the first sign-in, which goes out as nil.
    Value mSessionId;
    Ref<LumerdGameWorld> mSelectedGameWorld;
    std::string mGameWorldAuthToken;
    /// By method. Of two calls that overlap, the later caller gets both answers.
    std::map<std::string, Success> mSuccessSlots;
    Worlds mGameWorlds;
    std::vector<Ref<LumerdAvailableGameWorld>> mAvailableGameWorlds;
};
