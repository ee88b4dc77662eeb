/*
 * Signs the player in at the lobby and then logs in to the selected world, one asynchronous
 * request after the other. The sign-in methods meet in onSignedIn, which opens the world
 * selection. From there loginToGameWorld gets the lobby's consent, onWorldLogin stores the world's
 * url, map and token, and a chain of callWorld requests finds out how far the player has come. The
 * chain ends in the name selection, the start map, the avatar creation or the game. The lobby must
 * have a selected world before loginToGameWorld is called, since the handlers read it without a
 * check.
 */
#include "base/Log.h"
#include "base/Text.h"
#include "manager/core/Core.h"
#include "manager/core/NetConnectionCheck.h"
#include "platform/io/LocalStore.h"
#include "platform/io/Settings.h"
#include "screens/base/Popup.h"
#include "screens/startflow/StartFlow.h"
#include "screens/startflow/StartFlowBackgroundScreen.h"
#include "screens/startflow/StartFlowCreateAvatar.h"
#include "screens/startflow/StartFlowCtrl.h"
#include "screens/startflow/StartFlowNameSelection.h"
#include "screens/startflow/StartFlowRegionCtrl.h"
#include "system/basic/Globals.h"
#include "system/lumerd/Lumerd.h"

#include <algorithm>

namespace {

// The lobby's answer to a guest token it does not know; it opens the registration instead of the
// menu.
constexpr int FAULT_UNKNOWN_GUEST = 5202;
// Handled as a cue to create the avatar, so the player sees no error for it.
constexpr int FAULT_NO_AVATAR = 5301;

constexpr const char* CHAT_PORT = "5475";
/// Milliseconds without a ping from the chat server until the client pings, and until it gives up.
constexpr const char* CHAT_PING_AFTER = "30000";
constexpr const char* CHAT_PING_TIMEOUT = "60000";

/// The host of an address, with its port.
std::string hostOf(const std::string& url) {
    // Cut at the slashes, a full address gives the scheme, an empty piece and then the host, hence
    // index 2. With fewer than three pieces the result is empty.
    const std::vector<std::string> pieces = split(url, "/");
    return pieces.size() > 2 ? pieces[2] : "";
}

} // namespace

// Signing in at the lobby

void StartFlowCtrl::login(const std::string& email, const std::string& password, bool isSocial) {
    // loginSocial comes back through here with empty strings. Returning first keeps the user id
    // that it has put into mUserEMail.
    if (isSocial)
        return onSignedIn(false);
    mUserEMail = email;
    showPreloader();
    Lumerd::getInstance()->login(email, password, StartFlow::deviceId(), {this, [this] { onSignedIn(false); }},
                                 {this, &StartFlowCtrl::onSignInFailed});
}

void StartFlowCtrl::instantLogin(const std::string& token) {
    // A guest has no email, and that of an earlier sign-in must not stay behind.
    mUserEMail.clear();
    showPreloader();
    Lumerd::getInstance()->instantLogin(token, StartFlow::deviceId(), {this, [this] { onSignedIn(true); }},
                                        {this, &StartFlowCtrl::onSignInFailed});
}

void StartFlowCtrl::signInWith(SocialSignIn::Provider provider) {
    showPreloader();
    // An attempt still under way is given up before the field takes the new one.
    kill(mSocialSignIn);
    // The provider is captured by value, because the token can arrive after this method has
    // returned.
    const auto onToken = [this, provider](const SocialSignIn::Identity& identity) { loginSocial(provider, identity); };
    mSocialSignIn = make<SocialSignIn>(Callback<const SocialSignIn::Identity&>(this, onToken),
                                       Callback<>(this, &StartFlowCtrl::createStartFlowMenu));
    mSocialSignIn->start(provider);
}

void StartFlowCtrl::loginSocial(SocialSignIn::Provider provider, const SocialSignIn::Identity& identity) {
    mUserEMail = identity.userId;
    // Made before the request goes out, so the state belongs to this user by the time the world
    // selection opens.
    mState = make<StartFlowState>(identity.userId);
    // Both lobby methods take the same parameters, so a member pointer lets one call serve both
    // providers.
    const auto request = provider == SocialSignIn::Provider::GOOGLE ? &Lumerd::loginGoogle : &Lumerd::loginFacebook;
    (*Lumerd::getInstance().*request)(identity.accessToken, StartFlow::deviceId(), {},
                                      {this, [this] { login({}, {}, true); }}, {this, &StartFlowCtrl::onSignInFailed});
}

void StartFlowCtrl::onSignedIn(bool asGuest) {
    // Written on each sign-in, with false as well, so that an account login clears the mark of an
    // earlier guest.
    StartFlow::localData()->set(StartFlow::INSTANT_LOGIN, asGuest);
    createStartFlowWorldSelection();
}

void StartFlowCtrl::onSignInFailed(int code, const std::string& text) {
    hidePreloader();
    if (code != FAULT_UNKNOWN_GUEST)
        return StartFlow::showLobbyFault(code, text, {this, &StartFlowCtrl::createStartFlowMenu});
    // The menu offers no registration while a guest token is stored. The token stays, as another lobby may know it.
    StartFlow::localData()->set(StartFlow::INSTANT_LOGIN, false);
    StartFlow::showLobbyFault(code, text, {this, &StartFlowCtrl::createStartFlowRegister});
}

void StartFlowCtrl::createInstantAccount(const Callback<const std::string&>& onCreated) {
    mUserEMail.clear();
    netConnection()->init();
    showPreloader();
    const auto onAnswer = [this, onCreated](const Value& answer) {
        hidePreloader();
        onCreated(answer[0].toString());
    };
    // No callback goes with the fault here: the player stays on the screen that asked for the
    // account.
    const auto onRefused = [this](int code, const std::string& text) {
        hidePreloader();
        StartFlow::showLobbyFault(code, text);
    };
    Lumerd::getInstance()->createInstantAccount(StartFlow::deviceId(), {this, onAnswer}, {this, onRefused});
}

// Logging in to a world

std::optional<StartFlowCtrl::WorldMap> StartFlowCtrl::mapOf(const std::string& lobbyMap) {
    // The parameter is unsigned because std::isalnum is undefined for negative values, which a
    // plain char can have for bytes above 127.
    const auto isPlain = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; };
    // The name becomes part of a file name, so dots and slashes are refused along with the empty
    // name: "a/b" and "x.dat" both give nothing.
    if (lobbyMap.empty() || !std::ranges::all_of(lobbyMap, isPlain))
        return std::nullopt;
    // This name has no map file of its own and shares the classic one.
    if (lobbyMap == "speed")
        return WorldMap{Core::SCENARIO_CLASSIC, "classic.dat"};
    // Only these two names are scenarios as well as maps. Another one, say "alps", gives
    // SCENARIO_CLASSIC with "alps.dat".
    const bool isOwnScenario = lobbyMap == Core::SCENARIO_USA || lobbyMap == Core::SCENARIO_EUROPE;
    return WorldMap{isOwnScenario ? lobbyMap : Core::SCENARIO_CLASSIC, lobbyMap + ".dat"};
}

void StartFlowCtrl::joinGameWorld() {
    showPreloader();
    const auto onAvatarCreated = [this] {
        // The step is stored before the login starts, since onServerInfo chooses the next screen
        // by the stored step.
        StartFlow::setStep(StartFlowState::STATE_CITY_SELECTION);
        loginToGameWorld(true);
    };
    // A refusal goes to onWorldRefused, not to onWorldLoginFailed, so a failed creation cannot
    // start another creation.
    Lumerd::getInstance()->createAvatar(Value::record(), {this, onAvatarCreated},
                                        {this, &StartFlowCtrl::onWorldRefused});
}

void StartFlowCtrl::loginToGameWorld(bool isNewAvatar, const std::string& /*playerName*/) {
    showPreloader();
    StartFlowBackgroundScreen::showTrainGuard(false);
    mIsNewAvatar = isNewAvatar;
    Lumerd::getInstance()->loginToGameWorld({this, &StartFlowCtrl::onWorldLogin},
                                            {this, &StartFlowCtrl::onWorldLoginFailed});
}

void StartFlowCtrl::onWorldLoginFailed(int code, const std::string& text) {
    // Code 5301 leads through joinGameWorld to createAvatar and, once that succeeds, to
    // loginToGameWorld(true).
    if (code == FAULT_NO_AVATAR)
        joinGameWorld();
    else
        onWorldRefused(code, text);
}

void StartFlowCtrl::onWorldRefused(int code, const std::string& text) {
    StartFlow::showLobbyFault(code, text, {this, &StartFlowCtrl::createStartFlowWorldSelection});
}

void StartFlowCtrl::onWorldLogin() {
    const Ref<Lumerd> lobby = Lumerd::getInstance();
    const Ref<LumerdGameWorld> world = lobby->getSelectedGameWorld();
    const std::optional<WorldMap> map = mapOf(world->getMap());
    // Checked before anything is stored, so a refused map leaves the launch variables and the
    // members as they were.
    if (!map) {
        logWarning("The lobby names a map that is no plain file name");
        return onGameServerLoginFailed();
    }
    // The url and the token are both in place before the first callWorld below.
    LaunchVars::set(LaunchVars::GAME_SERVER_URL, world->getUrl() + "/web/rpc/");
    mScenarioType = map->scenario;
    mMapName = map->fileName;

    const std::string& given = lobby->getGameWorldAuthToken();
    // The token from the settings serves only when the lobby has given an empty one.
    const std::string& token = given.empty() ? Settings::current().fallbackAuthToken : given;
    LaunchVars::set(LaunchVars::WORLD_SESSION_TOKEN, token);
    callWorld("Account", "isLoggedIn", {token}, &StartFlowCtrl::onLoggedIn);
}

void StartFlowCtrl::callWorld(std::string_view interfaceName, std::string_view functionName,
                              const ValueList& parameters, void (StartFlowCtrl::*onAnswer)(const DataObject&)) {
    // Each step of the login ends in its answer or in the popup that leads back to the worlds, also when the call
    // never goes out.
    if (!serverCall(interfaceName, functionName, parameters, {this, onAnswer},
                    {this, &StartFlowCtrl::onGameServerLoginFailed}))
        onGameServerLoginFailed();
}

void StartFlowCtrl::onGameServerLoginFailed() {
    // The start flow's error handler may have told the player already, with a way out of its own.
    if (Popup::current())
        return;
    // OK leads back to the worlds, where the player can try again or take another one.
    Popup::showPopupInfo("IDS_ERROR_WORLD_LOGIN_FAILED",
                         {.okCB = {this, &StartFlowCtrl::createStartFlowWorldSelection}});
}

void StartFlowCtrl::onLoggedIn(const DataObject& answer) {
    if (!answer.value)
        return onGameServerLoginFailed();
    mUserID = answer.value.toString();
    callWorld("Account", "getAccount", {mUserID}, &StartFlowCtrl::onAccount);
}

void StartFlowCtrl::onAccount(const DataObject& answer) {
    // No account means that the player is new to this world. The preloader has to go first, or it
    // would cover the name selection.
    if (answer.value) {
        callWorld("Depot", "getPlayerInfo", {}, &StartFlowCtrl::onPlayerInfo);
    } else {
        hidePreloader();
        StartFlowNameSelection::open();
    }
}

void StartFlowCtrl::onPlayerInfo(const DataObject& answer) {
    // Tests for none, unlike the truth tests in the steps before: another value goes on to the
    // server info even if it would count as false.
    if (answer.value.isNone())
        openStartMap();
    else
        onSetUsernameSuccess();
}

// Also called from outside through the interface; it joins the login chain at its last request.
void StartFlowCtrl::onSetUsernameSuccess() {
    callWorld("ServerInfo", "getInfo", {}, &StartFlowCtrl::onServerInfo);
}

void StartFlowCtrl::onServerInfo(const DataObject& answer) {
    const Ref<LumerdGameWorld> world = Lumerd::getInstance()->getSelectedGameWorld();
    LaunchVars::set(LaunchVars::CONFIG, answer.value["config"]);
    // The chat part is optional. Without it the chat variables keep the values they had.
    if (const Value chat = answer.value["chat"]) {
        LaunchVars::set(LaunchVars::CHAT_SERVER, chat["host"]);
        LaunchVars::set(LaunchVars::CHAT_SERVER_PING, CHAT_PING_AFTER);
        LaunchVars::set(LaunchVars::CHAT_SERVER_PORT, CHAT_PORT);
        LaunchVars::set(LaunchVars::CHAT_SERVER_PING_TIMEOUT, CHAT_PING_TIMEOUT);
        LaunchVars::set(LaunchVars::CHAT_WORLD, hostOf(world->getUrl()));
    }
    disposePreloader();
    // Resumes at the step stored for this world; a player with neither of the two steps open goes
    // straight into the game.
    switch (StartFlow::state()->getStateFor(*world)) {
    case StartFlowState::STATE_CITY_SELECTION:
        return openStartMap();
    case StartFlowState::STATE_AVATAR_CREATION:
        return StartFlow::show(make<StartFlowCreateAvatar>());
    default:
        return loadGame();
    }
}

void StartFlowCtrl::openStartMap() {
    disposeBG();
    // onPlayerInfo comes here with the preloader still up, whereas onServerInfo has disposed of it
    // already.
    disposePreloader();
    StartFlowRegionCtrl::getInstance()->init();
}

void StartFlowCtrl::loadGame() {
    // Set before the callback, so that code run by mLoadGame already sees gameLoaded() as true.
    mGameLoaded = true;
    // The UI is torn down now; without the splash, the window would be black until the game has its background.
    showSplash();
    mLoadGame();
}
