/*
 * Speaks a chat and notification protocol of JSON lines on top of `LineServer`. A line arrives in
 * `onLine`, and `dispatch` runs the handler of its command on the client's world. `login` enters a
 * connection in `mClients`, and the other handlers need that entry. `relay` works from the game's
 * side and sends what a world has queued. Both ways hold the state mutex while they touch worlds
 * or clients; the handlers and the delivery helpers take no lock of their own and count on it
 * being held.
 */
#include "localworld/push/PushServer.h"

#include "base/Json.h"
#include "base/Log.h"
#include "base/PushCodec.h"
#include "base/Text.h"
#include "localworld/game/Parameter.h"
#include "localworld/push/Channels.h"
#include "localworld/push/RivalChat.h"
#include "localworld/world/Moderation.h"
#include "localworld/world/Players.h"
#include "localworld/world/RivalInfos.h"
#include "localworld/world/Rivals.h"
#include "localworld/world/Updates.h"
#include "localworld/world/Worlds.h"

#include <algorithm>

namespace localworld {
namespace {

// These numbers go out as "errcode", so the client sees them and they cannot be renumbered on this
// side alone.
enum ReplyCode {
    RPL_OK = 0,
    RPL_NO_SUCH_CHANNEL = 2,
    RPL_ERROR_JOINING = 3,
    RPL_ERROR_PARTING = 5,
    RPL_MESSAGE_ERROR = 7,
    RPL_UNAUTHORIZED_LOGIN = 9,
    RPL_BAN_ERROR = 11,
    RPL_BAD_DATA = 14,
};

// Counts the whole name on the wire, prefix included.
constexpr int MAX_CHANNEL_NAME_LENGTH = 200;

/// Info objects that are received under another name than they are sent.
const std::map<std::string, std::string> RECEIVED_INFO_NAMES = {
    {"ONLINE", "EVENT_USER_ONLINE"},
    {"UPDATE_CORPORATION", "EVENT_UPDATE_CORPORATION"},
    {"UPDATE_CHAINING", "update_chaining"},
};

/// Takes a channel's own name from its name on the wire, and remembers the rest.
std::string readChannel(const Parameter& name, std::string& prefix) {
    const std::string full = name.text(1, MAX_CHANNEL_NAME_LENGTH);
    // The first underscore ends the prefix: "#w1__city7" gives the prefix "#w1_" and the name
    // "_city7", whose own underscore is the second one. The prefix is stored with the client, as
    // names sent back to it must begin the same way.
    const size_t separator = full.find('_');
    if (!full.starts_with('#') || separator == std::string::npos)
        name.refuse("the name of a channel");
    prefix = full.substr(0, separator + 1);
    return full.substr(separator + 1);
}

// The sender's name is looked up when the message is built and is not part of the stored line, so
// old lines in a history show the name of today. `history` is true for lines replayed by `join`
// and false for new ones.
Value chatMessage(World& world, const ChatLine& line, const std::string& receiver, bool history) {
    return Value::record({{"senderid", line.sender},
                          {"sendername", world.get<Player>(line.sender).name},
                          {"receiver", receiver},
                          {"text", line.text},
                          {"time", line.time / SECOND},
                          {"history", history}});
}

Value stamped(const Value& sent, const Player& sender) {
    // The stamp goes on a clone, and it replaces any "userID" or "userName" that the client put
    // there itself.
    return sent.clone().set("userID", sender.id).set("userName", sender.name);
}

/// The moderators' mark begins a line, also escaped as the client escapes it; nobody else may begin with it.
std::string withoutModeratorMark(std::string text) {
    static constexpr std::string_view MARK = "/";
    static constexpr std::string_view ESCAPED_MARK = "%u002f";
    // Taking one mark away can bring another to the front, so this repeats until none is left:
    // "%u002F/hi" becomes "/hi" and then "hi". A text of marks alone ends up empty, which `say`
    // turns down.
    while (true) {
        if (text.starts_with(MARK))
            text.erase(0, MARK.size());
        else if (toLowerAscii(text.substr(0, ESCAPED_MARK.size())) == ESCAPED_MARK)
            text.erase(0, ESCAPED_MARK.size());
        else
            return text;
    }
}

/// Whoever the sender claims to be, the receivers learn who it is.
Value stampedWithSender(const Parameter& sent, const Player& sender) {
    if (!sent.unchecked().isRecord())
        sent.refuse("a record");
    return stamped(sent.unchecked(), sender);
}

} // namespace

PushServer::PushServer(int port, Worlds& worlds, std::mutex& stateMutex)
    : mWorlds(worlds), mStateMutex(stateMutex), mLines(port) {
    // Started in the body, when all members exist, because a handler may run on the other thread
    // at once and uses `mClients`.
    mLines.start({.onLine = [this](auto connection, const std::string& line) { onLine(connection, line); },
                  .onClosed = [this](auto connection) { onClosed(connection); }});
}

PushServer::~PushServer() {
    // The handlers use this object's members, so the thread must be done with them before they are
    // destroyed.
    mLines.stop();
}

void PushServer::broadcast(const Value& message) {
    const std::scoped_lock lock(mStateMutex);
    // Goes to the clients of all worlds, and without the "command" and "errcode" that the private
    // `send` adds; the caller's message must be complete.
    for (const auto& [connection, client] : mClients)
        mLines.send(connection, escapePushLine(toJson(message)));
}

void PushServer::relay(World& world) {
    std::unique_lock lock(mStateMutex);
    const auto isPresent = [&](const auto& entry) { return entry.second.world == &world; };
    const bool isAnyonePresent = std::ranges::any_of(mClients, isPresent);
    const bool hasUpdates = world.find<PendingUpdates>() != nullptr;
    const bool hasRivalInfos = world.find<PendingRivalInfos>() != nullptr;
    // Rival lines are taken only while somebody is connected to this world, so they wait for a
    // listener. Updates and info objects do not wait: they are taken below even when nobody is
    // there to receive them.
    const bool hasRivalLines = isAnyonePresent && isRivalLineDue(world);
    // Most calls leave nothing to send, and this return spares them the transaction and the wait
    // in `drain`.
    if (!hasUpdates && !hasRivalInfos && !hasRivalLines)
        return;
    world.transaction([&] {
        for (const Value& values : takeUpdates(world)) {
            for (const auto& [connection, client] : mClients) {
                if (client.world == &world)
                    send(connection, "UPDATE", RPL_OK, Value::record({{"values", values}}));
            }
        }
        for (const RivalInfo& info : takeRivalInfos(world)) {
            const std::set<Id> receivers(info.receivers.begin(), info.receivers.end());
            deliverInfo(world, info.sender, receivers, stamped(info.context, world.get<Player>(info.sender)));
        }
        if (hasRivalLines) {
            // A rival has no connection, so a client is made up for it. `deliver` reads just the
            // world and the player id of the sender; the empty connection and prefix are not used.
            for (const auto& [receiver, line] : takeRivalLines(world))
                deliver({{}, &world, line.sender, {}}, receiver, line);
        }
    });
    // `drain` waits until arrived lines are handled, and `onLine` needs this mutex to handle them.
    // Waiting with the lock held would block both threads for good.
    lock.unlock();
    // The lines are on their way before the call's answer, so that a journey sees them in the same frame each time.
    drain();
}

// Sends to each connection of the receiving player, or to the channel's members. A private line to
// a player who is not connected reaches nobody, and the sender is not told. Storing the line is
// the caller's task.
void PushServer::deliver(const Client& sender, const std::string& receiver, const ChatLine& line) {
    World& world = *sender.world;
    if (world.find<Player>(receiver)) {
        for (const Client* other : othersOf(sender)) {
            if (other->playerId == receiver)
                send(other->connection, "MESSAGE", RPL_OK, chatMessage(world, line, receiver, false));
        }
        return;
    }
    // Clients may use different prefixes for the same channel, so each gets the name with its own.
    for (const Client* other : othersIn(sender, receiver))
        send(other->connection, "MESSAGE", RPL_OK, chatMessage(world, line, other->channelPrefix + receiver, false));
}

void PushServer::onLine(LineServer::ConnectionId connection, const std::string& line) {
    const Value message = parseJson(unescapePushLine(line)).value_or(Value());
    const std::string command = toUpperAscii(message["command"].textView());
    const std::scoped_lock lock(mStateMutex);
    try {
        dispatch(connection, command, Parameter(message, "message"));
    } catch (const Refusal&) {
        // A handler that dislikes a field throws `Refusal`, and this is the one place that answers
        // it. Other exceptions are logged below and the client gets no reply.
        send(connection, command, RPL_BAD_DATA);
    } catch (const std::exception& error) {
        logError("The local push server failed: {}", error.what());
    }
}

void PushServer::onClosed(LineServer::ConnectionId connection) {
    const std::scoped_lock lock(mStateMutex);
    mClients.erase(connection);
}

// The order of the tests matters. PING and LOGIN work without a log-in, and the rest does not. An
// unknown command is told apart from a missing log-in only for clients who are logged in. Handlers
// run within one transaction, after the world has caught up.
void PushServer::dispatch(LineServer::ConnectionId connection, const std::string& command, const Parameter& message) {
    static const std::map<std::string, Command> commands = {
        {"LOGOUT", &PushServer::logout}, {"CHECK", &PushServer::check},
        {"UPDATE", &PushServer::update}, {"SEND_INFO_OBJECT", &PushServer::sendInfoObject},
        {"JOIN", &PushServer::join},     {"PART", &PushServer::part},
        {"NAMES", &PushServer::names},   {"MESSAGE", &PushServer::say},
        {"BAN", &PushServer::ban},
    };
    const auto client = mClients.find(connection);
    const auto handler = commands.find(command);
    if (command == "PING") {
        send(connection, command, RPL_OK);
    } else if (command == "LOGIN") {
        login(connection, message);
    } else if (client == mClients.end()) {
        send(connection, command, RPL_UNAUTHORIZED_LOGIN);
    } else if (handler == commands.end()) {
        send(connection, command, RPL_BAD_DATA);
    } else {
        // Taken before the handler runs, because `logout` erases the client that the iterator
        // points to.
        World& world = *client->second.world;
        world.catchUp();
        world.transaction([&] { (this->*handler->second)(client->second, message); });
    }
}

void PushServer::send(LineServer::ConnectionId connection, std::string_view command, int code, Value fields) {
    mLines.send(connection, escapePushLine(toJson(fields.set("command", command).set("errcode", code))));
}

// Compares players and not connections, so a second connection of the same player, such as a
// sitter's, is left out too. The pointers lead into `mClients` and hold only while the lock is
// held and no entry is erased.
std::vector<const PushServer::Client*> PushServer::othersOf(const Client& client) const {
    std::vector<const Client*> others;
    for (const auto& [connection, other] : mClients) {
        if (other.world == client.world && other.playerId != client.playerId)
            others.push_back(&other);
    }
    return others;
}

std::vector<const PushServer::Client*> PushServer::othersIn(const Client& client, const std::string& channel) const {
    World& world = *client.world;
    std::vector<const Client*> others = othersOf(client);
    // Being a member is not enough: somebody who has left an association can still stand in its
    // channel's list, so the right to the channel is checked again for each delivery.
    std::erase_if(others, [&](const Client* other) {
        return !world.get<Channel>(channel).members.contains(other->playerId) ||
               !mayUseChannel(world, other->playerId, channel);
    });
    return others;
}

/// Ids are public, so the client proves who it is with the token of its session in the game world: the one that the
/// lobby gave it and the game server knows it by. A sitter's session logs in as the player sat for.
void PushServer::login(LineServer::ConnectionId connection, const Parameter& message) {
    const Id playerId = message["userid"].id();
    const Value token = message["token"].unchecked();
    World* world = token.isText() ? mWorlds.findBySession(token.textView(), playerId) : nullptr;
    if (!world) {
        // A failed log-in also ends the one that this connection had before.
        mClients.erase(connection);
        send(connection, "LOGIN", RPL_UNAUTHORIZED_LOGIN);
        return;
    }
    // A repeated log-in of the same player leaves the entry alone, and with it the prefix that
    // `readChannel` may have learnt since. The prefix made here is a first guess until the client
    // names a channel: world "W1" gives "#w1_".
    if (const auto known = mClients.find(connection); known == mClients.end() || known->second.playerId != playerId) {
        const std::string prefix = "#" + toLowerAscii(message["world"].unchecked().textView()) + "_";
        mClients[connection] = {connection, world, playerId, prefix};
    }
    send(connection, "LOGIN", RPL_OK);
}

void PushServer::logout(Client& client, const Parameter&) {
    // `client` is the entry in `mClients` that the next line erases, so the number is copied
    // first.
    const LineServer::ConnectionId connection = client.connection;
    mClients.erase(connection);
    send(connection, "LOGOUT", RPL_OK);
}

void PushServer::check(Client& client, const Parameter& message) {
    const std::vector<const Client*> others = othersOf(client);
    Value online = Value::record();
    for (const Parameter& item : message["ids"].list()) {
        const std::string id = item.text();
        const bool connected = std::ranges::any_of(others, [&](const Client* other) { return other->playerId == id; });
        // `othersOf` leaves out the asking player, who therefore needs a test of their own. Rivals
        // never have a connection, so their presence comes from the world.
        online.set(id, connected || id == client.playerId || isRivalOnline(client.world->get<Player>(id)));
    }
    send(client.connection, "CHECK", RPL_OK,
         Value::record({{"online", online}, {"context", message["context"].unchecked()}}));
}

void PushServer::update(Client& client, const Parameter& message) {
    const Value values = stampedWithSender(message["values"], client.world->get<Player>(client.playerId));
    for (const Client* other : othersOf(client))
        send(other->connection, "UPDATE", RPL_OK, Value::record({{"values", values}}));
}

void PushServer::sendInfoObject(Client& client, const Parameter& message) {
    const Value context = stampedWithSender(message["context"], client.world->get<Player>(client.playerId));
    std::set<Id> receivers;
    // A set, so an id that is listed twice still gets the object once.
    for (const Parameter& id : message["ids"].list())
        receivers.insert(id.text());
    deliverInfo(*client.world, client.playerId, receivers, context);
}

void PushServer::deliverInfo(World& world, const Id& sender, const std::set<Id>& receivers, Value context) {
    // Renaming comes first because the next test looks for the new name: "UPDATE_CORPORATION"
    // becomes "EVENT_UPDATE_CORPORATION" and then has its "userID" replaced.
    if (const auto renamed = RECEIVED_INFO_NAMES.find(context["text"].toString());
        renamed != RECEIVED_INFO_NAMES.end()) {
        context.set("text", renamed->second);
    }
    // In a change of an association "userID" is the member concerned; "senderid" still tells who reports it.
    if (context["text"] == "EVENT_UPDATE_CORPORATION" && context.has("user_id"))
        context.set("userID", context["user_id"]);
    for (const auto& [connection, client] : mClients) {
        if (client.world == &world && client.playerId != sender && receivers.contains(client.playerId)) {
            send(connection, "SEND_INFO_OBJECT", RPL_OK, Value::record({{"senderid", sender}, {"context", context}}));
        }
    }
}

void PushServer::join(Client& client, const Parameter& message) {
    World& world = *client.world;
    const std::string channel = readChannel(message["channel"], client.channelPrefix);
    if (!mayUseChannel(world, client.playerId, channel)) {
        send(client.connection, "JOIN", RPL_ERROR_JOINING);
        return;
    }
    world.edit<Channel>(channel).members.insert(client.playerId);
    // The announcement also answers the client that joins, so it learns of its success before the
    // old lines follow. Joining again changes nothing in the set but replays the history, which
    // suits a client that has reconnected.
    announce(client, "JOIN", channel);
    for (const ChatLine& line : world.get<Channel>(channel).history)
        send(client.connection, "MESSAGE", RPL_OK, chatMessage(world, line, client.channelPrefix + channel, true));
}

void PushServer::part(Client& client, const Parameter& message) {
    const std::string channel = readChannel(message["channel"], client.channelPrefix);
    // There is no check of the right to the channel here, so a player who has left an association
    // can still take themselves off the list.
    if (!client.world->find<Channel>(channel)) {
        send(client.connection, "PART", RPL_NO_SUCH_CHANNEL);
    } else if (client.world->edit<Channel>(channel).members.erase(client.playerId) == 0) {
        send(client.connection, "PART", RPL_ERROR_PARTING);
    } else {
        // The player is off the list by now; `announce` adds the leaving client itself, which
        // would get no answer otherwise.
        announce(client, "PART", channel);
    }
}

void PushServer::announce(const Client& client, std::string_view command, const std::string& channel) {
    std::vector<const Client*> listeners = othersIn(client, channel);
    listeners.push_back(&client);
    for (const Client* listener : listeners) {
        send(listener->connection, command, RPL_OK,
             Value::record({{"userid", client.playerId},
                            {"username", client.world->get<Player>(client.playerId).name},
                            {"channel", listener->channelPrefix + channel}}));
    }
}

void PushServer::names(Client& client, const Parameter& message) {
    World& world = *client.world;
    const std::string channel = readChannel(message["channel"], client.channelPrefix);
    // A channel that the player may not use gets the same answer as one that does not exist.
    if (!world.find<Channel>(channel) || !mayUseChannel(world, client.playerId, channel)) {
        send(client.connection, "NAMES", RPL_NO_SUCH_CHANNEL);
        return;
    }
    Value names = Value::list();
    // Lists members whether they are connected or not, as a lost connection does not end
    // membership.
    for (const Id& member : world.get<Channel>(channel).members)
        names.push(Value::record({{"id", member}, {"name", world.get<Player>(member).name}}));
    send(client.connection, "NAMES", RPL_OK,
         Value::record({{"channel", client.channelPrefix + channel}, {"names", names}}));
}

/// The sender gets no echo: the client shows its own lines itself. A banned player says nothing until the ban ends.
void PushServer::say(Client& client, const Parameter& message) {
    World& world = *client.world;
    if (isBannedFromChat(world, client.playerId)) {
        send(client.connection, "MESSAGE", RPL_MESSAGE_ERROR);
        return;
    }
    std::string text = message["text"].text(1);
    if (!isChatModerator(world, client.playerId))
        text = withoutModeratorMark(text);
    // Tested after the marks are gone, since a text such as "//" is empty only then.
    if (text.empty()) {
        send(client.connection, "MESSAGE", RPL_MESSAGE_ERROR);
        return;
    }
    const ChatLine line{client.playerId, text, world.now()};
    const std::string receiver = message["receiver"].text(1);
    // Ids of players are tried first. What is neither a player nor begins with "#" becomes the
    // empty name and has to pass the membership check like any other.
    if (world.find<Player>(receiver)) {
        deliver(client, receiver, line);
        prepareRivalAnswer(world, receiver, line);
        return;
    }
    const std::string channel = receiver.starts_with('#') ? readChannel(message["receiver"], client.channelPrefix) : "";
    if (!world.get<Channel>(channel).members.contains(client.playerId) ||
        !mayUseChannel(world, client.playerId, channel)) {
        send(client.connection, "MESSAGE", RPL_MESSAGE_ERROR);
        return;
    }
    // Channel lines are stored and private ones are not. The answer of a rival is only queued
    // here; a later `relay` sends it.
    addChatLine(world, channel, line);
    deliver(client, channel, line);
    prepareRivalAnswer(world, channel, line);
}

/// The game server has stored the ban already, or stores it now: either way only a moderator who plays the account
/// itself bans, for one of the lengths offered and with a reason.
void PushServer::ban(Client& client, const Parameter& message) {
    World& world = *client.world;
    const Id banned = message["banid"].text();
    const int seconds = message["seconds"].integer();
    const std::string reason = message["reason"].text();
    // The client entry does not tell which session it logged in with, so any sitter's session for
    // this account blocks its bans, also those from the owner's connection.
    const bool isSat = std::ranges::any_of(
        world.all<Session>(), [&](const auto& entry) { return entry.second.sittingFor == client.playerId; });
    // All reasons for turning a ban down share one code, and they are tested before anything is
    // stored.
    if (!isChatModerator(world, client.playerId) || isSat || std::ranges::count(BAN_DURATIONS, seconds) == 0 ||
        utf16Length(reason) < MIN_BAN_REASON_LENGTH || banned == client.playerId || !world.find<Player>(banned)) {
        send(client.connection, "BAN", RPL_BAN_ERROR);
        return;
    }
    banFromChat(world, client.playerId, banned, seconds, reason);
    send(client.connection, "BAN", RPL_OK,
         Value::record({{"receiver", banned}, {"seconds", seconds}, {"text", reason}}));
}

} // namespace localworld
