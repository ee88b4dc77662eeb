/*
 * Drives a real chat manager over a loopback connection, with the test answering as the server and
 * a test clock standing in for waiting. Pushed lines go in through the peer and come out as
 * events, which the fixture records, while the client's own lines are read back and parsed. Both
 * records are shared by the helpers and emptied as they are read, so each check sees only what
 * happened since the one before.
 */
#include "manager/comm/ChatManager.h"

#include "base/Json.h"
#include "base/PushCodec.h"
#include "base/Text.h"
#include "manager/comm/Channel.h"
#include "manager/comm/ChatController.h"
#include "manager/comm/ChatEvents.h"
#include "manager/comm/MessageIOEvent.h"
#include "manager/core/Core.h"
#include "manager/core/CoreEvents.h"
#include "support/platform/LoopbackPeer.h"
#include "support/platform/TestClock.h"
#include "system/basic/Globals.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The test plays the push server. The manager has connected and sent its LOGIN.
class ChatManagerTest : public testing::Test {
protected:
    void SetUp() override {
        // The address and port must be set before the manager is registered, because the wait
        // below ends only once the manager has reached this peer.
        LaunchVars::set(LaunchVars::CHAT_SERVER, "127.0.0.1");
        LaunchVars::set(LaunchVars::CHAT_SERVER_PORT, std::to_string(peer.port()));
        LaunchVars::set(LaunchVars::CHAT_SERVER_PING, "30000");
        LaunchVars::set(LaunchVars::CHAT_SERVER_PING_TIMEOUT, 120000);
        LaunchVars::set(LaunchVars::WORLD_SESSION_TOKEN, "my session");
        core()->registerAndInit(CtrlTypes::CHAT_MANAGER, make<ChatManager>(), Value::record({{"userID", "me"}}));
        awaitConnection(0);
        // Taking the LOGIN here leaves the log empty, so a test sees only what it causes itself.
        const std::vector<Value> login = takeMessages();
        ASSERT_EQ(login.size(), 1);
        ASSERT_EQ(login[0]["command"], "LOGIN");
        // The id is public; the session's token proves it.
        ASSERT_EQ(login[0]["userid"], "me");
        ASSERT_EQ(login[0]["token"], "my session");
    }

    // Connections count from 0. The count is tested first so that a connection not yet made is not
    // asked for its bytes, and the closing line break shows that a whole line has arrived.
    void awaitConnection(int number) {
        peer.runUntil([&] { return number < peer.connectionCount() && peer.received(number).ends_with("\r\n"); });
    }

    int connection() const { return peer.connectionCount() - 1; }

    // Escapes and ends the line, then lets the client handle it, so a test can check the outcome
    // straight away. Tests of raw or broken input use the peer directly.
    void push(std::string_view json) {
        peer.send(connection(), escapePushLine(json) + "\r\n");
        peer.runBriefly();
    }

    /// What the client has sent on its newest connection since the last call.
    std::vector<Value> takeMessages() {
        peer.runBriefly();
        std::vector<Value> messages;
        const std::string& received = peer.received(connection());
        // A connection not read before gets a zero entry in the map, so after a reconnect reading
        // starts at the first byte of the new connection.
        for (const std::string& line : split(received.substr(taken[connection()]), "\r\n")) {
            if (!line.empty())
                messages.push_back(*parseJson(unescapePushLine(line)));
        }
        taken[connection()] = received.size();
        return messages;
    }

    // Uses up the same log as takeMessages, so a message read through one is gone for the other.
    std::vector<std::string> takeCommands() {
        std::vector<std::string> commands;
        for (const Value& message : takeMessages())
            commands.push_back(message["command"].toString());
        return commands;
    }

    // Every listener writes to the same two members: the event types pile up in order, while the
    // parameter holds just the latest one. Further calls in a test add to the same record. The
    // listeners capture the fixture, so it has to outlive their use.
    void note(const Ref<EventDispatcher>& source, std::initializer_list<const char*> types) {
        for (const char* type : types) {
            source->addEventListener(type, Listener::unowned([this](Event& event) {
                                         events.push_back(event.type());
                                         parameter = event.getParam();
                                     }));
        }
    }

    // Members are built before SetUp runs, so the clock is already in place when the manager is
    // created.
    TestClock clock;
    LoopbackPeer peer;
    // For each connection number, how many received bytes have already been handed out.
    std::map<int, size_t> taken;
    std::vector<std::string> events;
    Value parameter;
};

TEST_F(ChatManagerTest, ReadsLinesHoweverTheyArriveAndSkipsBadOnes) {
    note(core(), {MessageIOEvent::LOGIN_SUCCEEDED, MessageIOEvent::DUPLICATE_LOGIN});
    // An empty line, a line that is not JSON and a JSON null must each be skipped without losing
    // the line after them, which here breaks off inside the word "login".
    peer.send(connection(), "\r\nnot json\r\nnull\r\n%7B%22command%22%3A%22lo");
    peer.runBriefly();
    // The JSON is now complete but only half of the line break has come, so nothing may be raised
    // yet.
    peer.send(connection(), "gin%22%7D\r");
    peer.runBriefly();
    EXPECT_THAT(events, IsEmpty());

    // The line feed releases the held line, whose lower-case command still counts as LOGIN. The
    // second line is unescaped JSON, which is accepted too.
    peer.send(connection(), "\n{\"command\":\"LOGIN\",\"errcode\":12}\r\n");
    peer.runBriefly();
    EXPECT_THAT(events, ElementsAre(MessageIOEvent::LOGIN_SUCCEEDED, MessageIOEvent::DUPLICATE_LOGIN));
    // Error code 12 raises the duplicate event and also takes back the login that the line before
    // it had granted.
    EXPECT_FALSE(core()->chatManager()->isLoggedIn());
}

TEST_F(ChatManagerTest, PingsASilentServerThenGivesItUpAndComesBack) {
    note(core(), {MessageIOEvent::CONNECTION_ERROR});
    push(R"({"command":"LOGIN"})");
    clock.frameAfter(29'000);
    EXPECT_THAT(takeCommands(), ElementsAre("LOGIN")) << "the timer of the construction logs in once more";
    EXPECT_TRUE(core()->chatManager()->isFirstLoginOfConnection());
    push(R"({"command":"LOGIN"})");
    EXPECT_FALSE(core()->chatManager()->isFirstLoginOfConnection()) << "the player is announced once a connection";
    // 29,000 and 1,000 ms of silence make up the 30,000 ms set as the ping interval.
    clock.frameAfter(1000);
    EXPECT_THAT(takeCommands(), ElementsAre("PING"));
    push(R"({"command":"PING","errcode":14})");
    // Only 29,000 ms have passed since the last traffic, so no further ping is due.
    clock.frameAfter(29'000);
    EXPECT_THAT(takeCommands(), IsEmpty());

    // 29,000 + 91,000 ms reaches the 120,000 ms timeout, counted from the server's last line.
    clock.frameAfter(91'000);
    EXPECT_THAT(events, ElementsAre(MessageIOEvent::CONNECTION_ERROR));
    // Losing the connection does not clear the login, so being logged in does not by itself mean
    // that the server can be reached.
    EXPECT_TRUE(core()->chatManager()->isLoggedIn());
    EXPECT_FALSE(core()->chatManager()->isConnected());
    // Called without a connection, this must leave nothing behind: the next connection carries a
    // LOGIN and no more.
    core()->chatManager()->nick();

    clock.frameAfter(CommManager::OFFLINE_DELAY);
    awaitConnection(1);
    EXPECT_THAT(takeCommands(), ElementsAre("LOGIN"));
    push(R"({"command":"LOGIN"})");
    EXPECT_TRUE(core()->chatManager()->isOnline());
    EXPECT_TRUE(core()->chatManager()->isFirstLoginOfConnection());
}

TEST_F(ChatManagerTest, RaisesPushesAsEvents) {
    using namespace CoreEvents;
    note(core(), {EVENT_VCARD, EVENT_UPDATE_CORPORATION, EVENT_UPDATE_USER_IMAGE, SITTER_ANSWER, EVENT_UPDATE_LICENCE,
                  EVENT_CHATMANAGER_UPDATE, EVENT_CHANGE_ERA});
    // Each row holds a push, the event it must raise and that event's parameter as JSON. An empty
    // name with "null" means that nothing is raised, as for missing or malformed data. In the
    // first row the sender "a" replaces the "b" claimed in the context, while the corporation row
    // keeps "b" and adds the sender beside it. An UPDATE whose values are no record falls back to
    // the general event with the whole message.
    const struct {
        const char* push;
        const char* event;
        const char* parameter;
    } cases[] = {
        {R"({"command":"SEND_INFO_OBJECT","senderid":"a","context":{"text":"EVENT_VCARD","userID":"b"}})", EVENT_VCARD,
         R"({"userID":"a"})"},
        {R"({"command":"SEND_INFO_OBJECT","context":{"text":"SITTER_ANSWER","userID":"ä","data":true}})", SITTER_ANSWER,
         R"({"isSitter":true,"userID":"ä"})"},
        {R"({"command":"SEND_INFO_OBJECT","senderid":"a","context":{"text":"EVENT_UPDATE_CORPORATION","action":"kick","userID":"b"}})",
         EVENT_UPDATE_CORPORATION, R"({"action":"kick","userID":"b","senderID":"a"})"},
        {R"({"command":"UPDATE","values":{"text":"event_update_licence"}})", EVENT_UPDATE_LICENCE,
         R"({"text":"event_update_licence"})"},
        {R"({"command":"UPDATE","values":1})", EVENT_CHATMANAGER_UPDATE, R"({"command":"UPDATE","values":1})"},
        {R"({"command":"UPDATE","errcode":14})", "", "null"},
        {R"({"command":"SEND_INFO_OBJECT"})", "", "null"},
        {R"({"command":"SEND_INFO_OBJECT","context":{"text":"update_user_image","data":"{"}})", "", "null"},
        {R"({"command":"SEND_INFO_OBJECT","context":{"text":"EVENT_CHANGE_ERA"}})", "", "null"},
    };
    for (const auto& expected : cases) {
        push(expected.push);
        // Exchanging empties the record for the next row, and joining the names would expose a
        // second, unwanted event.
        EXPECT_EQ(join(std::exchange(events, {}), ","), expected.event) << expected.push;
        EXPECT_EQ(toJson(std::exchange(parameter, {})), expected.parameter) << expected.push;
    }
}

TEST_F(ChatManagerTest, TellsOwnJoinsFromOthersAndChannelLinesFromPrivateOnes) {
    note(core()->chatManager(),
         {MessageChannelEvent::JOIN_SUCCEEDED, MessageChannelEvent::USER_JOINED, NamesEvent::NAMES_RECEIVED});
    push(R"({"command":"JOIN","userid":"me","channel":"#abc"})");
    push(R"({"command":"JOIN","userid":"other","channel":"#abc"})");
    // A JOIN without a channel, and the NAMES without a list that follows, must raise nothing.
    push(R"({"command":"JOIN","userid":"me"})");
    push(R"({"command":"NAMES","channel":"#abc"})");
    EXPECT_THAT(events, ElementsAre(MessageChannelEvent::JOIN_SUCCEEDED, MessageChannelEvent::USER_JOINED));

    note(core(), {MessageEvent::MESSAGE_RECIEVED});
    // The leading # signs mark a channel, so the message is not private. They and the trailing
    // space are dropped from the receiver.
    push(R"({"command":"MESSAGE","receiver":"##x__world ","text":"hi"})");
    EXPECT_EQ(parameter.unbox<MessageEvent>()->receiver, "x__world");
    EXPECT_FALSE(parameter.unbox<MessageEvent>()->isPrivate);
    push(R"({"command":"MESSAGE","receiver":"me","text":"hi"})");
    EXPECT_TRUE(parameter.unbox<MessageEvent>()->isPrivate);
}

TEST_F(ChatManagerTest, AChannelTalksOnlyOnceTheServerHasLetItIn) {
    // The world's name becomes part of the channel's: "World1" and "_world" are joined by an
    // underscore and put in lower case, giving "#world1__world".
    LaunchVars::set(LaunchVars::CHAT_WORLD, "World1");
    const auto world = make<Channel>("_world", "IDS_CHAT_WORLD");
    // Neither sending nor leaving has any effect before the join, so the JOIN is the only message
    // found below.
    world->send("too early");
    world->leave();
    world->join();
    EXPECT_THAT(takeMessages(), ElementsAre(Value::record({{"channel", "#world1__world"}, {"command", "JOIN"}})));

    // The answer is matched to the channel despite its different case and the spaces around the
    // name.
    push(R"({"command":"JOIN","userid":"me","channel":" #WORLD1__world "})");
    EXPECT_TRUE(world->isConnected());
    world->send("hi");
    EXPECT_THAT(takeMessages(),
                ElementsAre(Value::record({{"channel", "#world1__world"}, {"command", "NAMES"}}),
                            Value::record({{"text", "hi"}, {"receiver", "#world1__world"}, {"command", "MESSAGE"}})));

    const auto composite = make<CompositeChannel>();
    composite->addSubChannel(make<Channel>("_Abc", ""), "f1932d", "A", ChatProperties::CITY_CHANNEL);
    // Differs from the first name only in case, so it counts as a duplicate and is not added.
    composite->addSubChannel(make<Channel>("_abc", ""), "90c987", "B", ChatProperties::ASSOCIATION_CHANNEL);
    // A sub-channel is found by its name with or without the world in front, but the lookup,
    // unlike the check for duplicates, minds the case.
    ASSERT_TRUE(composite->getSubChannelInfo("world1__Abc"));
    EXPECT_EQ(composite->getSubChannelInfo("_Abc")->prefix, "A");
    EXPECT_FALSE(composite->getSubChannelInfo("_abc")) << "a name already there, in any case, keeps its first entry";
    // The text goes out once, to the world channel, although the composite was given only "_Abc".
    composite->send("to all");
    EXPECT_THAT(takeMessages(), ElementsAre(Value::record(
                                    {{"text", "to all"}, {"receiver", "#world1__world"}, {"command", "MESSAGE"}})));
}

TEST_F(ChatManagerTest, AnInfoObjectGoesOutOnlyWhileLoggedInAndConnected) {
    const auto chat = make<ChatController>();
    int toldOffline = 0;
    const Callback<> onOffline(Callback<>::unowned([&] { ++toldOffline; }));
    // With no recipients there is nothing to send, so the offline callback stays silent too. The
    // count of 1 below comes from the second call.
    chat->sendChatInfoObject({}, Value::record({{"text", "EVENT_VCARD"}}), onOffline);
    chat->sendChatInfoObject({"a"}, Value::record({{"text", "EVENT_VCARD"}}), onOffline);
    EXPECT_EQ(toldOffline, 1) << "connected, but the login has not been answered";

    push(R"({"command":"LOGIN","errcode":0})");
    chat->sendChatInfoObject({"a"}, Value::record({{"text", "EVENT_VCARD"}}), onOffline);
    // The object refused before the login was not kept for later: only the one sent after it
    // arrives.
    EXPECT_THAT(takeMessages(), ElementsAre(Value::record({{"ids", Value::list({"a"})},
                                                           {"context", Value::record({{"text", "EVENT_VCARD"}})},
                                                           {"command", "SEND_INFO_OBJECT"}})));
    peer.close(connection());
    peer.runBriefly();
    chat->sendChatInfoObject({"a"}, Value::record({{"text", "EVENT_VCARD"}}), onOffline);
    // One refusal before the login and one after the close. The successful send in between did not
    // call back.
    EXPECT_EQ(toldOffline, 2);
    EXPECT_THAT(takeMessages(), IsEmpty());
}

} // namespace
