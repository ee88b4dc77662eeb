/*
 * Signs players in and looks after their accounts. Each call names a method, which `methods()`
 * maps to a handler that `call` runs inside one store transaction. A handler reads its parameters
 * by position, finds its account by session, e-mail address or token, changes that record in
 * place, and answers with a value or throws a `LobbyFault`. Of sessions and tokens the account
 * keeps just the digests, and it has room for one session, so a new sign-in ends the one before.
 * Ordinary password checks pass through the throttle, which is held beside the store.
 */
#include "localworld/lobby/Lobby.h"

#include "base/Clock.h"
#include "base/Log.h"
#include "base/Text.h"
#include "localworld/LocalWorld.h"
#include "localworld/world/Players.h"
#include "localworld/world/Referrals.h"
#include "localworld/world/World.h"
#include "localworld/world/Worlds.h"

namespace localworld {
namespace {

// These three are keys in the stored `LobbyAccount::tokens`. With another spelling here, tokens
// stored earlier would no longer be found.
constexpr const char* GUEST = "guest";
constexpr const char* GOOGLE = "google";
constexpr const char* FACEBOOK = "facebook";
constexpr int MIN_PASSWORD_LENGTH = 5;
constexpr int MAX_EMAIL_LENGTH = 254;
constexpr int GAME_NEWSLETTER = 4;
/// A forgotten password's mail carries a password of this many letters and digits, which signs in once within a day.
constexpr size_t ONE_TIME_PASSWORD_LENGTH = 10;
constexpr Time ONE_TIME_PASSWORD_LIFE = DAY;
// This limit and the next count UTF-16 units after trimming, not bytes.
constexpr int MAX_NAME_LENGTH = 30;
constexpr int MAX_MESSAGE_LENGTH = 500;
constexpr int MAX_INVITATIONS_A_DAY = 20;
/// Anyone may ask for a one-time password or the activation mail, and each lands in the outbox: a few of each an hour
/// for an account are plenty, as each one-time password replaces the pending one.
constexpr int MAX_MAILS_ON_REQUEST_AN_HOUR = 3;

struct LobbyCounter {
    // Counts accounts and avatars together, as both get their ids from `newId`. It must not go
    // back, or the seed text of an earlier id would come up again.
    int idsGiven = 0;
    STORED(LobbyCounter, idsGiven)
};

std::string readEmail(const Parameter& email) {
    const std::string address = toLowerAscii(trim(email.text()));
    const std::vector<std::string> halves = split(address, "@");
    // Checks the shape alone: one "@" with something on both sides, so "ann@" and "a@b@c" are
    // refused.
    if (halves.size() != 2 || halves[0].empty() || halves[1].empty() || address.size() > MAX_EMAIL_LENGTH ||
        address.find_first_of(" \t\r\n") != std::string::npos) {
        throw LobbyFault(LobbyFault::BAD_EMAIL, "This is not a valid e-mail address.");
    }
    return address;
}

/// Counts a mail that somebody asked for against the hour that began with the first of them; false when the hour has
/// had its mails.
bool mayMailAgain(Time& hourSince, int& mailsInHour) {
    // A new account has `hourSince` 0, so its first mail opens the window. With mails at 10:00,
    // 10:10 and 10:20, a fourth at 10:59 is refused, and one at 11:00 opens a new window and
    // counts as its first.
    if (const Time now = wallNowMs(); now - hourSince >= HOUR) {
        hourSince = now;
        mailsInHour = 0;
    }
    // A refused request is not counted and does not move the window, so asking again and again
    // does not prolong the wait.
    if (mailsInHour >= MAX_MAILS_ON_REQUEST_AN_HOUR)
        return false;
    ++mailsInHour;
    return true;
}

// The plain session id exists just in the answer to the client. Later calls send it back, and
// `signedIn` digests it again to compare.
Value startSession(LobbyAccount& account) {
    const std::string session = newToken();
    account.session = tokenDigest(session);
    return session;
}

} // namespace

// `mWorlds` and `mOptions` are kept as references, so both objects must outlive the lobby. The
// outbox gets the data directory; with an empty one it writes no files.
Lobby::Lobby(Database& database, Worlds& worlds, const Options& options, std::string baseUrl)
    : mStore(database, "lobby"), mWorlds(worlds), mOptions(options), mBaseUrl(std::move(baseUrl)),
      mOutbox(options.dataDirectory) {}

const std::map<std::string, Lobby::Method>& Lobby::methods() {
    using P = const Parameter&;
    // The lambdas capture nothing, so each converts to the plain function pointer `Method`.
    // Registering and signing in with a provider share one handler, because `loginSocial` makes an
    // account for a token it does not know.
    static const std::map<std::string, Method> methods = {
        {"mobile.login", [](Lobby& lobby, P p) { return lobby.login(p); }},
        {"mobile.loginInstant", [](Lobby& lobby, P p) { return lobby.loginGuest(p); }},
        {"mobile.loginGoogle", [](Lobby& lobby, P p) { return lobby.loginSocial(GOOGLE, p); }},
        {"mobile.loginFacebook", [](Lobby& lobby, P p) { return lobby.loginSocial(FACEBOOK, p); }},
        {"mobile.registerGoogle", [](Lobby& lobby, P p) { return lobby.loginSocial(GOOGLE, p); }},
        {"mobile.registerFacebook", [](Lobby& lobby, P p) { return lobby.loginSocial(FACEBOOK, p); }},
        {"mobile.logout", [](Lobby& lobby, P p) { return lobby.logout(p); }},
        {"mobile.createAccount", [](Lobby& lobby, P p) { return lobby.createAccount(p); }},
        {"mobile.createInstantAccount", [](Lobby& lobby, P) { return lobby.createGuest(); }},
        {"mobile.upgradeAccount", [](Lobby& lobby, P p) { return lobby.upgradeAccount(p); }},
        {"mobile.upgradeGoogle", [](Lobby& lobby, P p) { return lobby.upgradeSocial(GOOGLE, p); }},
        {"mobile.upgradeFacebook", [](Lobby& lobby, P p) { return lobby.upgradeSocial(FACEBOOK, p); }},
        {"mobile.deleteAccount", [](Lobby& lobby, P p) { return lobby.deleteAccount(p); }},
        {"mobile.getAccountData", [](Lobby& lobby, P p) { return lobby.accountData(p); }},
        {"mobile.setAccountData", [](Lobby& lobby, P p) { return lobby.setAccountData(p); }},
        {"mobile.changePassword", [](Lobby& lobby, P p) { return lobby.changePassword(p); }},
        {"mobile.changeEmail", [](Lobby& lobby, P p) { return lobby.changeEmail(p); }},
        {"mobile.setPreferredLanguage", [](Lobby& lobby, P p) { return lobby.setLanguage(p); }},
        {"mobile.resendActivationEmail", [](Lobby& lobby, P p) { return lobby.mailAccount(p[0]); }},
        {"mobile.sendPasswordResetCode", [](Lobby& lobby, P p) { return lobby.sendResetCode(p[0]); }},
        {"mobile.sendInvitation", [](Lobby& lobby, P p) { return lobby.sendInvitation(p); }},
        {"mobile.activate",
         [](Lobby&, P) -> Value { throw LobbyFault(LobbyFault::BAD_ACTIVATION_CODE, "This code is not valid."); }},
        {"mobile.getAvailableSubscriptionChannels",
         [](Lobby& lobby, P p) {
             // Called for its refusal alone: without a valid session the list is not given out.
             lobby.signedIn(p[0]);
             return Value::list({GAME_NEWSLETTER});
         }},
        {"mobile.getGameWorlds", [](Lobby& lobby, P) { return lobby.listWorlds(); }},
        {"mobile.getAvailableGameWorlds", [](Lobby& lobby, P p) { return lobby.listOwnWorlds(p); }},
        {"mobile.createAvatar", [](Lobby& lobby, P p) { return lobby.createAvatar(p); }},
        {"mobile.loginToGameWorld", [](Lobby& lobby, P p) { return lobby.enterWorld(p); }},
    };
    return methods;
}

Value Lobby::call(const std::string& method, const ValueList& parameters, const std::string& address) {
    // The throttle checks read the address from this member instead of taking it through every
    // handler. It holds one call's address, so calls must not overlap.
    mCaller = address;
    const auto found = methods().find(method);
    if (found == methods().end()) {
        logError("The local world has no function {}", method);
        throw LobbyFault(LobbyFault::BAD_REQUEST, "There is no such method.");
    }
    Value result;
    try {
        // A `Refusal` from inside the handler becomes BAD_REQUEST with its own text. A
        // `LobbyFault` is not caught here and reaches the caller with the code it was thrown with.
        mStore.transaction([&] { result = found->second(*this, Parameter(parameters, "parameters")); });
    } catch (const Refusal& refusal) {
        throw LobbyFault(LobbyFault::BAD_REQUEST, refusal.what());
    }
    return result;
}

Id Lobby::newId() {
    // The seed text joins the configured seed and the raised counter, so with seed 7 the first id
    // comes from "lobby/7/1" and the second from "lobby/7/2". The counter is stored, so a restart
    // does not begin again at 1.
    Random random(Random::seedFrom(fmt::format("lobby/{}/{}", mOptions.seed, ++mStore.edit<LobbyCounter>().idsGiven)));
    return randomId(random);
}

// The record starts without address, password or token. The caller must add a way to sign in, or
// nobody could return to the account.
LobbyAccount& Lobby::newAccount() {
    const Id id = newId();
    LobbyAccount& account = mStore.edit<LobbyAccount>(id);
    account.id = id;
    return account;
}

// Goes through all accounts and compares digests, as the session id carries no hint of its
// account. Handlers that need a signed-in player start here, so a stale session is refused before
// anything changes.
LobbyAccount& Lobby::signedIn(const Parameter& session) {
    const std::string digest = tokenDigest(session.unchecked().textView());
    for (const auto& [id, account] : mStore.all<LobbyAccount>()) {
        if (account.session == digest)
            return mStore.edit<LobbyAccount>(id);
    }
    throw LobbyFault(LobbyFault::NOT_SIGNED_IN, "Your session has ended. Please sign in again.");
}

// The guest token is what marks a guest. Both upgrades remove it, so a second upgrade ends here.
LobbyAccount& Lobby::signedInGuest(const Parameter& session) {
    LobbyAccount& account = signedIn(session);
    if (!account.tokens.contains(GUEST))
        throw LobbyFault(LobbyFault::NOT_A_GUEST, "This account is registered already.");
    return account;
}

// Gives null just for a well-formed address that nobody has; a malformed one throws BAD_EMAIL from
// `readEmail`. Stored addresses went through `readEmail` too, so comparing them directly is
// enough.
LobbyAccount* Lobby::findByEmail(const Parameter& email) {
    const std::string address = readEmail(email);
    for (const auto& [id, account] : mStore.all<LobbyAccount>()) {
        if (account.email == address)
            return &mStore.edit<LobbyAccount>(id);
    }
    return nullptr;
}

// Provider and digest must both match, so the same token text under "google" and "facebook" leads
// to different accounts.
LobbyAccount* Lobby::findByToken(const std::string& provider, const Parameter& token) {
    const std::string digest = tokenDigest(token.text(1));
    for (const auto& [id, account] : mStore.all<LobbyAccount>()) {
        if (const auto found = account.tokens.find(provider); found != account.tokens.end() && found->second == digest)
            return &mStore.edit<LobbyAccount>(id);
    }
    return nullptr;
}

// Keeps an address unique among the accounts. The holder may be this very account, so setting
// one's own address again is not refused.
void Lobby::setEmail(LobbyAccount& account, const Parameter& email) {
    if (const LobbyAccount* holder = findByEmail(email); holder && holder != &account)
        throw LobbyFault(LobbyFault::EMAIL_TAKEN, "There is already an account with this e-mail address.");
    account.email = readEmail(email);
    // Invitations are recorded in a world under the invited address. Every world is therefore told
    // of it, not just those where the account has an avatar.
    for (World& world : mWorlds.all())
        noteRegistration(world, account.email);
}

std::string Lobby::languageOf(const LobbyAccount& account) const {
    return account.language.empty() ? mOptions.language : account.language;
}

// Searches this account's avatars alone, so the id of somebody else's avatar gives null, just like
// an unknown one.
World* Lobby::worldOfAvatar(const LobbyAccount& account, const Id& avatarId) {
    for (const auto& [worldId, avatar] : account.avatars) {
        if (avatar.id == avatarId)
            return mWorlds.find(worldId);
    }
    return nullptr;
}

void Lobby::setPassword(LobbyAccount& account, const Parameter& password) const {
    // Counts UTF-16 units, not bytes: "äöü1" is too short with 4 units, although it takes 7 bytes.
    // The message repeats the number, so change it together with the constant.
    if (utf16Length(password.text()) < MIN_PASSWORD_LENGTH)
        throw LobbyFault(LobbyFault::PASSWORD_TOO_SHORT, "The password needs at least 5 characters.");
    account.passwordHash = hashPassword(password.text(), mOptions.testing ? HashEffort::MINIMAL : HashEffort::FULL);
}

// Looks at both the account's key and the caller's address. It comes before the password is
// compared, so even the right password has to wait.
void Lobby::checkNotThrottled(const std::string& key) {
    if (mThrottle.waitFor(key, mCaller) > 0)
        throw LobbyFault(LobbyFault::TOO_MANY_ATTEMPTS,
                         "Too many wrong passwords. Please wait a little and try again.");
}

/// A wrong password counts against the account, also one that does not exist, so that the throttle tells nothing.
void Lobby::checkPassword(LobbyAccount* account, const std::string& key, const Parameter& password) {
    checkNotThrottled(key);
    // A missing account and a wrong password take the same path, with the same count and the same
    // fault, so the answer does not tell which it was. Past this check `account` is not null,
    // which `login` relies on.
    if (!account || !passwordMatches(account->passwordHash, password.text())) {
        mThrottle.noteFailure(key, mCaller);
        throw LobbyFault(LobbyFault::WRONG_PASSWORD, "The e-mail address or the password is wrong.");
    }
    mThrottle.noteSuccess(key);
}

// Holds just while the session opened by the one-time password is still the current one. Any other
// sign-in replaces `session`, and the two digests no longer agree.
bool Lobby::isOneTimePasswordOfSession(const LobbyAccount& account, const Parameter& password) const {
    return !account.oneTimeSession.empty() && account.oneTimeSession == account.session &&
           wallNowMs() < account.oneTimeUntil && passwordMatches(account.oneTimeHash, password.text());
}

Value Lobby::login(const Parameter& parameters) {
    const std::string key = readEmail(parameters[0]);
    LobbyAccount* account = findByEmail(parameters[0]);
    // Stands before the one-time password is tried, so guesses at that are slowed too. A wrong one
    // falls through to `checkPassword` below, which counts a single failure for the attempt.
    checkNotThrottled(key);
    // A one-time password signs in once. The session it opens may then set a new password with it until it expires,
    // and nothing else can: the mail that carried it stays in the outbox.
    if (account && !account->oneTimeHash.empty() && account->oneTimeSession.empty() &&
        wallNowMs() < account->oneTimeUntil && passwordMatches(account->oneTimeHash, parameters[1].text())) {
        mThrottle.noteSuccess(key);
        const Value session = startSession(*account);
        // Marks the one-time password as used, since signing in with it needs this field empty. It
        // also ties the password to this session for `changePassword`.
        account->oneTimeSession = account->session;
        return session;
    }
    checkPassword(account, key, parameters[1]);
    return startSession(*account);
}

// An unknown guest token is refused, not given a fresh account as in `loginSocial`. The token
// stays valid after signing in; just the session is replaced.
Value Lobby::loginGuest(const Parameter& parameters) {
    LobbyAccount* account = findByToken(GUEST, parameters[0]);
    if (!account)
        throw LobbyFault(LobbyFault::UNKNOWN_GUEST, "This guest account no longer exists.");
    return startSession(*account);
}

/// There is no provider to ask, so the token itself is the identity, and a new one gets an account.
Value Lobby::loginSocial(const std::string& provider, const Parameter& parameters) {
    LobbyAccount* account = findByToken(provider, parameters[0]);
    // The first call with a token makes the account, and the next call with the same token finds
    // it again by its digest.
    if (!account) {
        account = &newAccount();
        account->tokens[provider] = tokenDigest(parameters[0].text());
    }
    return startSession(*account);
}

Value Lobby::logout(const Parameter& parameters) {
    // Ends the session alone. Password and tokens stay, so the player can sign in again.
    signedIn(parameters[0]).session.clear();
    return true;
}

Value Lobby::createAccount(const Parameter& parameters) {
    // The record is already in the store while `setEmail` looks for another holder. Its address is
    // still empty, which `readEmail` never returns, so it does not get in its own way.
    LobbyAccount& account = newAccount();
    setEmail(account, parameters[0]);
    setPassword(account, parameters[1]);
    return startSession(account);
}

// One token serves as both the first session and the lasting guest sign-in. The client must keep
// it, as the account has just its digest.
Value Lobby::createGuest() {
    LobbyAccount& account = newAccount();
    const std::string token = newToken();
    // The client uses the token as its session until it signs in with it.
    account.session = account.tokens[GUEST] = tokenDigest(token);
    return token;
}

Value Lobby::upgradeAccount(const Parameter& parameters) {
    LobbyAccount& account = signedInGuest(parameters[0]);
    // The address is the fifth parameter and the password the second. The current session goes on,
    // but once the guest token is erased, the account can be entered with address and password
    // only.
    setEmail(account, parameters[4]);
    setPassword(account, parameters[1]);
    account.tokens.erase(GUEST);
    return true;
}

Value Lobby::upgradeSocial(const std::string& provider, const Parameter& parameters) {
    LobbyAccount& account = signedInGuest(parameters[0]);
    if (findByToken(provider, parameters[1]))
        throw LobbyFault(LobbyFault::SOCIAL_ACCOUNT_TAKEN, "This sign-in already belongs to another account.");
    // Replaces the whole map, so the guest token goes as the provider's comes in. A new session
    // starts, and the client must use the returned one from here on.
    account.tokens = {{provider, tokenDigest(parameters[1].text())}};
    return startSession(account);
}

Value Lobby::accountData(const Parameter& parameters) {
    const LobbyAccount& account = signedIn(parameters[0]);
    return Value::record(
        {{"email", account.email}, {"newsletter", Value::listOf(account.newsletters)}, {"active", true}});
}

Value Lobby::setAccountData(const Parameter& parameters) {
    LobbyAccount& account = signedIn(parameters[1]);
    // A field that is not given stays as it is. A given newsletter list replaces the old one
    // entirely, so an empty list unsubscribes from everything.
    if (const Parameter email = parameters[0]["email"]; email.isGiven())
        setEmail(account, email);
    if (const Parameter channels = parameters[0]["newsletter"]; channels.isGiven()) {
        account.newsletters.clear();
        for (const Parameter& channel : channels.list())
            account.newsletters.push_back(channel.integer());
    }
    return true;
}

Value Lobby::changePassword(const Parameter& parameters) {
    LobbyAccount& account = signedIn(parameters[0]);
    // A matching one-time password skips `checkPassword` and so counts no failure. Otherwise the
    // current password is needed, under the throttle.
    if (!isOneTimePasswordOfSession(account, parameters[1]))
        checkPassword(&account, account.email, parameters[1]);
    setPassword(account, parameters[2]);
    // Clearing both fields after the new password is set ends the one-time password, even if its
    // day is not over.
    account.oneTimeHash.clear();
    account.oneTimeSession.clear();
    return true;
}

Value Lobby::changeEmail(const Parameter& parameters) {
    LobbyAccount& account = signedIn(parameters[0]);
    // A one-time password does not pass here, just the real one. The throttle key is the old
    // address, read before `setEmail` replaces it.
    checkPassword(&account, account.email, parameters[2]);
    setEmail(account, parameters[1]);
    return true;
}

Value Lobby::setLanguage(const Parameter& parameters) {
    signedIn(parameters[0]).language = parameters[1].text(1);
    return true;
}

Value Lobby::mailAccount(const Parameter& email) {
    LobbyAccount* account = findByEmail(email);
    if (!account)
        throw LobbyFault(LobbyFault::UNKNOWN_EMAIL, "There is no account with this e-mail address.");
    // These mails have their own window and count, so asking for them leaves the allowance for
    // one-time passwords untouched.
    if (!mayMailAgain(account->activationMailsSince, account->activationMails))
        throw LobbyFault(LobbyFault::TOO_MANY_ACTIVATION_MAILS,
                         "The activation mail was sent to you a moment ago. Please look for it, or try again later.");
    mOutbox.send(accountActiveMail(languageOf(*account), account->email));
    return true;
}

Value Lobby::sendResetCode(const Parameter& email) {
    LobbyAccount* account = findByEmail(email);
    if (!account)
        throw LobbyFault(LobbyFault::UNKNOWN_EMAIL, "There is no account with this e-mail address.");
    // Checked before a new password is made, so a refused request leaves the pending one usable.
    if (!mayMailAgain(account->resetMailsSince, account->resetMails))
        throw LobbyFault(LobbyFault::TOO_MANY_MAILS,
                         "A one-time password was mailed to you a moment ago. Please look for it, or try again later.");
    const std::string password = newToken().substr(0, ONE_TIME_PASSWORD_LENGTH);
    // The account keeps the hash, and the plain password goes into the mail alone. `passwordHash`
    // is not touched, so the usual password still works if somebody else asked for this mail.
    account->oneTimeHash = hashPassword(password, mOptions.testing ? HashEffort::MINIMAL : HashEffort::FULL);
    account->oneTimeUntil = wallNowMs() + ONE_TIME_PASSWORD_LIFE;
    // A one-time password used earlier would have left its session here, and the new one could not
    // sign in. Clearing it also takes the right to set a password from that older session.
    account->oneTimeSession.clear();
    mOutbox.send(oneTimePasswordMail(languageOf(*account), account->email, password));
    return true;
}

/// Parameters: session, the sender's avatar id, the friend's address, the friend's name, the sender's name, and the
/// message or nil.
Value Lobby::sendInvitation(const Parameter& parameters) {
    LobbyAccount& account = signedIn(parameters[0]);
    World* world = worldOfAvatar(account, parameters[1].unchecked().toString());
    if (!world)
        throw LobbyFault(LobbyFault::NO_AVATAR, "You have no avatar in this game world.");
    // Trims first, so a name of blanks counts as missing and outer blanks do not count towards the
    // limit. The caller passes the fault codes, which tell the client which of the two names is
    // meant.
    const auto nameOf = [](const Parameter& name, LobbyFault::Code missing, LobbyFault::Code tooLong) {
        const std::string text = trim(name.unchecked().toString());
        if (text.empty())
            throw LobbyFault(missing, "Please enter a name.");
        if (utf16Length(text) > MAX_NAME_LENGTH)
            throw LobbyFault(tooLong, "The name is too long.");
        return text;
    };
    const std::string friendName =
        nameOf(parameters[3], LobbyFault::FRIEND_NAME_MISSING, LobbyFault::FRIEND_NAME_TOO_LONG);
    const std::string ownName = nameOf(parameters[4], LobbyFault::OWN_NAME_MISSING, LobbyFault::OWN_NAME_TOO_LONG);
    std::string address;
    // Turns BAD_EMAIL into the fault for the friend's address, so that the client does not take it
    // for the player's own.
    try {
        address = readEmail(parameters[2]);
    } catch (const LobbyFault&) {
        throw LobbyFault(LobbyFault::FRIEND_EMAIL_INVALID, "This is not a valid e-mail address.");
    }
    if (findByEmail(parameters[2]))
        throw LobbyFault(LobbyFault::EMAIL_TAKEN, "There is already an account with this e-mail address.");
    // `at` finds the entry, since `createAvatar` files avatars under the id of the world's kind.
    const Id& playerId = account.avatars.at(world->kind().id).id;
    if (hasInvited(*world, playerId, address))
        throw LobbyFault(LobbyFault::FRIEND_INVITED_ALREADY, "You have invited this address already.");
    // Anything but text counts as no message, and the mail then leaves out the quotation.
    const std::string message = parameters[5].unchecked().isText() ? trim(parameters[5].unchecked().toString()) : "";
    if (utf16Length(message) > MAX_MESSAGE_LENGTH)
        throw LobbyFault(LobbyFault::MESSAGE_TOO_LONG, "The message is too long.");
    // Whole days since the epoch, so the allowance returns at midnight UTC and not 24 hours after
    // the first invitation: 20 at 23:50 and more at 00:10 are possible.
    const Time today = wallNowMs() / DAY;
    if (account.invitingDay != today) {
        account.invitingDay = today;
        account.invitationsThatDay = 0;
    }
    if (account.invitationsThatDay >= MAX_INVITATIONS_A_DAY)
        throw LobbyFault(LobbyFault::TOO_MANY_INVITATIONS, "You have sent enough invitations for today.");

    const std::string link =
        fmt::format("{}/invitation?world={}&email={}", mBaseUrl, urlEncode(world->kind().id), urlEncode(address));
    // Sending comes before recording. If the mail cannot be written, `send` throws, and the
    // invitation is neither recorded nor counted, so the player can try again.
    mOutbox.send(invitationMail(languageOf(account), address, friendName, ownName, message, world->kind().name, link));
    recordInvitation(*world, playerId, address);
    ++account.invitationsThatDay;
    return true;
}

} // namespace localworld
