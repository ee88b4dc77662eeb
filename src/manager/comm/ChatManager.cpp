/*
 * Speaks the chat's commands over the connection of the base class. Requests go out as a command
 * with a record of values; answers arrive in `handleResponse`, which takes the chat's own commands
 * and leaves the rest to the base. Lines, refusals and updates are raised on `Core`, bans on the
 * manager itself.
 */
#include "manager/comm/ChatManager.h"

#include "manager/comm/ChatEvents.h"
#include "manager/comm/MessageResponse.h"
#include "manager/core/Core.h"
#include "manager/core/CoreEvents.h"
#include "system/basic/Globals.h"

namespace {

void raiseUpdate(const Value& message) {
    // Listeners to a licence update get the inner values, those to any other update the whole
    // message.
    if (message["values"]["text"] == CoreEvents::EVENT_UPDATE_LICENCE)
        core()->dispatchEvent(CoreEvents::EVENT_UPDATE_LICENCE, message["values"]);
    else
        core()->dispatchEvent(CoreEvents::EVENT_CHATMANAGER_UPDATE, message);
}

} // namespace

// The launch variables are read here, so they must be set before the manager is made.
ChatManager::ChatManager()
    : CommManager(LaunchVars::get(LaunchVars::CHAT_SERVER).toString(),
                  LaunchVars::get(LaunchVars::CHAT_SERVER_PORT).toInt(),
                  LaunchVars::get(LaunchVars::CHAT_SERVER_PING).toInt(),
                  LaunchVars::get(LaunchVars::CHAT_SERVER_PING_TIMEOUT).toInt()) {}

void ChatManager::init(const Value& data, const Callback<>&) {
    start(data["userID"].toString());
}

void ChatManager::join(const std::string& channel) {
    send("JOIN", Value::record({{"channel", "#" + channel}}));
}

void ChatManager::message(const std::string& text, const std::string& receiver, bool isChannel) {
    // The "#" tells a channel from a user on the wire: "w1_trade" goes out as "#w1_trade", a user
    // id as it is. Callers pass the name without it.
    send("MESSAGE", Value::record({{"text", text}, {"receiver", isChannel ? "#" + receiver : receiver}}));
}

void ChatManager::ban(const std::string& userId, int seconds, const std::string& reason) {
    send("BAN", Value::record({{"banid", userId}, {"seconds", seconds}, {"reason", reason}}));
}

void ChatManager::updateProfanityList() {
    send("UPPROF");
}

void ChatManager::handleResponse(const std::string& command, int code, const Value& message) {
    const bool isOk = code == MessageResponse::RPL_OK;
    // A message is taken with any code, since a refusal has to be reported too. A failed ban or
    // update falls through to the base class.
    if (command == "MESSAGE")
        onMessage(code, message);
    else if (command == "BAN" && isOk)
        onBan(message);
    else if (command == "UPDATE" && isOk)
        raiseUpdate(message);
    else
        CommManager::handleResponse(command, code, message);
}

void ChatManager::onMessage(int code, const Value& message) {
    if (code == MessageResponse::RPL_MESSAGE_ERROR) {
        MessageEvent refusal;
        // A refusal carries the player's own id and no text, so a listener cannot tell from it
        // which line was refused.
        refusal.senderId = GetID();
        core()->dispatchEvent(MessageEvent::ERROR_SENDING_MESSAGE, Value::box(refusal));
    }
    if (code != MessageResponse::RPL_OK)
        return;
    // Without a receiver a line can be assigned neither to a channel nor to a conversation, so it
    // is logged and dropped.
    if (!message["receiver"].isText()) {
        logMissingData();
        return;
    }
    // The raw form is kept because `isPrivate` depends on its "#", which the event's channel name
    // lacks: "#w1_trade" is public, a bare user id private.
    const std::string receiver = message["receiver"].toString();
    const MessageEvent line{.message = message["text"].toString(),
                            .receiver = channelName(receiver),
                            .sender = message["sendername"].toString(),
                            .senderId = message["senderid"].toString(),
                            .time = static_cast<double>(message["time"].toInt64()),
                            .isPrivate = !receiver.starts_with('#'),
                            .isHistoryMessage = message["history"].toBool()};
    core()->dispatchEvent(MessageEvent::MESSAGE_RECIEVED, Value::box(line));
}

void ChatManager::onBan(const Value& message) {
    BanEvent event;
    // The banned player's id arrives as "receiver", while the request in `ban` sends it as
    // "banid".
    event.id = message["receiver"].toString();
    event.seconds = message["seconds"].toInt();
    event.reason = message["text"].toString();
    dispatchEvent(event);
}
