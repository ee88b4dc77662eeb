/*
 * Signs the game's own network code in to a local world and checks what reaches the client when
 * answers are delayed, replaced, refused, dropped or pushed. A test sets up the world's steering,
 * sends calls and then lets time pass on a test clock. Each answer adds a name to `answered` and
 * overwrites `body`, so the list shows the order of arrival and `body` the latest content.
 */
#include "drive/DrivenWorld.h"

#include "base/Json.h"
#include "localworld/Steering.h"
#include "platform/io/Archive.h"
#include "platform/io/DataFolder.h"
#include "platform/net/Socket.h"
#include "support/TestPaths.h"
#include "support/platform/TestClock.h"
#include "system/basic/Globals.h"
#include "system/network/DataObject.h"
#include "system/network/Request.h"
#include "system/network/ServerInterface.h"

#include <gmock/gmock.h>

namespace {

using Fault = localworld::Steering::Fault;
using testing::ElementsAre;

/// The game's own transports, signed in to a driven world.
class DrivenWorldTest : public testing::Test {
protected:
    void SetUp() override {
        // The content and the data folder are in place before the world is made, and the world is
        // prepared before the sign-in, whose user ID the tests then send along.
        Archive::mount(buildFolder() + "/content");
        DataFolder::set(scratchFolder());
        world.emplace(scratchFolder(), 1);
        world->prepare(localworld::StartState::VETERAN, "usa");
        userId = world->signIn();
    }

    void TearDown() override { Archive::unmountAll(); }

    void send(const char* interface, const char* function, const ValueList& parameters = {}) {
        // Success notes the function's name and failure the word `refused`, so that one list tells
        // both apart. The outcome is captured by value, as the answer comes in after `send` has
        // returned.
        const auto note = [this](std::string outcome) -> ServerCallback {
            return {owner.get(), [this, outcome](const DataObject& answer) {
                        answered.push_back(outcome);
                        body = answer.value;
                    }};
        };
        ServerInterface::getInstance()->call(interface, function, parameters, note(function), note("refused"));
    }

    void pass(int ms) {
        // Settled on both sides of the frame: what was sent earlier is dealt with before the clock
        // moves, and what the frame sets off is dealt with before the caller checks anything.
        ASSERT_TRUE(EventLoop::instance()->settle());
        clock.frameAfter(ms);
        ASSERT_TRUE(EventLoop::instance()->settle());
    }

    TestClock clock;
    std::optional<drive::DrivenWorld> world;
    Ref<Object> owner = make<EventDispatcher>();
    Value userId;
    Value body;
    std::vector<std::string> answered;
};

TEST_F(DrivenWorldTest, AnswersComeInOrderUnlessTheyAreDelayed) {
    const auto sendThree = [&] {
        send("Location", "getAllFactories");
        send("Era", "getEraInfos");
        send("Depot", "getPlayerInfo");
    };
    sendThree();
    pass(0);
    // The exchange also empties the list, so the next check sees only the answers to the second
    // round.
    EXPECT_THAT(std::exchange(answered, {}), ElementsAre("getAllFactories", "getEraInfos", "getPlayerInfo"));

    // Two delays for three calls: they fall on the first two, and only the third is answered at
    // once. Of the delayed pair, the one sent later comes in first.
    world->steering().fault(Fault::DELAY, 2);
    sendThree();
    pass(0);
    EXPECT_THAT(answered, ElementsAre("getPlayerInfo"));
    pass(1000);
    pass(1000);
    EXPECT_THAT(answered, ElementsAre("getPlayerInfo", "getEraInfos", "getAllFactories"));

    answered.clear();
    // The function named here takes the single delay, although another call is sent before it.
    world->steering().fault(Fault::DELAY, 1, "Era.getEraInfos");
    sendThree();
    pass(0);
    EXPECT_THAT(answered, ElementsAre("getAllFactories", "getPlayerInfo"))
        << "a fault for one function spares the rest";
    pass(1000);
    pass(1000);
    EXPECT_THAT(answered, ElementsAre("getAllFactories", "getPlayerInfo", "getEraInfos"));
}

TEST_F(DrivenWorldTest, RepliesCanBeReplacedRefusedAndDropped) {
    world->steering().answer("Train.getTrainsOfUser", "canned");
    send("Train", "getTrainsOfUser", {userId});
    pass(0);
    EXPECT_EQ(body, "canned");

    // One fault of each kind for two calls: one call is noted as refused, the other leaves no note
    // at all until the client repeats it.
    world->steering().fault(Fault::EXCEPTION, 1);
    world->steering().fault(Fault::DROP, 1);
    send("Era", "getEraInfos");
    send("Location", "getAllTowns");
    pass(0);
    EXPECT_THAT(answered, ElementsAre("getTrainsOfUser", "refused"));
    pass(2001);
    EXPECT_EQ(body.size(), 50) << "the client has asked again";

    // The call was sent once, with the user's ID. Other parameters do not match it, `*` matches
    // whatever was sent, and a match uses the call up, so the last claim finds nothing.
    EXPECT_FALSE(world->claimCall("Train.getTrainsOfUser", Value::list({"somebody else"})));
    EXPECT_TRUE(world->claimCall("Train.getTrainsOfUser", Value::list({"*"})));
    EXPECT_FALSE(world->claimCall("Train.getTrainsOfUser", {}));
}

TEST_F(DrivenWorldTest, EachFunctionsFirstCallsAreAnsweredInTurnAndTheWorldOfTheNextRunKeepsCounting) {
    world->steering().answerEach("null", Value());
    world->steering().answerEach("wrong", "wrong");
    world->steering().answer("Era.getEraInfos", "canned");
    for (int round = 0; round < 4; ++round) {
        send("Era", "getEraInfos");
        pass(0);
    }
    // A list or a record can only be the server's own answer here, as the three before it were two
    // strings and an empty value.
    EXPECT_TRUE(body.isList() || body.isRecord()) << "the canned answer, then one of each setting, then the server's";

    send("Location", "getAllTowns");
    pass(0);
    EXPECT_EQ(body, Value()) << "a first call of another function";

    // The world of the next run goes on where this one stopped.
    localworld::Steering next(false);
    next.resume(world->steering().tampering());
    const localworld::Steering::Replies replies{
        .genuine = [] { return localworld::HttpReply{.body = "genuine"}; },
        .withBody = [](const Value& body) { return localworld::HttpReply{.body = toJson(body)}; },
        .isGameFunction = true};
    // `getAllTowns` had its `null` before the state was handed over, so `wrong` is next, in quotes
    // because the body is written as JSON. After that both settings are used up for this function.
    EXPECT_EQ(next.reply("Location.getAllTowns", replies).body, "\"wrong\"");
    EXPECT_EQ(next.reply("Location.getAllTowns", replies).body, "genuine");
    EXPECT_EQ(next.reply("mobile.login", {.genuine = replies.genuine}).body, "genuine") << "the lobby is left alone";
    const auto answered = next.answeredEach();
    // One entry for each of the two settings, holding the functions that have already had that
    // answer.
    ASSERT_EQ(answered.size(), 2u);
    EXPECT_THAT(answered[0].second, ElementsAre("Era.getEraInfos", "Location.getAllTowns"));
    EXPECT_THAT(answered[1].second, ElementsAre("Era.getEraInfos", "Location.getAllTowns"));
}

TEST_F(DrivenWorldTest, ThePushServerHasAnsweredWhenTheLoopHasSettled) {
    const auto socket = make<Socket>();
    std::string received;
    socket->addEventListener(Socket::SOCKET_DATA,
                             {owner.get(), [&](Event& event) { received += event.getParam().toString(); }});
    socket->connect("127.0.0.1", 5475);
    // The connection is made while the loop settles, so this comes before the first write.
    pass(0);
    const Value token = LaunchVars::get(LaunchVars::WORLD_SESSION_TOKEN);
    socket->write(toJson(Value::record({{"command", "LOGIN"}, {"userid", userId}, {"token", token}})) + "\r\n");
    pass(0);
    // The answer is percent-encoded JSON. Everything received is appended to one string, so each
    // check looks at its end for the latest message.
    EXPECT_THAT(received, testing::EndsWith("errcode%22%3A0%7D\r\n"));

    world->push(Value::record({{"command", "UPDATE"}}));
    pass(0);
    EXPECT_THAT(received, testing::EndsWith("UPDATE%22%7D\r\n"));
    world->dropPushConnections();
    pass(0);
    EXPECT_FALSE(socket->connected());
}

} // namespace
