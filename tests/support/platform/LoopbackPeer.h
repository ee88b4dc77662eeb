#pragma once

#include <functional>
#include <string>
#include <vector>

/// A TCP server that the test itself plays, byte by byte, on a free loopback port. Connections are numbered from 0 in
/// the order they arrive, and each HTTP answer closes its connection.
class LoopbackPeer {
public:
    LoopbackPeer();
    ~LoopbackPeer();

    int port() const { return mPort; }
    /// Ends in a slash.
    std::string url() const;
    int connectionCount() const { return static_cast<int>(mConnections.size()); }
    const std::string& received(int connection) const { return mConnections.at(connection).received; }

    /// Turns the event loop until the condition holds; throws after some seconds of real time.
    void runUntil(const std::function<bool()>& condition);
    /// Turns the event loop long enough for anything on its way to arrive.
    void runBriefly();

    void send(int connection, std::string_view bytes);
    void close(int connection);
    /// From now on connections are refused.
    void stopListening();

    /// Waits for the whole HTTP request on that connection.
    std::string request(int connection);
    /// Waits for the request, answers it, and lets the client take the answer. `headers` are whole lines.
    void answer(int connection, std::string_view body, int status = 200, std::string_view headers = {});

private:
    struct Connection {
        int socket;
        std::string received;
    };

    void turn();

    int mListener;
    int mPort;
    std::vector<Connection> mConnections;
};
