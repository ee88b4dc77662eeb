#include "localworld/net/HttpServer.h"

#include <fmt/format.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <future>
#include <memory>
#include <system_error>
#include <thread>
#include <vector>

namespace localworld {
namespace {

constexpr const char* HTTP_HOST = "127.0.0.1";
constexpr size_t MAX_BODY_BYTES = 1 << 20;
/// The game sends a request some frames after connecting, and a frame can be long on a busy machine.
constexpr int PATIENCE_MS = 30'000;
/// Told to the client with each answer, with the patience.
constexpr size_t REQUESTS_PER_CONNECTION = 1000;

struct Readiness {
    bool ready = false;
    bool stopped = false;
};

/// Waits until the socket is ready for `events`, the time is up or the stop is signalled on `stopFd`.
Readiness awaitSocket(int socket, short events, int timeoutMs, int stopFd) {
    std::array<pollfd, 2> watched{
        {{.fd = socket, .events = events, .revents = 0}, {.fd = stopFd, .events = POLLIN, .revents = 0}}};
    int ready = 0;
    do {
        ready = ::poll(watched.data(), watched.size(), timeoutMs);
    } while (ready < 0 && errno == EINTR);
    return {.ready = ready > 0 && watched[0].revents != 0, .stopped = ready > 0 && watched[1].revents != 0};
}

void describe(int (*name)(int, sockaddr*, socklen_t*), int socket, std::string& ip, int& port) {
    sockaddr_in address{};
    socklen_t length = sizeof address;
    std::array<char, INET_ADDRSTRLEN> text{};
    if (name(socket, reinterpret_cast<sockaddr*>(&address), &length) == 0 &&
        inet_ntop(AF_INET, &address.sin_addr, text.data(), text.size())) {
        ip = text.data();
        port = ntohs(address.sin_port);
    }
}

/// One accepted connection, kept open for the client's next request. It reads ahead into a buffer of its own, as the
/// library reads a request's lines a byte at a time.
class Connection final : public httplib::Stream {
public:
    Connection(int socket, int stopFd) : mSocket(socket), mStopFd(stopFd) {}
    ~Connection() override {
        ::shutdown(mSocket, SHUT_RDWR);
        ::close(mSocket);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    /// Waits for the client's next request; false when the client leaves, stays silent too long or the stop comes.
    bool awaitRequest() const {
        if (mStart < mEnd)
            return true;
        const Readiness readiness = awaitSocket(mSocket, POLLIN, PATIENCE_MS, mStopFd);
        return readiness.ready && !readiness.stopped;
    }

    /// The rest of a request that has begun is not waited for after the stop: it has not been answered, so nothing of
    /// it is lost, and a client that went silent halfway would hold the stop up for the whole patience.
    bool is_readable() const override {
        return mStart < mEnd || awaitSocket(mSocket, POLLIN, PATIENCE_MS, mStopFd).ready;
    }
    bool is_writable() const override { return awaitSocket(mSocket, POLLOUT, PATIENCE_MS, -1).ready; }

    ssize_t read(char* bytes, size_t size) override {
        if (mStart == mEnd) {
            if (!is_readable())
                return -1;
            const ssize_t received = ::recv(mSocket, mBuffer.data(), mBuffer.size(), 0);
            if (received <= 0)
                return received;
            mStart = 0;
            mEnd = static_cast<size_t>(received);
        }
        const size_t taken = std::min(size, mEnd - mStart);
        std::memcpy(bytes, mBuffer.data() + mStart, taken);
        mStart += taken;
        return static_cast<ssize_t>(taken);
    }

    ssize_t write(const char* bytes, size_t size) override {
        return is_writable() ? ::send(mSocket, bytes, size, MSG_NOSIGNAL) : -1;
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { describe(getpeername, mSocket, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { describe(getsockname, mSocket, ip, port); }
    socket_t socket() const override { return mSocket; }

private:
    int mSocket;
    int mStopFd;
    std::array<char, 16 * 1024> mBuffer{};
    size_t mStart = 0;
    size_t mEnd = 0;
};

} // namespace

/// The library's routing and replies, on connections that the local world accepts and keeps itself: the library's own
/// loop keeps an idle connection waiting out its whole timeout after the stop.
class HttpServer::Library final : public httplib::Server {
public:
    /// Answers one request; false when the connection is to close.
    bool answer(httplib::Stream& connection, bool isLast) {
        bool clientCloses = false;
        return process_request(connection, isLast, clientCloses, {}) && !clientCloses;
    }

    int listener() const { return svr_sock_; }

    void closeListener() {
        if (const int listener = svr_sock_.exchange(INVALID_SOCKET); listener != INVALID_SOCKET)
            ::close(listener);
    }
};

namespace {

HttpRequest toRequest(const httplib::Request& request) {
    return {.path = request.path,
            .query = {request.params.begin(), request.params.end()},
            .authorization = request.get_header_value("Authorization"),
            .cookies = request.get_header_value("Cookie"),
            .body = request.body,
            .address = request.remote_addr};
}

void sendReply(HttpReply reply, httplib::Response& response) {
    response.status = reply.status;
    if (!reply.setCookie.empty())
        response.set_header("Set-Cookie", reply.setCookie);
    if (reply.cutOff) {
        response.set_content_provider(1, reply.contentType, [](size_t, size_t, httplib::DataSink&) { return false; });
    } else if (reply.body.empty()) {
        response.set_content(reply.body, reply.contentType);
    } else {
        // Given by its length, the body goes out as it is. Set whole, the library would compress any text for a client
        // that accepts it, at the slowest setting: 6 ms for a lobby's answer of 3 KB, which on loopback buys nothing.
        auto body = std::make_shared<const std::string>(std::move(reply.body));
        response.set_content_provider(body->size(), reply.contentType,
                                      [body](size_t offset, size_t length, httplib::DataSink& sink) {
                                          return sink.write(body->data() + offset, length);
                                      });
    }
}

} // namespace

HttpServer::HttpServer(int port) : mServer(std::make_unique<Library>()), mStop(::eventfd(0, EFD_CLOEXEC)) {
    mServer->set_socket_options([](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    mServer->set_payload_max_length(MAX_BODY_BYTES);
    mServer->set_keep_alive_timeout(PATIENCE_MS / 1000);
    mServer->set_keep_alive_max_count(REQUESTS_PER_CONNECTION);
    mPort = port == 0 ? mServer->bind_to_any_port(HTTP_HOST) : mServer->bind_to_port(HTTP_HOST, port) ? port : -1;
    mServer->set_socket_options({});
    if (mPort < 0 || mStop < 0) {
        mServer->closeListener();
        if (mStop >= 0)
            ::close(mStop);
        throw std::runtime_error(fmt::format("The local world cannot listen on port {}.", port));
    }
    // The library's backlog of five overflows at the game's start, and every lost connection waits a second.
    ::listen(mServer->listener(), SOMAXCONN);
    ::fcntl(mServer->listener(), F_SETFL, ::fcntl(mServer->listener(), F_GETFL) | O_NONBLOCK);
}

HttpServer::~HttpServer() {
    // Every wait of an idle connection and of the listener sees the stop at once; a request being answered is
    // answered first.
    const uint64_t stop = 1;
    [[maybe_unused]] const ssize_t written = ::write(mStop, &stop, sizeof stop);
    if (mThread.joinable())
        mThread.join();
    mServer->closeListener();
    ::close(mStop);
}

void HttpServer::start(Handler handler) {
    mServer->Post(".*", [handler = std::move(handler)](const httplib::Request& request, httplib::Response& response) {
        sendReply(handler(toRequest(request)), response);
    });
    // The game probes the address to learn whether it is online.
    mServer->Get("/", [](const httplib::Request&, httplib::Response& response) {
        sendReply({.contentType = "text/plain", .body = "Zarventhal local world\n"}, response);
    });
    mThread = std::thread([this] { acceptConnections(); });
}

void HttpServer::acceptConnections() {
    // A thread for each connection, as a fixed pool would run dry when a test holds many replies back.
    std::vector<std::future<void>> connections;
    const auto awaitClient = [this] {
        const Readiness readiness = awaitSocket(mServer->listener(), POLLIN, -1, mStop);
        return readiness.ready && !readiness.stopped;
    };
    while (awaitClient()) {
        const int socket = ::accept4(mServer->listener(), nullptr, nullptr, SOCK_CLOEXEC);
        if (socket < 0) {
            // Out of descriptors, the listener stays readable: give the open connections time to end.
            if (errno == EMFILE || errno == ENFILE)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            continue;
        }
        const int yes = 1;
        setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        // A client that stops reading holds up a long answer for no longer than this.
        const timeval patience{.tv_sec = PATIENCE_MS / 1000, .tv_usec = 0};
        setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
        std::erase_if(connections, [](const std::future<void>& connection) {
            return connection.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        });
        try {
            connections.push_back(std::async(std::launch::async, [this, socket] { serve(socket); }));
        } catch (const std::system_error&) {
            // Out of threads: the client finds the connection closed, and the open ones get time to end.
            ::close(socket);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    // Destroying such a future waits for its thread.
    connections.clear();
}

void HttpServer::serve(int socket) {
    Connection connection(socket, mStop);
    for (size_t left = REQUESTS_PER_CONNECTION; left > 0 && connection.awaitRequest(); --left) {
        if (!mServer->answer(connection, left == 1))
            return;
    }
}

} // namespace localworld
