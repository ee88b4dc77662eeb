/*
 * Keeps one socket to the push server alive, turning its packages into events and the public calls
 * into commands. Replies run from `onPackageReceived` through `handleResponse` to a handler for
 * their command. Channel and nick events are raised on this object, while login results, online
 * checks and info objects go to `core()`. A lost connection drops the socket and the ping timer
 * but keeps `mId`, so that the offline timer can later call `start` for the same player.
 * `connect`, `onConnected` and `login` then follow in that order, and `mId` must be set for the
 * login to happen by itself.
 */
#include "manager/comm/CommManager.h"

#include "base/Clock.h"
#include "base/GUIDUtil.h"
#include "base/Json.h"
#include "base/Log.h"
#include "base/Text.h"
#include "manager/comm/ChatEvents.h"
#include "manager/comm/MessageIOEvent.h"
#include "manager/comm/MessageResponse.h"
#include "manager/comm/SocketJSONCommunicator.h"
#include "manager/core/Core.h"
#include "manager/core/CoreEvents.h"
#include "manager/profile/ProfileManager.h"
#include "system/basic/Globals.h"
#include "utils/Utils.h"
#include "utils/timer/TimerManager.h"

namespace {

/// The parameter of the event that an info object raises under its own name; nothing when it is not for this client.
std::optional<Value> infoObjectParameter(const Value& context, const Value& senderID) {
    using namespace CoreEvents;
    // This text both selects the shape of the parameter and serves as the event's name in
    // `raiseInfoObject`.
    const std::string text = context["text"].toString();
    const Value userID = context["userID"];
    const Value data = context["data"];
    if (text == EVENT_USER_ONLINE || text == EVENT_USER_OFFLINE)
        return Value::record({{"userID", userID}, {"userName", context["userName"]}});
    // `FriendManager::removeFriend` sends a context with nothing but the text, so the player's id
    // has to come from the message's sender.
    if (text == EVENT_VCARD)
        return Value::record({{"userID", senderID}});
    if (text == EVENT_UPDATE_CORPORATION) {
        return Value::record({{"action", context["action"]},
                              {"userID", userID},
                              {"user_title", context["user_title"]},
                              {"startTown", context["startTown"]},
                              {"senderID", senderID}});
    }
    if (text == EVENT_MAIL_UPDATE)
        return Value::record({{"data", data}, {"type", context["type"]}, {"userID", senderID}});
    if (text == EVENT_DELETE_THREAD)
        return Value::record({{"data", data}, {"type", context["type"]}, {"userID", senderID}});
    // Here "data" is itself JSON text inside the message and needs a second parse. If that fails,
    // control falls through to the end and no event is raised.
    if (text == EVENT_UPDATE_USER_IMAGE) {
        if (const std::optional<Value> items = parseJson(data.textView()))
            return Value::record({{"data", *items}, {"userID", userID}});
    }
    // An empty `Value` still fills the optional, so the event is raised without a parameter.
    // `std::nullopt` would suppress it.
    if (text == EVENT_CHAINING)
        return Value();
    // The listener gets the whole context. The sender is added to a clone, which leaves the
    // received message as it was.
    if (text == EVENT_UPDATE_PERSONALITIES)
        return context.clone().set("senderID", senderID);
    if (text == SITTER_REQUEST)
        return Value::record({{"userID", userID}});
    if (text == SITTER_ANSWER)
        return Value::record({{"isSitter", data}, {"userID", userID}});
    return std::nullopt;
}

// The name of the event comes from another client, so it reaches `core()` only if
// `infoObjectParameter` has a case for it.
void raiseInfoObject(const Value& message) {
    const Value context = message["context"];
    if (const std::optional<Value> parameter = infoObjectParameter(context, message["senderid"]))
        core()->dispatchEvent(context["text"].toString(), *parameter);
}

void raiseOnlineChecks(const Value& message) {
    core()->dispatchEvent(CoreEvents::EVENT_ONLINE_CHECKS,
                          Value::record({{"online", message["online"]}, {"context", message["context"]}}));
}

} // namespace

CommManager::CommManager(std::string host, int port, int pingTime, int pingTimeOut)
    : mHost(std::move(host)), mPort(port), mPingTime(pingTime), mPingTimeOut(pingTimeOut) {}

// The timer runs whether or not this first attempt succeeds. When it fires, `start` logs in again
// on an open connection or else tries to connect.
void CommManager::onCreate() {
    armOfflineTimer();
    connect();
}

void CommManager::start(std::string userId) {
    mId = std::move(userId);
    if (isConnected())
        login();
    else
        connect();
}

// Can be called repeatedly: the socket with its listeners and the ping timer are made only when
// absent, while `open` is called each time.
void CommManager::connect() {
    if (!mSocket) {
        mSocket = make<SocketJSONCommunicator>(mHost, mPort);
        mSocket->addEventListener(Socket::CONNECT, {this, &CommManager::onConnected});
        mSocket->addEventListener(SocketJSONCommunicator::PACKAGE_RECEIVED, {this, &CommManager::onPackageReceived});
        mSocket->addEventListener(Socket::IO_ERROR, {this, &CommManager::onConnectionLost});
        mSocket->addEventListener(Socket::CLOSE, {this, &CommManager::onConnectionLost});
    }
    mSocket->open();
    if (!mPingTimer) {
        mPingTimer = TimerManager::getInstance()->addRepeatingTimer(PING_DELAY, {this, &CommManager::checkKeepAlive});
        // Silence is counted from the making of the timer. With the initial 0, the first check
        // would take the whole of `nowMs()` for silence and drop the new connection.
        mLastPingReceived = nowMs();
    }
}

bool CommManager::isConnected() const {
    return mSocket && mSocket->connected();
}

/// The id alone is public; the token of the game world's session, which only this client holds, proves it.
void CommManager::login() {
    // Without a profile manager the player is reported as no chat moderator.
    const auto profile = core()->profileManager();
    send("LOGIN", Value::record({{"userid", mId},
                                 {"token", LaunchVars::get(LaunchVars::WORLD_SESSION_TOKEN)},
                                 {"world", LaunchVars::get(LaunchVars::CHAT_WORLD)},
                                 {"isChatmod", profile && profile->isChatMod()}}));
}

// The command has to go out before `shutDown` takes the socket away. Clearing the id keeps a later
// `connect` from logging in by itself, and killing the offline timer stops the automatic
// reconnection.
void CommManager::logout() {
    send("LOGOUT");
    shutDown();
    mId = NIL_GUID;
    mLoggedIn = false;
    mOfflineTimer = kill(mOfflineTimer);
}

// Callers use channel names without the "#", which is added here and taken off again by
// `channelName` on the way in.
void CommManager::leave(const std::string& channel) {
    send("PART", Value::record({{"channel", "#" + channel}}));
}

void CommManager::names(const std::string& channel) {
    send("NAMES", Value::record({{"channel", "#" + channel}}));
}

void CommManager::nick() {
    send("NICK");
}

void CommManager::update(const Value& values) {
    send("UPDATE", Value::record({{"values", values}}));
}

void CommManager::sendInfoObject(const std::vector<std::string>& ids, const Value& context) {
    send("SEND_INFO_OBJECT", Value::record({{"ids", Value::listOf(ids)}, {"context", context}}));
}

void CommManager::getOnline(const std::vector<std::string>& ids, const Value& context) {
    send("CHECK", Value::record({{"ids", Value::listOf(ids)}, {"context", context}}));
}

// The command is written into the data record itself, so a member of `data` called "command" would
// be replaced. The test is for a socket, not for an established connection.
void CommManager::send(std::string_view command, Value data) {
    if (mSocket)
        mSocket->sendData(data.set("command", command));
}

// The listeners go first, so that closing the socket cannot come back as a loss and start a
// reconnection. The offline timer is left alone, and callers that want no reconnection must kill
// it themselves.
void CommManager::shutDown() {
    if (mSocket)
        mSocket->removeEventListenersOf(this);
    mSocket = kill(mSocket);
    mPingTimer = kill(mPingTimer);
}

// The old timer is killed first, so at most one attempt is pending. `start` takes its argument by
// value, which makes it fine to pass `mId` to the function that assigns it.
void CommManager::armOfflineTimer() {
    kill(mOfflineTimer);
    mOfflineTimer = TimerManager::getInstance()->addTimer(OFFLINE_DELAY, {this, [this] { start(mId); }});
}

// Runs every `PING_DELAY` ms. With a ping time of 20000 and a timeout of 60000, a silence of 19000
// does nothing, 20000 sends a PING, which is repeated at each check until an answer comes, and
// 60000 gives the connection up. The timeout is tested first because it also satisfies the second
// condition.
void CommManager::checkKeepAlive() {
    const std::int64_t silence = nowMs() - mLastPingReceived;
    if (silence >= mPingTimeOut)
        onConnectionLost();
    else if (silence >= mPingTime)
        send("PING");
}

// The count restarts before any login, so `isFirstLoginOfConnection` refers to this connection.
// `NIL_GUID` means that no player has been named since creation or logout, and the login then
// waits for `start`.
void CommManager::onConnected() {
    mLoginsOnConnection = 0;
    dispatchEvent(MessageIOEvent::CONNECTED);
    if (mId != NIL_GUID)
        login();
}

// Reached from a socket error, a close or a ping timeout. The socket is dropped before the event,
// so listeners already find `isConnected` false.
void CommManager::onConnectionLost() {
    shutDown();
    core()->dispatchEvent(MessageIOEvent::CONNECTION_ERROR);
    armOfflineTimer();
}

void CommManager::onPackageReceived(Event& event) {
    const Value& message = event.getParam();
    if (message.isRecord())
        handleResponse(toUpperAscii(message["command"].toString()), message["errcode"].toInt(), message);
}

// An override must pass PING on to this method: nothing else renews `mLastPingReceived`, and other
// traffic does not count as a sign of life.
void CommManager::handleResponse(const std::string& command, int code, const Value& message) {
    const bool isOk = code == MessageResponse::RPL_OK;
    if (command == "LOGIN")
        onLogin(code);
    else if (command == "PING")
        mLastPingReceived = nowMs();
    else if (command == "JOIN")
        onJoin(code, message);
    else if (command == "PART")
        onPart(code, message);
    else if (command == "NAMES")
        onNames(code, message);
    else if (command == "NICK" && isOk)
        onNick(message);
    else if (command == "CHECK" && isOk)
        raiseOnlineChecks(message);
    else if (command == "SEND_INFO_OBJECT" && isOk)
        raiseInfoObject(message);
}

void CommManager::onLogin(int code) {
    static constexpr std::pair<int, const char*> EVENTS[] = {
        {MessageResponse::RPL_OK, MessageIOEvent::LOGIN_SUCCEEDED},
        {MessageResponse::RPL_LOGIN_FAILED, MessageIOEvent::LOGIN_FAILED},
        {MessageResponse::RPL_UNAUTHORIZED_LOGIN, MessageIOEvent::UNAUTHORIZED_LOGIN},
        {MessageResponse::RPL_ALREADY_LOGGED_IN, MessageIOEvent::DUPLICATE_LOGIN},
    };
    // The state and the count are updated before the events, so a listener to `LOGIN_SUCCEEDED`
    // can rely on both. A code missing from the table counts as not logged in and raises nothing.
    mLoggedIn = code == MessageResponse::RPL_OK;
    if (mLoggedIn)
        ++mLoginsOnConnection;
    for (const auto& [replyCode, event] : EVENTS) {
        if (replyCode == code)
            core()->dispatchEvent(event);
    }
}

void CommManager::onJoin(int code, const Value& message) {
    if (code == MessageResponse::RPL_NO_SUCH_CHANNEL)
        dispatchEvent(MessageChannelEvent(MessageChannelEvent::NO_SUCH_CHANNEL));
    else if (code == MessageResponse::RPL_ERROR_JOINING)
        dispatchEvent(MessageChannelEvent(MessageChannelEvent::JOIN_FAILED));
    else if (code == MessageResponse::RPL_OK && message["channel"].isText())
        raiseMembership(MessageChannelEvent::JOIN_SUCCEEDED, MessageChannelEvent::USER_JOINED, message);
    else if (code == MessageResponse::RPL_OK)
        logMissingData();
}

void CommManager::onPart(int code, const Value& message) {
    if (code == MessageResponse::RPL_NO_SUCH_CHANNEL)
        dispatchEvent(MessageChannelEvent(MessageChannelEvent::NO_SUCH_CHANNEL));
    else if (code == MessageResponse::RPL_ERROR_PARTING)
        dispatchEvent(MessageChannelEvent(MessageChannelEvent::LEAVE_FAILED));
    else if (code == MessageResponse::RPL_OK && message["channel"].isText())
        raiseMembership(MessageChannelEvent::LEAVE_SUCCEEDED, MessageChannelEvent::USER_LEAVE, message);
}

// One reply serves both cases: with `mId` "42", a JOIN from "42" raises `ownEvent` and one from
// "43" raises `othersEvent`.
void CommManager::raiseMembership(const char* ownEvent, const char* othersEvent, const Value& message) {
    MessageChannelEvent event(message["userid"] == mId ? ownEvent : othersEvent);
    event.username = message["username"].toString();
    event.userid = message["userid"].toString();
    event.channel = channelName(message["channel"].toString());
    dispatchEvent(event);
}

void CommManager::onNames(int code, const Value& message) {
    if (code == MessageResponse::RPL_NO_SUCH_CHANNEL)
        dispatchEvent(MessageChannelEvent(MessageChannelEvent::NO_SUCH_CHANNEL));
    if (code != MessageResponse::RPL_OK)
        return;
    // An incomplete reply raises no event, whereas an empty list of names is valid and gives an
    // event without users.
    if (!message["channel"].isText() || !message["names"].isList()) {
        logMissingData();
        return;
    }
    NamesEvent event;
    event.channel = channelName(message["channel"].toString());
    for (const Value& member : message["names"].items())
        event.users.push_back({member["id"].toString(), member["name"].toString()});
    dispatchEvent(event);
}

void CommManager::onNick(const Value& message) {
    NickEvent event;
    event.oldname = message["oldname"].toString();
    event.newname = message["newname"].toString();
    event.userid = message["userid"].toString();
    dispatchEvent(event);
}

// Blanks go first, since one in front of the "#" would shield it: " #_world " becomes "#_world"
// and then "_world".
std::string CommManager::channelName(std::string_view wireName) {
    return Utils::trimFront(Utils::trim(wireName), "#");
}

void CommManager::logMissingData() {
    logDebug("BL: missing data for command.");
}

// `shutDown` does not touch the offline timer, which could otherwise still call `start` on the
// disposed manager.
void CommManager::dispose() {
    mOfflineTimer = kill(mOfflineTimer);
    shutDown();
    BasicSingleton::dispose();
}
