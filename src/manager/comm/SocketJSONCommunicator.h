#pragma once

#include "platform/net/Socket.h"

/// A connection to the push server with its line codec: one percent-escaped JSON record a line.
class SocketJSONCommunicator final : public Socket {
public:
    /// Carries one parsed line.
    static constexpr const char* PACKAGE_RECEIVED = "_kvPackageRecieved";

    SocketJSONCommunicator(std::string host, int port);

    /// Replaces an attempt or a connection that is under way.
    void open();
    /// Drops the message when the connection is not open.
    void sendData(const Value& message);

    // Characters, over all connections.
    static std::int64_t GetBytesLoadedTotal() { return sBytesLoadedTotal; }
    static std::int64_t GetBytesSentTotal() { return sBytesSentTotal; }

private:
    void onSocketData(Event& event);

    static inline std::int64_t sBytesLoadedTotal = 0;
    static inline std::int64_t sBytesSentTotal = 0;

    std::string mHost;
    int mPort;
    /// What arrived after the last complete line.
    std::string mBuffer;
};
