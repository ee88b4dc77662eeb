/*
 * Drives the HTTP client and the socket against a peer on the loopback interface, which each test
 * scripts by hand: wait for a request, answer it, send raw bytes, close. The fixtures gather
 * finished responses, socket events and received bytes, and the tests compare these once the loop
 * has run. Time comes from a test clock, so the timeout is reached without waiting for it.
 */
#include "platform/io/Settings.h"
#include "platform/net/HttpClient.h"
#include "platform/net/Socket.h"
#include "support/platform/LoopbackPeer.h"
#include "support/platform/TestClock.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class HttpTest : public testing::Test {
protected:
    // Finished responses are collected in the order in which they complete; the transfer is
    // returned so that a test can dispose of it early.
    Ref<HttpTransfer> get(const std::string& url) {
        return HttpClient::instance()->send(
            {.url = url},
            Callback<const HttpResponse&>::unowned([this](const HttpResponse& done) { responses.push_back(done); }));
    }

    TestClock clock;
    LoopbackPeer peer;
    std::vector<HttpResponse> responses;
};

class SocketTest : public testing::Test {
protected:
    // Data events are joined into one string apart from the others, as a stream may arrive in
    // pieces of any size.
    SocketTest() {
        for (const char* type : {Socket::CONNECT, Socket::CLOSE, Socket::IO_ERROR})
            socket->addEventListener(type, Listener::unowned([this](Event& event) { events.push_back(event.type()); }));
        socket->addEventListener(Socket::SOCKET_DATA,
                                 Listener::unowned([this](Event& event) { data += event.getParam().textView(); }));
    }

    LoopbackPeer peer;
    Ref<Socket> socket = make<Socket>();
    std::vector<std::string> events;
    std::string data;
};

} // namespace

TEST_F(HttpTest, SendsCookiesBack) {
    get(peer.url() + "login");
    peer.answer(0, "welcome", 200, "Set-Cookie: session=abc\r\n");
    get(peer.url() + "call");
    EXPECT_THAT(peer.request(1), HasSubstr("Cookie: session=abc\r\n"));
    peer.answer(1, "gone", 404);

    ASSERT_EQ(responses.size(), 2u);
    EXPECT_TRUE(responses[0].ok());
    EXPECT_EQ(responses[0].body, "welcome");
    // The HTTP status becomes the error number, and the body of an error answer is kept.
    EXPECT_EQ(responses[1].errorNumber, 404);
    EXPECT_EQ(responses[1].body, "gone");
}

// Three ways to fail: an answer cut short, a redirect from the web to a local file, and a local
// file asked for directly.
TEST_F(HttpTest, FailsOnACutAnswerAndNeverReadsLocalFiles) {
    get(peer.url());
    peer.request(0);
    // Promises 100 bytes and delivers 4 before the close; those 4 must not be passed on as a body.
    peer.send(0, "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nhalf");
    peer.close(0);
    get(peer.url());
    peer.answer(1, "", 302, "Location: file:///etc/hostname\r\n");
    get("file:///etc/hostname");
    EventLoop::instance()->settle();

    ASSERT_EQ(responses.size(), 3u);
    for (const HttpResponse& response : responses) {
        EXPECT_FALSE(response.ok());
        EXPECT_EQ(response.body, "");
    }
}

TEST_F(HttpTest, IsBusyUntilASilentServerTimesOutByTheInjectedClock) {
    get(peer.url());
    get(peer.url())->dispose();
    peer.request(0);
    // One millisecond short of the limit, so the request must still be open.
    clock.frameAfter(HttpClient::SILENCE_LIMIT_MS - 1);
    EXPECT_TRUE(EventLoop::instance()->isBusy());
    HttpClient::instance()->setLockstep([] { return 1; });
    // In lockstep, settling returns although the silent request is unanswered, and without ending
    // it.
    EXPECT_TRUE(EventLoop::instance()->settle());
    EXPECT_TRUE(responses.empty());

    // This millisecond completes the limit. Only one response arrives, since the second transfer
    // was disposed of.
    clock.frameAfter(1);
    ASSERT_EQ(responses.size(), 1u);
    EXPECT_FALSE(responses[0].ok());
}

TEST_F(SocketTest, FollowsTheRedirectAndCarriesBytesBothWaysUntilThePeerCloses) {
    // Sends connections for port 5475 to the peer. Names under `.invalid` never resolve, so
    // connecting proves that the redirect was used.
    Settings::current().socketRedirect = ":5475:127.0.0.1:" + std::to_string(peer.port());
    socket->connect("chat.invalid", 5475);
    // Refused rather than queued; had it been sent later, the byte count below would be too high.
    EXPECT_FALSE(socket->write("too early"));
    EventLoop::instance()->settle();
    ASSERT_TRUE(socket->connected());

    // Too much for one write to the system, so the rest has to be queued, and "end" must wait
    // behind it: 8,000,003 bytes in all.
    const std::string moreThanTheSystemBuffers(8'000'000, 'x');
    EXPECT_TRUE(socket->write(moreThanTheSystemBuffers));
    EXPECT_TRUE(socket->write("end"));
    peer.runUntil([&] { return peer.connectionCount() == 1 && peer.received(0).ends_with("end"); });
    EXPECT_EQ(peer.received(0).size(), moreThanTheSystemBuffers.size() + 3);

    // Bytes sent just before the close must still be delivered.
    peer.send(0, "last words");
    peer.close(0);
    peer.runUntil([&] { return !socket->connected(); });
    EXPECT_EQ(data, "last words");
    EXPECT_THAT(events, ElementsAre(Socket::CONNECT, Socket::CLOSE));
}

TEST_F(SocketTest, ReportsARefusalButNothingOfAnAttemptThatWasReplaced) {
    peer.stopListening();
    socket->connect("127.0.0.1", peer.port());
    // Replaces the attempt above, which must then stay silent: one error is expected, not two, and
    // only once the loop runs.
    socket->connect("127.0.0.1", peer.port());
    EXPECT_TRUE(events.empty());
    EventLoop::instance()->settle();
    EXPECT_THAT(events, ElementsAre(Socket::IO_ERROR));
}
