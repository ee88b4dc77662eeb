/*
 * Sends the lobby's remote calls and remembers the answers that later calls depend on. Many calls
 * go straight through `call`; sign-ins, the two world lists and the login to a world go through
 * `callAndKeep`, which stores the result before the caller hears of it. The usual order is to set
 * the request URL, sign in, fetch the worlds, select one and log in to it, as each step uses what
 * an earlier one stored. The queries on worlds read the stored lists and send nothing.
 */
#include "system/lumerd/Lumerd.h"

#include "base/Teardown.h"
#include "system/lang/Locale.h"
#include "utils/Utils.h"

#include <algorithm>

Ref<Lumerd> Lumerd::getInstance() {
    return Singleton<Lumerd>::instance();
}

// Releases the callbacks and the worlds. The session, the world's token and the request URL are
// left as they are.
void Lumerd::dispose() {
    mSuccessSlots.clear();
    mSelectedGameWorld = nullptr;
    mGameWorlds.clear();
    mAvailableGameWorlds.clear();
    BasicSingleton::dispose();
}

// A text for the exact code wins, even for a transport error. Otherwise the 100 codes from
// `TRANSPORT_ERROR_BASE` on share one message about the connection: base + 99 still gets it, base
// + 100 shows the text that came with the fault.
std::string Lumerd::faultMessage(int code, const std::string& text) {
    const std::string textId = "IDS_ERROR_CODE_" + std::to_string(code);
    if (Locale::exists(textId))
        return Locale::translate(textId);
    constexpr int TRANSPORT_ERRORS = 100;
    constexpr int FIRST = XMLRPCServerInterface::TRANSPORT_ERROR_BASE;
    const bool isUnreachable = code >= FIRST && code < FIRST + TRANSPORT_ERRORS;
    return isUnreachable ? Locale::translate("IDS_ERROR_NO_CONNECTION_TEXT") : text;
}

std::string Lumerd::getPlatform() {
    return Utils::isAndroid() ? "android" : Utils::isIOS() ? "ios" : "web";
}

// Puts the common prefix before the name, so "login" is sent as "mobile.login". The URL is read at
// each call, so a new one affects only later calls.
void Lumerd::call(Text method, const ValueList& parameters, const Success& ok, const Failure& fail) {
    XMLRPCServerInterface::getInstance()->call(mRequestURL, std::string("mobile.").append(method), parameters, ok,
                                               fail);
}

// The name of the method is also the key of the caller's slot. A fault goes directly to `fail`, so
// what an earlier answer stored stays in place.
void Lumerd::callAndKeep(Text method, const ValueList& parameters, Keep keep, const Success& ok, const Failure& fail) {
    // Copied into a string because the answer may come after the caller's view has ended.
    const std::string slot(method);
    mSuccessSlots[slot] = ok;
    const auto onAnswer = [this, slot, keep, caller = ok.owner()](const Value& answer) {
        (this->*keep)(answer[0]);
        // Comes after the keep method, so the caller's callback can already read the new session,
        // token or worlds from this object.
        mSuccessSlots[slot](answer);
    };
    call(method, parameters, {this, onAnswer}, fail);
}

// Item 0 of the answer replaces the session, so this is only for methods that return one.
void Lumerd::signIn(Text method, const ValueList& parameters, const Success& ok, const Failure& fail) {
    callAndKeep(method, parameters, &Lumerd::keepSession, ok, fail);
}

// Signing in

void Lumerd::login(Text email, Text password, Text deviceId, const Success& ok, const Failure& fail) {
    signIn("login", {email, password, getPlatform(), deviceId}, ok, fail);
}

void Lumerd::instantLogin(Text token, Text deviceId, const Success& ok, const Failure& fail) {
    signIn("loginInstant", {token, getPlatform(), deviceId}, ok, fail);
}

void Lumerd::createAccount(Text email, Text password, Text deviceId, Text country, Text gameWorldId,
                           const Value& betaCode, const Success& ok, const Failure& fail) {
    signIn("createAccount", {email, password, getPlatform(), deviceId, country, gameWorldId, betaCode}, ok, fail);
}

void Lumerd::createInstantAccount(Text betaCode, const Success& ok, const Failure& fail) {
    signIn("createInstantAccount", {betaCode}, ok, fail);
}

// `handler` is the name of the remote method itself, without the prefix. Whichever it is, its
// result is stored as the session.
void Lumerd::handleGoogle(Text handler, Text token, Text deviceId, const Value& betaCode, const Success& ok,
                          const Failure& fail) {
    signIn(handler, {token, getPlatform(), deviceId, betaCode}, ok, fail);
}

void Lumerd::loginGoogle(Text token, Text deviceId, const Value& betaCode, const Success& ok, const Failure& fail) {
    signIn("loginGoogle", {token, getPlatform(), deviceId, betaCode}, ok, fail);
}

void Lumerd::registerGoogle(Text token, Text deviceId, const Value& betaCode, const Success& ok, const Failure& fail) {
    signIn("registerGoogle", {token, getPlatform(), deviceId, betaCode}, ok, fail);
}

// Sends the present session along, as the account to upgrade is the one signed in, and then
// replaces it with the session in the answer.
void Lumerd::upgradeGoogle(Text token, Text deviceId, const Value& betaCode, const Success& ok, const Failure& fail) {
    signIn("upgradeGoogle", {mSessionId, token, getPlatform(), deviceId, betaCode}, ok, fail);
}

void Lumerd::loginFacebook(Text token, Text deviceId, const Value& betaCode, const Success& ok, const Failure& fail) {
    signIn("loginFacebook", {token, getPlatform(), deviceId, betaCode}, ok, fail);
}

void Lumerd::registerFacebook(Text token, Text deviceId, const Value& betaCode, const Success& ok,
                              const Failure& fail) {
    signIn("registerFacebook", {token, getPlatform(), deviceId, betaCode}, ok, fail);
}

void Lumerd::upgradeFacebook(Text token, Text deviceId, const Value& betaCode, const Success& ok, const Failure& fail) {
    signIn("upgradeFacebook", {mSessionId, token, getPlatform(), deviceId, betaCode}, ok, fail);
}

// The account

void Lumerd::upgradeAccount(Text email, Text password, Text deviceId, const Value& betaCode, const Success& ok,
                            const Failure& fail) {
    // The password goes before the platform and the e-mail after the device, unlike in the
    // signature. As this is a plain call, its result does not replace the session.
    call("upgradeAccount", {mSessionId, password, getPlatform(), deviceId, email, betaCode}, ok, fail);
}

void Lumerd::deleteAccount(Text deviceId, const Success& ok, const Failure& fail) {
    // Here the device precedes the platform; `logout` sends them the other way round.
    call("deleteAccount", {mSessionId, deviceId, getPlatform()}, ok, fail);
}

void Lumerd::logout(Text deviceId, const Success& ok, const Failure& fail) {
    call("logout", {mSessionId, getPlatform(), deviceId}, ok, fail);
}

void Lumerd::setAccountData(const Value& data, const Success& ok, const Failure& fail) {
    // The session comes last here, while the other account calls that send one put it first.
    call("setAccountData", {data, mSessionId}, ok, fail);
}

void Lumerd::getAccountData(const Success& ok, const Failure& fail) {
    call("getAccountData", {mSessionId}, ok, fail);
}

void Lumerd::resendActivationMail(Text email, const Success& ok, const Failure& fail) {
    call("resendActivationEmail", {email}, ok, fail);
}

void Lumerd::activate(Text code, const Success& ok, const Failure& fail) {
    call("activate", {code}, ok, fail);
}

void Lumerd::getAvailableSubscriptionChannels(const Success& ok, const Failure& fail) {
    call("getAvailableSubscriptionChannels", {mSessionId}, ok, fail);
}

// Goes out without a session, so it can be used before signing in.
void Lumerd::sendPasswordResetCode(Text email, Text countryId, Text portalId, const Success& ok, const Failure& fail) {
    call("sendPasswordResetCode", {email, countryId, portalId}, ok, fail);
}

void Lumerd::changePassword(Text oldPassword, Text newPassword, const Success& ok, const Failure& fail) {
    call("changePassword", {mSessionId, oldPassword, newPassword}, ok, fail);
}

// A world must have been selected first, since its id is sent along.
void Lumerd::changeEmail(Text email, Text password, const Success& ok, const Failure& fail) {
    call("changeEmail", {mSessionId, email, password, mSelectedGameWorld->getId()}, ok, fail);
}

void Lumerd::sendInvitation(Text avatarId, Text email, Text friendName, Text ownName, Text message, const Success& ok,
                            const Failure& fail) {
    // An empty message is sent as no value rather than as an empty text.
    call("sendInvitation",
         {mSessionId, avatarId, email, friendName, ownName, message.empty() ? Value() : Value(message)}, ok, fail);
}

void Lumerd::setPreferredLanguage(Text language, const Success& ok, const Failure& fail) {
    call("setPreferredLanguage", {mSessionId, language}, ok, fail);
}

// The worlds

void Lumerd::getGameworlds(const Success& ok, const Failure& fail) {
    // Before the first sign-in the parameter list is empty, rather than holding a nil session.
    callAndKeep("getGameWorlds", mSessionId ? ValueList{mSessionId} : ValueList{}, &Lumerd::keepWorlds, ok, fail);
}

void Lumerd::getAvailableGameworlds(const Success& ok, const Failure& fail) {
    callAndKeep("getAvailableGameWorlds", {mSessionId}, &Lumerd::keepAvailableWorlds, ok, fail);
}

void Lumerd::loginToGameWorld(const Success& ok, const Failure& fail) {
    // Names the world by its instance id, whereas `createAvatar` uses `getId`. Both need a
    // selected world, and the token in the answer replaces that of the world logged in to before.
    callAndKeep("loginToGameWorld", {mSelectedGameWorld->getInstanceId(), mSessionId}, &Lumerd::keepAuthToken, ok,
                fail);
}

void Lumerd::createAvatar(const Value& data, const Success& ok, const Failure& fail, Text name) {
    call("createAvatar", {mSelectedGameWorld->getId(), data, mSessionId, name}, ok, fail);
}

// Replaces the whole list, so worlds missing from the new answer disappear. The selected world is
// not looked up again and stays the object that was chosen earlier.
void Lumerd::keepWorlds(const Value& result) {
    mGameWorlds.clear();
    for (const Value& world : result.items())
        mGameWorlds.push_back(make<LumerdGameWorld>(world));
}

void Lumerd::keepAvailableWorlds(const Value& result) {
    mAvailableGameWorlds.clear();
    for (const Value& world : result.items())
        mAvailableGameWorlds.push_back(make<LumerdAvailableGameWorld>(world));
}

// Builds a new list at each call, so callers may change theirs freely. A world that is in both
// answers appears twice.
Lumerd::Worlds Lumerd::getAllGameWorlds() const {
    Worlds worlds = mGameWorlds;
    worlds.insert(worlds.end(), mAvailableGameWorlds.begin(), mAvailableGameWorlds.end());
    return worlds;
}

Lumerd::Worlds Lumerd::getGameWorldsByStatus(const std::vector<std::string>& statuses) const {
    Worlds worlds = getAllGameWorlds();
    // Drops each world whose status is not among those given, so an empty list of statuses yields
    // no worlds.
    std::erase_if(worlds, [&](const auto& world) { return std::ranges::count(statuses, world->getStatus()) == 0; });
    return worlds;
}

Lumerd::Worlds Lumerd::getGameWorldsByCountry(Text country,
                                              const std::optional<std::vector<std::string>>& statuses) const {
    // Returns before the statuses are looked at. For other countries, leaving out the statuses
    // means no filter, while an empty list of them leaves nothing.
    if (country == "ALL")
        return getAllGameWorlds();
    Worlds worlds = statuses ? getGameWorldsByStatus(*statuses) : getAllGameWorlds();
    std::erase_if(worlds, [&](const auto& world) { return world->getCountry() != country; });
    return worlds;
}

// The first match wins, so for a world in both lists this is the lobby's entry and not the
// account's. An unknown id gives null.
Ref<LumerdGameWorld> Lumerd::getGameWorldById(Text id) const {
    for (const Ref<LumerdGameWorld>& world : getAllGameWorlds()) {
        if (world->getId() == id)
            return world;
    }
    return nullptr;
}

// Covers the lobby's list only, not the worlds of the account.
void Lumerd::dumpGameWorlds() const {
    for (const Ref<LumerdGameWorld>& world : mGameWorlds)
        world->dump();
}
