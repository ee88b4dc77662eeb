#pragma once

#include <functional>
#include <memory>
#include <string>

namespace localworld {

/// A TCP server on a loopback port that exchanges lines ending in CR LF, on a thread of its own.
class LineServer {
public:
    using ConnectionId = int;

    /// Called on the server's thread.
    struct Handlers {
        std::function<void(ConnectionId, const std::string& line)> onLine;
        std::function<void(ConnectionId)> onClosed;
    };

    /// Port 0 picks a free one. Throws when the port cannot be had. Nothing is accepted before `start`.
    explicit LineServer(int port);
    ~LineServer();

    void start(Handlers handlers);
    /// No handler is called after this returns.
    void stop();
    int port() const;

    /// These may be called from any thread. A connection that is gone is ignored.
    void send(ConnectionId connection, std::string line);
    void closeAll();
    /// Returns when the lines that have arrived are handled and their answers written. Not for handlers.
    void drain();

private:
    class Engine;
    std::unique_ptr<Engine> mEngine;
};

} // namespace localworld
