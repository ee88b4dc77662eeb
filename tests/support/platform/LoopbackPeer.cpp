/*
 * Plays an HTTP server on the thread of the test, next to the client under test. Nothing moves by
 * itself: turn() runs the event loop once, accepts waiting connections and collects their bytes,
 * and runUntil() and runBriefly() repeat it. request() and answer() are built on these, while
 * send() and close() act at once on the socket.
 */
#include "support/platform/LoopbackPeer.h"

#include "platform/loop/EventLoop.h"

#include <fmt/core.h>

#include <chrono>
#include <stdexcept>
#include <thread>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

bool isWholeHttpRequest(const std::string& text) {
    constexpr std::string_view LENGTH_HEADER = "Content-Length: ";
    const size_t headEnd = text.find("\r\n\r\n");
    if (headEnd == std::string::npos)
        return false;
    const size_t length = text.find(LENGTH_HEADER);
    // Without a length header the find gives npos, which is greater than headEnd, so the head
    // alone is the whole request. The same holds when the words first turn up in the body.
    // Otherwise the body must be there too: with headEnd at 60 and a length of 5, 69 bytes are
    // needed.
    return length > headEnd || text.size() >= headEnd + 4 + std::stoul(text.substr(length + LENGTH_HEADER.size()));
}

} // namespace

LoopbackPeer::LoopbackPeer() : mListener(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)) {
    // The port stays 0, so the system picks a free one, and getsockname below reads it back.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(mListener, generic, size) != 0 || listen(mListener, SOMAXCONN) != 0 ||
        getsockname(mListener, generic, &size) != 0)
        throw std::runtime_error("cannot listen on the loopback interface");
    mPort = ntohs(address.sin_port);
}

LoopbackPeer::~LoopbackPeer() {
    // Sockets that a test closed earlier are -1 by now, and closing -1 merely fails.
    stopListening();
    for (int connection = 0; connection < connectionCount(); ++connection)
        close(connection);
}

std::string LoopbackPeer::url() const {
    return fmt::format("http://127.0.0.1:{}/", mPort);
}

void LoopbackPeer::runUntil(const std::function<bool()>& condition) {
    // Real time, because a manual clock installed by the test would not move while this loop
    // waits.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("the loopback peer waited in vain");
        turn();
    }
}

void LoopbackPeer::runBriefly() {
    for (int turns = 0; turns < 20; ++turns)
        turn();
}

void LoopbackPeer::send(int connection, std::string_view bytes) {
    ::send(mConnections.at(connection).socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

// The entry stays in the list with socket -1, so the numbers of the other connections and the
// bytes received remain valid.
void LoopbackPeer::close(int connection) {
    ::close(std::exchange(mConnections.at(connection).socket, -1));
}

void LoopbackPeer::stopListening() {
    ::close(std::exchange(mListener, -1));
}

std::string LoopbackPeer::request(int connection) {
    runUntil([&] { return connection < connectionCount() && isWholeHttpRequest(received(connection)); });
    return received(connection);
}

void LoopbackPeer::answer(int connection, std::string_view body, int status, std::string_view headers) {
    request(connection);
    // The line break after the headers is the blank line that ends the head, so each line in
    // `headers` must bring its own.
    send(connection, fmt::format("HTTP/1.1 {} Status\r\nConnection: close\r\nContent-Length: {}\r\n{}\r\n{}", status,
                                 body.size(), headers, body));
    close(connection);
    runBriefly();
}

void LoopbackPeer::turn() {
    EventLoop::instance()->turn();
    for (int accepted; (accepted = accept4(mListener, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;)
        mConnections.push_back({accepted, ""});
    char buffer[16384];
    for (Connection& connection : mConnections) {
        // Reads until nothing is waiting, the client has closed, or the socket is -1; none of
        // these blocks the loop.
        for (ssize_t count; (count = recv(connection.socket, buffer, sizeof buffer, MSG_DONTWAIT)) > 0;)
            connection.received.append(buffer, count);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(200));
}
