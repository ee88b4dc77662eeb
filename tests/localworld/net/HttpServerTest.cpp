/*
 * Drives HttpServer over real loopback sockets and checks repeated and queued requests on one
 * connection, uncompressed answers and prompt shutdown. The fixture's server echoes each body
 * behind "re " and counts the requests it handled. The client writes HTTP text by hand and cuts
 * the answers out of the byte stream by their Content-Length, so it can also send broken or
 * piled-up requests. The handler runs beside the test thread, which is why the counter is atomic.
 * Tests of the shutdown reset the optional that holds the server and time its destruction.
 */
#include "localworld/net/HttpServer.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <thread>

namespace localworld {
namespace {

/// A client of bare sockets, so that what it sees is what the server sent.
class RawClient {
public:
    // A failed connect is remembered rather than thrown, so that a test can assert on it.
    explicit RawClient(int port) : mSocket(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        mConnected = ::connect(mSocket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    }
    ~RawClient() { ::close(mSocket); }
    // A copy would close the same descriptor a second time.
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    bool isConnected() const { return mConnected; }

    // Extra headers are spliced in as they are, so each must bring its own "\r\n". The body "[1]"
    // gives a Content-Length of 3.
    static std::string request(const std::string& body, const std::string& headers = "") {
        return "POST /rpc HTTP/1.1\r\nHost: 127.0.0.1\r\n" + headers +
               "Content-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
    }

    bool send(const std::string& text) {
        // MSG_NOSIGNAL turns a write to a closed connection into an error result instead of a
        // signal that would end the whole test program. A partial write counts as failure too.
        return ::send(mSocket, text.data(), text.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(text.size());
    }

    /// Gives the next answer's body, or nothing when the connection ends first.
    std::optional<std::string> answer() {
        // The buffer is tried before the socket, because one read may have brought several answers
        // and the next may already be complete.
        for (;;) {
            const size_t headerEnd = mReceived.find("\r\n\r\n");
            if (headerEnd != std::string::npos) {
                const size_t lengthAt = mReceived.find("Content-Length: ");
                // A missing header gives npos, and a match past the header end belongs to a body
                // or a later answer; neither is below headerEnd, so the length is then 0. The 16
                // skips "Content-Length: " itself.
                const size_t length = lengthAt < headerEnd ? std::stoul(mReceived.substr(lengthAt + 16)) : 0;
                if (mReceived.size() >= headerEnd + 4 + length) {
                    // The extra 2 keeps the line break of the last header, so a search for a whole
                    // line including "\r\n" works for that one as well.
                    lastHeaders = mReceived.substr(0, headerEnd + 2);
                    std::string body = mReceived.substr(headerEnd + 4, length);
                    // Only this answer is cut off; bytes of the following one stay for the next
                    // call.
                    mReceived.erase(0, headerEnd + 4 + length);
                    return body;
                }
            }
            if (!receive(mReceived))
                return std::nullopt;
        }
    }

    /// Posts the body and gives the answer's body, or nothing when the connection ends first.
    std::optional<std::string> post(const std::string& body) { return send(request(body)) ? answer() : std::nullopt; }

    /// Whether the server closed the connection, waiting for at most a second.
    bool isClosedByServer() {
        timeval patience{.tv_sec = 1, .tv_usec = 0};
        setsockopt(mSocket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        char byte = 0;
        // Only an orderly close gives 0. A timeout gives -1 and an unread byte gives 1, so an
        // answer still waiting in the socket also counts as not closed.
        return ::recv(mSocket, &byte, 1, 0) == 0;
    }

    /// The header lines of the last answer.
    std::string lastHeaders;

private:
    bool receive(std::string& into) {
        char bytes[4096];
        const ssize_t count = ::recv(mSocket, bytes, sizeof bytes, 0);
        if (count <= 0)
            return false;
        into.append(bytes, static_cast<size_t>(count));
        return true;
    }

    int mSocket;
    bool mConnected = false;
    std::string mReceived;
};

struct KeptConnection : testing::Test {
    KeptConnection() {
        server.emplace(0);
        server->start([this](const HttpRequest& request) {
            ++answered;
            return HttpReply{.body = "re " + request.body};
        });
    }

    std::atomic<int> answered = 0;
    // Optional, so that a test can destroy the server midway. It is declared after the counter and
    // so destroyed before it, as the handler still writes to that counter.
    std::optional<HttpServer> server;
};

TEST_F(KeptConnection, AnswersOneRequestAfterAnotherOnTheSameConnection) {
    RawClient client(server->port());
    ASSERT_TRUE(client.isConnected());
    EXPECT_EQ(client.post("[1]"), "re [1]");
    EXPECT_EQ(client.post("[2]"), "re [2]");
    // Far larger than the 4096 bytes read at a time, so the answer has to be put together from
    // many reads.
    EXPECT_EQ(client.post(std::string(100'000, 'x')), "re " + std::string(100'000, 'x'));
    EXPECT_EQ(answered, 3);
}

TEST_F(KeptConnection, AnswersRequestsSentBeforeTheirAnswersInTurn) {
    RawClient client(server->port());
    ASSERT_TRUE(client.send(RawClient::request("[1]") + RawClient::request(std::string(50'000, 'x')) +
                            RawClient::request("[3]")));
    EXPECT_EQ(client.answer(), "re [1]");
    EXPECT_EQ(client.answer(), "re " + std::string(50'000, 'x'));
    EXPECT_EQ(client.answer(), "re [3]");
}

TEST(HttpServer, AnswersAsItIsToAClientThatAcceptsCompressedAnswers) {
    // A lobby's XML, and the game's JSON with and without its character set.
    for (const std::string type : {"text/xml", "application/json", "application/json; charset=utf-8"}) {
        SCOPED_TRACE(type);
        HttpServer server(0);
        // Three thousand equal characters would compress very well, so a server that compresses at
        // all would have reason to do it here.
        const std::string body = "<methodResponse>" + std::string(3000, 'x') + "</methodResponse>";
        server.start([&](const HttpRequest&) { return HttpReply{.contentType = type, .body = body}; });
        RawClient client(server.port());
        ASSERT_TRUE(client.send(RawClient::request("[1]", "Accept-Encoding: deflate, gzip, br, zstd\r\n")));
        EXPECT_EQ(client.answer(), body);
        EXPECT_EQ(client.lastHeaders.find("Content-Encoding"), std::string::npos) << client.lastHeaders;
        EXPECT_NE(client.lastHeaders.find("Content-Type: " + type + "\r\n"), std::string::npos) << client.lastHeaders;
    }
}

TEST_F(KeptConnection, EndsAnIdleConnectionAtOnceWhenTheServerStops) {
    RawClient client(server->port());
    ASSERT_EQ(client.post("[1]"), "re [1]");

    const auto start = std::chrono::steady_clock::now();
    server.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    EXPECT_TRUE(client.isClosedByServer());
}

TEST_F(KeptConnection, StopsAtOnceWhileARequestIsHalfSent) {
    RawClient client(server->port());
    const std::string request = RawClient::request("[1, 2, 3]");
    // The header announces 9 bytes and only 6 are sent, which leaves the server waiting for the
    // rest.
    ASSERT_TRUE(client.send(request.substr(0, request.size() - 3)));
    // Gives the server time to start reading, so that the stop meets a request in progress.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));

    const auto start = std::chrono::steady_clock::now();
    server.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    EXPECT_EQ(answered, 0);
    // Whatever the library says about the broken request, the connection then ends.
    client.answer();
    // The answer() before this has used up whatever was still sent, so the single-byte read can
    // meet the end of the stream.
    EXPECT_TRUE(client.isClosedByServer());
}

} // namespace
} // namespace localworld
