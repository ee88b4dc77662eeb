#include "localworld/net/HttpServer.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <optional>

namespace localworld {
namespace {

/// A client of bare sockets, so that what it sees is what the server sent.
class RawClient {
public:
    explicit RawClient(int port) : mSocket(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        mConnected = ::connect(mSocket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    }
    ~RawClient() { ::close(mSocket); }
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    bool isConnected() const { return mConnected; }

    /// Posts the body and gives the answer's body, or nothing when the connection ends first.
    std::optional<std::string> post(const std::string& body) {
        const std::string request = "POST /rpc HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n"
                                    "Content-Length: " +
                                    std::to_string(body.size()) + "\r\n\r\n" + body;
        if (::send(mSocket, request.data(), request.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(request.size()))
            return std::nullopt;
        std::string received;
        for (;;) {
            const size_t headerEnd = received.find("\r\n\r\n");
            if (headerEnd != std::string::npos) {
                const size_t lengthAt = received.find("Content-Length: ");
                const size_t length = lengthAt < headerEnd ? std::stoul(received.substr(lengthAt + 16)) : 0;
                if (received.size() >= headerEnd + 4 + length)
                    return received.substr(headerEnd + 4, length);
            }
            if (!receive(received))
                return std::nullopt;
        }
    }

    /// Whether the server closed the connection, waiting for at most a second.
    bool isClosedByServer() {
        timeval patience{.tv_sec = 1, .tv_usec = 0};
        setsockopt(mSocket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        char byte = 0;
        return ::recv(mSocket, &byte, 1, 0) == 0;
    }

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
    std::optional<HttpServer> server;
};

TEST_F(KeptConnection, AnswersOneRequestAfterAnotherOnTheSameConnection) {
    RawClient client(server->port());
    ASSERT_TRUE(client.isConnected());
    EXPECT_EQ(client.post("[1]"), "re [1]");
    EXPECT_EQ(client.post("[2]"), "re [2]");
    EXPECT_EQ(client.post(std::string(100'000, 'x')), "re " + std::string(100'000, 'x'));
    EXPECT_EQ(answered, 3);
}

TEST_F(KeptConnection, EndsAnIdleConnectionAtOnceWhenTheServerStops) {
    RawClient client(server->port());
    ASSERT_EQ(client.post("[1]"), "re [1]");

    const auto start = std::chrono::steady_clock::now();
    server.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    EXPECT_TRUE(client.isClosedByServer());
}

} // namespace
} // namespace localworld
