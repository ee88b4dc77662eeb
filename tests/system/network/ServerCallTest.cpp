#include "base/Log.h"
#include "platform/io/Settings.h"
#include "support/platform/LoopbackPeer.h"
#include "support/platform/TestClock.h"
#include "system/basic/Globals.h"
#include "system/network/DataObject.h"
#include "system/network/Request.h"
#include "system/network/ServerInterface.h"

#include <gmock/gmock.h>

#include <filesystem>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr const char* PLAIN_SUCCESS = R"({"Errorcode":0,"Body":true})";

/// Notes every callback and error event, in order.
class ServerCallTest : public testing::Test {
protected:
    ServerCallTest() {
        LaunchVars::set(LaunchVars::GAME_SERVER_URL, server.url() + "web/rpc/");
        for (const char* type : {ServerInterface::SERVER_ERROR_EVENT, ServerInterface::CRITICAL_ERROR_EVENT}) {
            ServerInterface::getInstance()->addEventListener(type, Listener::unowned([this](Event& event) {
                                                                 errorDetails = event.getParam();
                                                                 outcomes.push_back(event.type() + " " +
                                                                                    errorDetails["ID"].toString());
                                                             }));
        }
    }

    ServerCallback noting(const std::string& kind) {
        return ServerCallback::unowned([this, kind](const DataObject& data) {
            result = data;
            outcomes.push_back(kind + " " + std::to_string(data.error_code));
        });
    }

    Ref<Request> call(const Ref<RootObject>& owner, const ValueList& parameters, const char* interface = "Account",
                      const char* function = "getAccount") {
        return owner->serverCall(interface, function, parameters, noting("success"), noting("failure"), "extra");
    }

    int sendsAfter(int ms) {
        clock.frameAfter(ms);
        server.runBriefly();
        return server.connectionCount();
    }

    void dropConnection(int connection) {
        server.request(connection);
        server.close(connection);
        EventLoop::instance()->settle();
    }

    TestClock clock;
    LoopbackPeer server;
    Ref<RootObject> caller = make<RootObject>();
    std::vector<std::string> outcomes;
    DataObject result;
    Value errorDetails;
};

} // namespace

TEST_F(ServerCallTest, PostsTheExactRequestAndLogsNoSecret) {
    Settings::current().gameServerPassword = "secret";
    Log::setLevel(Log::Level::Debug);
    testing::internal::CaptureStderr();
    call(caller, {"tökén", 5, Value::record({{"b", true}, {"a", nullptr}})});
    const std::string log = testing::internal::GetCapturedStderr();
    Log::setLevel(Log::Level::Info);

    const std::string request = server.request(0);
    EXPECT_TRUE(
        request.starts_with("POST /web/rpc/flash.php?interface=AccountInterface&method=getAccount HTTP/1.1\r\n"));
    EXPECT_THAT(request, HasSubstr("\r\nContent-Type: application/json\r\nAccept: application/json\r\n"
                                   "Authorization: Basic a2Vsdm9ybnB1Ymxpc2hpbmc6c2VjcmV0\r\n"));
    EXPECT_EQ(request.substr(request.find("\r\n\r\n") + 4),
              R"({"client":1,"checksum":-1,"parameters":["tökén",5,{"b":true,"a":null}],)"
              R"("hash":"05d9658ca206d8b1d4ff7e6996c6eb3b"})");
    EXPECT_THAT(log, AllOf(HasSubstr("getAccount"), Not(HasSubstr("tökén")), Not(HasSubstr("secret"))));
}

TEST_F(ServerCallTest, EachKindOfAnswerHasItsOutcome) {
    const struct {
        std::string answer;
        std::vector<std::string> outcomes;
        int status = 200;
    } rows[] = {
        {R"({"Errorcode":5,"Body":{"a":1}})", {"success 0"}},
        {R"({"Errorcode":0,"Body":{"type":"T","file":"f","message":"m","line":1}})", {"success 0"}},
        {R"({"Errorcode":"1","Body":{"message":"m"}})", {"criticalErrorEvent 1", "failure 0"}},
        // Whatever is not the reply record fails, so that no caller waits for good.
        {"<html>Bad gateway</html>", {"criticalErrorEvent 0", "failure 0"}, 502},
        {R"({"message":"Too many requests"})", {"criticalErrorEvent 0", "failure 0"}, 429},
        {"", {"criticalErrorEvent 0", "failure 0"}},
        {R"({"Body":true})", {"criticalErrorEvent 0", "failure 0"}},
        {"{}", {"criticalErrorEvent 0", "failure 0"}},
        {"null", {"criticalErrorEvent 0", "failure 0"}},
        {"[1,2]", {"criticalErrorEvent 0", "failure 0"}},
        {"7", {"criticalErrorEvent 0", "failure 0"}},
        {R"({"Errorcode":0,"Body":{"type":"T","file":"f","message":"m","line":1,"number":28}})",
         {"ServerError 0", "failure 0"}},
    };
    int connection = 0;
    for (const auto& row : rows) {
        call(caller, {});
        server.answer(connection++, row.answer, row.status);
        EXPECT_EQ(std::exchange(outcomes, {}), row.outcomes) << row.answer;
        EXPECT_EQ(ServerInterface::getCurrentCalls(), 0);
    }
    EXPECT_EQ(ServerInterface::getCallCount().at("Account:getAccount"), connection);
    EXPECT_EQ(result.value["number"], Value(28));
    EXPECT_EQ(errorDetails["functionName"], Value("getAccount"));
    EXPECT_THAT(errorDetails["message"].toString(), testing::StartsWith("{\n    \"type\": \"T\",\n"));
}

TEST_F(ServerCallTest, InfosArriveBeforeTheResult) {
    Request::setInfoObjectCallback(Callback<const Value&>::unowned([&] { outcomes.push_back("infos"); }));
    call(caller, {});
    server.answer(0, R"({"Errorcode":0,"Body":[7],"Infos":{"Message-IDs":"1;2;3,4;5;6"}})");
    EXPECT_THAT(outcomes, ElementsAre("infos", "success 0"));
    EXPECT_EQ(result.value, Value::list({7}));
    EXPECT_EQ(result.additional_data, Value("extra"));
    EXPECT_EQ(result.getMessages()[1],
              Value::record({{"ID", "4"}, {"replyTo", "5"}, {"type", "6"}, {"releaseDate", 0}}));
}

TEST_F(ServerCallTest, RunsFiveAtATimeAndReleasesThoseOfADisposedOwner) {
    const auto closing = make<RootObject>();
    for (int id = 1; id <= 9; ++id)
        EXPECT_EQ(call(id == 2 || id == 3 || id == 7 ? closing : caller, {id})->getID(), id + 1);
    EXPECT_EQ(sendsAfter(0), 5);

    server.answer(0, PLAIN_SUCCESS);
    EXPECT_THAT(server.request(5), HasSubstr("[6]"));
    closing->dispose();
    EXPECT_THAT(server.request(6), HasSubstr("[8]"));
    EXPECT_THAT(server.request(7), HasSubstr("[9]"));
    for (int connection = 1; connection < 8; ++connection)
        server.answer(connection, PLAIN_SUCCESS);
    EXPECT_EQ(outcomes.size(), 6u);
    EXPECT_EQ(sendsAfter(5000), 8);
    EXPECT_EQ(ServerInterface::getCurrentCalls(), 0);
}

TEST_F(ServerCallTest, AHandlerThatThrowsOrDisposesItsOwnerFreesItsPlace) {
    caller->serverCall("Account", "getAccount", {}, {caller, [] { throw std::runtime_error("oops"); }});
    server.answer(0, PLAIN_SUCCESS);
    EXPECT_EQ(Log::takeErrors().size(), 1u);
    caller->serverCall("Account", "getAccount", {}, {caller, &RootObject::dispose});
    server.answer(1, PLAIN_SUCCESS);
    EXPECT_EQ(ServerInterface::getCurrentCalls(), 0);
    EXPECT_EQ(ServerInterface::getNumCalls(), 2);
}

TEST_F(ServerCallTest, TheGateDropsWhatItShould) {
    EXPECT_TRUE(call(caller, {5}));
    EXPECT_FALSE(call(caller, {"5", "more"}));
    EXPECT_TRUE(call(caller, {6}));
    for (int twice = 0; twice < 2; ++twice) {
        EXPECT_TRUE(call(caller, {}));
        EXPECT_TRUE(call(caller, {0}));
        EXPECT_TRUE(call(caller, {5}, "Train", "getTrainInfo"));
    }

    RootObject::addServerCallToBlackList("Account", "getAccount");
    EXPECT_FALSE(call(caller, {}));
    RootObject::removeServerCallFromBlackList("Account", "getAccount");
    RootObject::setServerCallDeactivated(true);
    EXPECT_FALSE(call(caller, {}));
    RootObject::setServerCallDeactivated(false);
    EXPECT_TRUE(call(caller, {}));
}

TEST_F(ServerCallTest, HoldsBackACallThatHasJustFinished) {
    call(caller, {5});
    server.answer(0, PLAIN_SUCCESS);
    clock.frameAfter(1000);
    call(caller, {5});
    EXPECT_EQ(sendsAfter(999), 1);
    EXPECT_EQ(sendsAfter(1), 2);
    server.answer(1, PLAIN_SUCCESS);

    call(caller, {5});
    ServerInterface::getInstance()->dispose();
    EXPECT_EQ(sendsAfter(1001), 2) << "a restart cancels the held-back call";
    EXPECT_TRUE(call(caller, {5}));
    EXPECT_EQ(sendsAfter(0), 3);
}

TEST_F(ServerCallTest, TriesFiveTimesTwoSecondsApart) {
    call(caller, {5});
    for (int sends = 1; sends < 5; ++sends) {
        dropConnection(sends - 1);
        EXPECT_EQ(sendsAfter(1999), sends);
        EXPECT_EQ(sendsAfter(1), sends + 1);
    }
    EXPECT_TRUE(outcomes.empty());
    server.answer(4, "", 503);
    EXPECT_THAT(outcomes, ElementsAre("failure 21", "ServerError 21"));
    EXPECT_EQ(sendsAfter(5000), 5);
}

TEST_F(ServerCallTest, NeverRepeatsResearchOrAReleasedRequest) {
    call(caller, {5}, "Research", "researchTechnology");
    dropConnection(0);
    EXPECT_THAT(outcomes, ElementsAre("failure 21", "ServerError 21"));
    call(caller, {5});
    dropConnection(1);
    caller->dispose();
    EXPECT_EQ(sendsAfter(5000), 2);
}

TEST_F(ServerCallTest, SendsAChangeAgainOnlyWhenItCannotHaveArrived) {
    // The server may have carried out a purchase whose reply was lost: one more would be a second purchase.
    call(caller, {5}, "Train", "buy");
    dropConnection(0);
    EXPECT_THAT(outcomes, ElementsAre("failure 21", "ServerError 21"));
    EXPECT_EQ(sendsAfter(5000), 1);

    // Nobody took the call, so it is tried as often as any other.
    outcomes.clear();
    LaunchVars::set(LaunchVars::GAME_SERVER_URL, "http://127.0.0.1:1/");
    call(caller, {6}, "Train", "buy");
    for (int tries = 1; tries < Request::MAX_TRIES; ++tries) {
        EventLoop::instance()->settle();
        EXPECT_TRUE(outcomes.empty());
        clock.frameAfter(Request::RETRY_DELAY_MS);
    }
    EventLoop::instance()->settle();
    EXPECT_THAT(outcomes, ElementsAre("failure 21", "ServerError 21"));
}

TEST_F(ServerCallTest, AChangeNeverTravelsOnAKeptConnection) {
    const std::string keptAlive = fmt::format("HTTP/1.1 200 OK\r\nContent-Length: {}\r\n\r\n{}",
                                              std::string_view(PLAIN_SUCCESS).size(), PLAIN_SUCCESS);
    for (const char* function : {"getAccount", "buy"}) {
        const int before = server.connectionCount();
        call(caller, {function}, "Train", function);
        server.request(before);
        server.send(before, keptAlive);
        server.runUntil([&] { return outcomes.size() == 1; });
        outcomes.clear();
        call(caller, {function, 2}, "Train", function);
        EXPECT_EQ(sendsAfter(100), before + (std::string_view(function) == "buy" ? 2 : 1)) << function;
        server.answer(server.connectionCount() - 1, PLAIN_SUCCESS);
        outcomes.clear();
    }
}

TEST_F(ServerCallTest, AQuestionIsAskedAgainAfterALostReplyWhateverItsName) {
    // The sign-in asks "isLoggedIn" before anything else: one cut connection must not leave the player stuck.
    const struct {
        const char* interface;
        const char* function;
    } questions[] = {{"Account", "isLoggedIn"}, {"Resource", "isLimitReached"}, {"Payment", "checkCoupon"}};
    for (const auto& [interface, function] : questions) {
        const int first = server.connectionCount();
        call(caller, {function}, interface, function);
        dropConnection(first);
        EXPECT_TRUE(outcomes.empty()) << function;
        EXPECT_EQ(sendsAfter(Request::RETRY_DELAY_MS), first + 2) << function;
        server.answer(first + 1, PLAIN_SUCCESS);
        EXPECT_THAT(std::exchange(outcomes, {}), ElementsAre("success 0")) << function;
    }
}

TEST_F(ServerCallTest, ABurstOfChangesLeavesNoConnectionOpen) {
    const auto openFiles = [] {
        return std::distance(std::filesystem::directory_iterator("/proc/self/fd"),
                             std::filesystem::directory_iterator());
    };
    const std::string keptAlive = fmt::format("HTTP/1.1 200 OK\r\nContent-Length: {}\r\n\r\n{}",
                                              std::string_view(PLAIN_SUCCESS).size(), PLAIN_SUCCESS);
    call(caller, {0}, "Train", "buy");
    server.answer(0, PLAIN_SUCCESS);
    const auto before = openFiles();

    constexpr int BURST = 12;
    for (int train = 1; train <= BURST; ++train)
        call(caller, {train}, "Train", "buy");
    // Each answer leaves the connection open on the server's side; the client must not keep its end.
    for (int connection = 1; connection <= BURST; ++connection) {
        server.request(connection);
        server.send(connection, keptAlive);
        server.runUntil([&] { return static_cast<int>(outcomes.size()) == connection + 1; });
        server.close(connection);
    }
    EXPECT_EQ(server.connectionCount(), BURST + 1);
    EXPECT_EQ(ServerInterface::getCurrentCalls(), 0);
    server.runBriefly();
    EXPECT_EQ(openFiles(), before);
}

TEST(DataObjectTest, AnAnswerSaysYesOnlyByWhatItHolds) {
    const struct {
        Value body;
        bool yes;
    } rows[] = {
        {true, true},
        {1, true},
        {"true", true},
        {"1", true},
        {Value::record({{"ID", 1}}), true},
        {Value::list({1}), true},
        {Value(), false},
        {nullptr, false},
        {false, false},
        {0, false},
        {"false", false},
        {"0", false},
        {"wrong", false},
        {"", false},
        {Value::record(), false},
        {Value::list(), false},
    };
    for (const auto& row : rows)
        EXPECT_EQ(DataObject(row.body).saysYes(), row.yes) << row.body;
}
