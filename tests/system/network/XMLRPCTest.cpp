#include "platform/loop/EventLoop.h"
#include "support/TestPaths.h"
#include "support/platform/LoopbackPeer.h"
#include "system/network/XMLRPCServerInterface.h"
#include "system/network/XMLRPCUtils.h"

#include <gmock/gmock.h>

#include <cstdio>

namespace {

class XMLRPCTest : public testing::Test {
protected:
    void call(const std::string& url, const char* method, const ValueList& parameters = {},
              const char* credentials = "") {
        XMLRPCServerInterface::getInstance()->call(
            url, method, parameters,
            XMLRPCSuccessCallback::unowned([this](const Value& list) { outcomes.push(list[0]); }),
            XMLRPCFailCallback::unowned([this](int code, const std::string& message) {
                outcomes.push(Value::record({{"code", code}, {"message", message}}));
            }),
            credentials);
    }

    Value callPython(const char* method, const ValueList& parameters = {}) {
        const std::string command = "python3 '" + sourceFolder() + "/tests/system/network/xmlrpc_peer.py'";
        const std::unique_ptr<FILE, int (*)(FILE*)> peer(popen(command.c_str(), "r"), &pclose);
        int port = 0;
        EXPECT_EQ(std::fscanf(peer.get(), "%d", &port), 1);
        call("http://127.0.0.1:" + std::to_string(port) + "/", method, parameters);
        EventLoop::instance()->settle();
        return onlyOutcome();
    }

    Value onlyOutcome() {
        EXPECT_EQ(outcomes.size(), 1);
        return std::exchange(outcomes, {})[0];
    }

    Value outcomes;
};

std::string responseOf(const std::string& content) {
    return "<methodResponse><params><param><value>" + content + "</value></param></params></methodResponse>";
}

} // namespace

TEST_F(XMLRPCTest, TalksToAnIndependentServer) {
    const ValueList sent = {nullptr,
                            true,
                            3.0,
                            3.5,
                            2147483648.0,
                            -2147483648.0,
                            "",
                            "Zürich <東京> & 🚂",
                            Value::record({{"newsletter", Value::list({4, nullptr})}})};
    const Value echo = callPython("mobile.echo", sent);
    EXPECT_EQ(echo[0], Value(sent));
    EXPECT_EQ(echo[1].toString(),
              "(None, True, 3, 3.5, 2147483648.0, -2147483648, '', 'Zürich <東京> & 🚂', {'newsletter': [4, None]})");

    EXPECT_EQ(callPython("mobile.date"), Value(1402660891000));
    EXPECT_EQ(callPython("mobile.refuse"), Value::record({{"code", 41}, {"message", "Ungültig <&>"}}));
}

TEST_F(XMLRPCTest, SendsCredentialsOnlyWhenGiven) {
    LoopbackPeer server;
    call(server.url(), "getProducts", {" padded "}, "dXNlcjpwdw==");
    EXPECT_THAT(server.request(0),
                AllOf(testing::HasSubstr("Authorization: Basic dXNlcjpwdw==\r\nContent-Type: text/xml\r\n"),
                      testing::HasSubstr("<string>padded</string>")));
    call(server.url(), "mobile.login");
    EXPECT_THAT(server.request(1), Not(testing::HasSubstr("Authorization")));
}

TEST_F(XMLRPCTest, AnUnusableAnswerIsAFailure) {
    std::string deep;
    for (int level = 0; level < 500; ++level)
        deep = "<array><data><value>" + deep + "</value></data></array>";
    const std::string answers[] = {"",
                                   "<html><body>Down for maintenance</body></html>",
                                   responseOf("<string>cut</string>").substr(0, 50),
                                   responseOf(deep),
                                   responseOf("<base64>AA==</base64>"),
                                   responseOf("<dateTime.iso8601>2014-06-13T12:01:31</dateTime.iso8601>")};
    LoopbackPeer server;
    int connection = 0;
    for (const std::string& answer : answers) {
        call(server.url(), "mobile.login");
        server.answer(connection++, answer);
        EXPECT_EQ(onlyOutcome()["code"], Value(XMLRPCServerInterface::UNREADABLE_ANSWER)) << answer.substr(0, 80);
    }
    call(server.url(), "mobile.login");
    server.answer(connection, responseOf("<string>ignored</string>"), 500);
    EXPECT_EQ(onlyOutcome()["code"], Value(XMLRPCServerInterface::TRANSPORT_ERROR_BASE + 500));
}

TEST(XMLRPCUtils, ReadsLeniently) {
    const std::pair<std::string, Value> cases[] = {
        {"<boolean>true</boolean>", false},
        {"bare text", nullptr},
        {"<string> word </string>", "word"},
        {"<i4> 0x10 </i4>", 16},
        {"<double>2.5e1kg</double>", 25},
        {"<struct><member><name>a</name><value><int>1</int></value></member>"
         "<member><name>a</name><value><int>2</int></value></member></struct>",
         Value::record({{"a", 2}})},
    };
    for (const auto& [content, expected] : cases)
        EXPECT_EQ(XMLRPCUtils::deserializeMethodResponseParameters(responseOf(content))[0], expected) << content;
}
