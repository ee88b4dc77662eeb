#pragma once

#include "localworld/game/Parameter.h"
#include "localworld/lobby/Outbox.h"
#include "localworld/lobby/Secrets.h"
#include "localworld/lobby/SignInThrottle.h"
#include "localworld/storage/Store.h"

#include <stdexcept>

namespace localworld {

class World;
class Worlds;
struct Options;

/// Thrown to answer a lobby call with a fault. The client shows "IDS_ERROR_CODE_" and the code, or else the message.
class LobbyFault : public std::runtime_error {
public:
    enum Code {
        NO_SUCH_WORLD = 404,
        BAD_REQUEST = 1000,
        NOT_SIGNED_IN = 5200,
        WRONG_PASSWORD = 5201,
        UNKNOWN_GUEST = 5202,
        TOO_MANY_ATTEMPTS = 5203,
        NO_AVATAR = 5301,
        BAD_EMAIL = 5410,
        EMAIL_TAKEN = 5411,
        UNKNOWN_EMAIL = 5412,
        PASSWORD_TOO_SHORT = 5421,
        BAD_ACTIVATION_CODE = 5430,
        NOT_A_GUEST = 5440,
        SOCIAL_ACCOUNT_TAKEN = 5441,
        NO_MAIL = 5450,
        TOO_MANY_MAILS = 5451,
        TOO_MANY_ACTIVATION_MAILS = 5452,
        FRIEND_NAME_MISSING = 2001,
        FRIEND_NAME_TOO_LONG = 2002,
        OWN_NAME_MISSING = 2012,
        OWN_NAME_TOO_LONG = 2013,
        FRIEND_EMAIL_INVALID = 2021,
        FRIEND_INVITED_ALREADY = 2023,
        MESSAGE_TOO_LONG = 2032,
        TOO_MANY_INVITATIONS = 2040,
    };

    LobbyFault(Code code, const std::string& message) : std::runtime_error(message), mCode(code) {}
    Code code() const { return mCode; }

private:
    Code mCode;
};

/// An account's place in one world. Its id is the user id there.
struct Avatar {
    Id id;
    Time lastLogin = 0;
    STORED(Avatar, id, lastLogin)
};

struct LobbyAccount {
    Id id;
    std::string email;
    std::string passwordHash;
    /// The digests of the tokens that sign in, by "guest", "google" or "facebook".
    std::map<std::string, std::string> tokens;
    /// The digest of the current session's id.
    std::string session;
    std::vector<int> newsletters;
    std::string language;
    std::map<std::string, Avatar> avatars;
    /// The hash of the password that a forgotten password's mail carries, and until when it signs in once. Once used,
    /// the digest of the session that it opened: only there, and until then, does it pass for the current password.
    std::string oneTimeHash;
    Time oneTimeUntil = 0;
    std::string oneTimeSession;
    /// When the first of the last hour's mails with a one-time password went out, and how many have since.
    Time resetMailsSince = 0;
    int resetMails = 0;
    /// The same for the mails that tell that the account is active.
    Time activationMailsSince = 0;
    int activationMails = 0;
    /// When the account last sent an invitation, and how many that day.
    Time invitingDay = 0;
    int invitationsThatDay = 0;
    STORED(LobbyAccount, id, email, passwordHash, tokens, session, newsletters, language, avatars, oneTimeHash,
           oneTimeUntil, oneTimeSession, resetMailsSince, resetMails, activationMailsSince, activationMails,
           invitingDay, invitationsThatDay)
};

/// The accounts, and their way into the worlds. An account is active from the start; what it would get by mail goes
/// to the `Outbox`.
class Lobby {
public:
    Lobby(Database& database, Worlds& worlds, const Options& options, std::string baseUrl);

    /// Carries out a method, such as "mobile.login", in a transaction. Throws `LobbyFault` to refuse it. `address` is
    /// the caller's, for slowing down the guessing of passwords.
    Value call(const std::string& method, const ValueList& parameters, const std::string& address = {});
    const Outbox& outbox() const { return mOutbox; }

private:
    using Method = Value (*)(Lobby&, const Parameter&);
    static const std::map<std::string, Method>& methods();

    LobbyAccount& newAccount();
    LobbyAccount& signedIn(const Parameter& session);
    LobbyAccount& signedInGuest(const Parameter& session);
    LobbyAccount* findByEmail(const Parameter& email);
    LobbyAccount* findByToken(const std::string& provider, const Parameter& token);
    World& worldOf(const Parameter& id);
    Id newId();

    void setEmail(LobbyAccount& account, const Parameter& email);
    std::string languageOf(const LobbyAccount& account) const;
    World* worldOfAvatar(const LobbyAccount& account, const Id& avatarId);
    void setPassword(LobbyAccount& account, const Parameter& password) const;
    /// Refuses a wrong password, and any password while the throttle holds the account (by its e-mail address `key`)
    /// or the caller back.
    void checkPassword(LobbyAccount* account, const std::string& key, const Parameter& password);
    void checkNotThrottled(const std::string& key);
    bool isOneTimePasswordOfSession(const LobbyAccount& account, const Parameter& password) const;

    Value login(const Parameter& parameters);
    Value loginGuest(const Parameter& parameters);
    Value loginSocial(const std::string& provider, const Parameter& parameters);
    Value logout(const Parameter& parameters);
    Value createAccount(const Parameter& parameters);
    Value createGuest();
    Value upgradeAccount(const Parameter& parameters);
    Value upgradeSocial(const std::string& provider, const Parameter& parameters);
    Value deleteAccount(const Parameter& parameters);
    Value accountData(const Parameter& parameters);
    Value setAccountData(const Parameter& parameters);
    Value changePassword(const Parameter& parameters);
    Value changeEmail(const Parameter& parameters);
    Value setLanguage(const Parameter& parameters);
    Value mailAccount(const Parameter& email);
    Value sendResetCode(const Parameter& email);
    Value sendInvitation(const Parameter& parameters);

    Value describe(World& world) const;
    Value listWorlds();
    Value listOwnWorlds(const Parameter& parameters);
    Value createAvatar(const Parameter& parameters);
    Value enterWorld(const Parameter& parameters);

    Store mStore;
    Worlds& mWorlds;
    const Options& mOptions;
    std::string mBaseUrl;
    Outbox mOutbox;
    SignInThrottle mThrottle;
    /// The address of the call being carried out.
    std::string mCaller;
};

} // namespace localworld
