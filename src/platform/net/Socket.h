#pragma once

#include "platform/loop/EventDispatcher.h"

/// A non-blocking TCP client connection. It reports through events on later turns of the `EventLoop`, for as long as
/// its owner holds it, and follows the setting `socketRedirect`.
class Socket : public EventDispatcher {
public:
    static constexpr const char* CONNECT = "connect";
    /// The parameter is the bytes that arrived, as a text that may end in the middle of a line or a character.
    static constexpr const char* SOCKET_DATA = "socketData";
    /// The peer has closed the connection.
    static constexpr const char* CLOSE = "close";
    /// The connection could not be made, or broke. The parameter is the reason.
    static constexpr const char* IO_ERROR = "ioError";

    Socket();
    ~Socket() override;

    /// Replaces any earlier connection.
    void connect(const std::string& host, int port);
    bool connected() const;
    /// Sends what the system takes at once and the rest later. False when there is no connection.
    bool write(std::string_view bytes);
    /// Counts the writes of all sockets, so that a driver can tell when a server has something to answer.
    static int writeCount() { return sWriteCount; }
    /// No event follows.
    void close();

    void dispose() override;

private:
    class Connection;

    static inline int sWriteCount = 0;
    Ref<Connection> mConnection;
};
