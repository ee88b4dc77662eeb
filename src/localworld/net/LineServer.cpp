/*
 * Exchanges lines of text with TCP clients on loopback, through an engine that runs one asio loop
 * on one thread. Once started, only that thread touches the connections and their queues; send,
 * closeAll and drain reach them by posting work to it. Lines that arrive go to onLine and the end
 * of a connection to onClosed, both called on the loop's thread.
 */
#include "localworld/net/LineServer.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/read_until.hpp>
#include <asio/write.hpp>
#include <deque>
#include <fmt/format.h>
#include <future>
#include <map>
#include <thread>

namespace localworld {

class LineServer::Engine {
public:
    explicit Engine(int port) : mAcceptor(mContext, {asio::ip::address_v4::loopback(), static_cast<uint16_t>(port)}) {}

    // Asks the socket, as for port 0 the system chooses the number.
    int port() const { return mAcceptor.local_endpoint().port(); }

    void start(Handlers handlers) {
        mHandlers = std::move(handlers);
        // Comes before the thread starts: `run` returns at once when the loop has no work.
        accept();
        mThread = std::thread([this] { mContext.run(); });
    }

    // Work still queued is dropped, and connections left open get no onClosed. A second call does
    // no harm, which the destructor relies on after an explicit stop.
    void stop() {
        mContext.stop();
        if (mThread.joinable())
            mThread.join();
    }

    void send(ConnectionId id, std::string line) {
        asio::post(mContext, [this, id, line = std::move(line)] {
            const auto found = mConnections.find(id);
            // The connection may have closed since the line was posted; the line is then dropped.
            if (found == mConnections.end())
                return;
            const Link connection = found->second;
            connection->outgoing.push_back(line + std::string(LINE_END));
            // The line being written counts too. A client that stops reading is cut off at the
            // 10001st line instead of filling the memory.
            if (connection->outgoing.size() > MAX_UNSENT_LINES) {
                close(id);
            } else if (connection->outgoing.size() == 1) {
                // Only a line that finds the queue empty starts a write; onWritten sends the
                // others in turn. Two writes at once could mix their bytes on the socket.
                write(connection);
            }
        });
    }

    void closeAll() {
        asio::post(mContext, [this] {
            // Starts from the beginning each time, as close removes the entry.
            while (!mConnections.empty())
                close(mConnections.begin()->first);
        });
    }

    // Returns after two turns in a row without a finished accept, read or write; a busy turn
    // starts the count again. Call it only between start and stop and never from a handler, as it
    // blocks until the loop answers.
    void drain() {
        // Every turn of the loop polls the sockets and takes one step of a read or write that is under way.
        for (int quietTurns = 0; quietTurns < 2;) {
            std::promise<bool> quiet;
            asio::post(mContext, [&] { quiet.set_value(!std::exchange(mBusy, false)); });
            quietTurns = quiet.get_future().get() ? quietTurns + 1 : 0;
        }
    }

private:
    static constexpr std::string_view LINE_END = "\r\n";
    static constexpr size_t MAX_LINE_BYTES = 1 << 18;
    static constexpr size_t MAX_UNSENT_LINES = 10000;

    struct Connection {
        ConnectionId id;
        asio::ip::tcp::socket socket;
        std::string incoming;
        // The front line is the one being written. Adding to a deque leaves it in place, which
        // matters as the pending write only points to its bytes.
        std::deque<std::string> outgoing;
    };
    using Link = std::shared_ptr<Connection>;

    void accept() {
        mAcceptor.async_accept([this](asio::error_code error, asio::ip::tcp::socket socket) {
            mBusy = true;
            if (!error) {
                // Sends short lines at once instead of gathering them. Passing `error` keeps a
                // failure here from throwing.
                socket.set_option(asio::ip::tcp::no_delay(true), error);
                const ConnectionId id = ++mLastId;
                read(mConnections[id] = std::make_shared<Connection>(Connection{id, std::move(socket), {}, {}}));
            }
            accept();
        });
    }

    void read(const Link& connection) {
        const auto onRead = [this, connection](asio::error_code error, size_t length) {
            mBusy = true;
            // A read that had already finished when the connection was closed still arrives here
            // without an error, so the id is checked too.
            if (error || !mConnections.contains(connection->id)) {
                close(connection->id);
                return;
            }
            // The length includes the line end: for "abc\r\n" it is 5, and 5 - 2 = 3 characters
            // are handed on. Bytes after it stay in `incoming` for the next read.
            mHandlers.onLine(connection->id, connection->incoming.substr(0, length - LINE_END.size()));
            connection->incoming.erase(0, length);
            read(connection);
        };
        // A line that reaches 262144 bytes without its end fails the read, which closes the
        // connection.
        asio::async_read_until(connection->socket, asio::dynamic_buffer(connection->incoming, MAX_LINE_BYTES), LINE_END,
                               onRead);
    }

    void write(const Link& connection) {
        const auto onWritten = [this, connection](asio::error_code error, size_t) {
            mBusy = true;
            connection->outgoing.pop_front();
            if (error) {
                close(connection->id);
            } else if (!connection->outgoing.empty()) {
                write(connection);
            }
        };
        asio::async_write(connection->socket, asio::buffer(connection->outgoing.front()), onWritten);
    }

    void close(ConnectionId id) {
        // Taking the entry out first makes onClosed come once for a connection, even when its read
        // and its write both fail.
        if (auto entry = mConnections.extract(id)) {
            asio::error_code ignored;
            entry.mapped()->socket.close(ignored);
            mHandlers.onClosed(id);
        }
    }

    // Declared before the acceptor and the connections, so that it is destroyed after them: their
    // sockets need it.
    asio::io_context mContext;
    asio::ip::tcp::acceptor mAcceptor;
    std::map<ConnectionId, Link> mConnections;
    Handlers mHandlers;
    ConnectionId mLastId = 0;
    bool mBusy = false;
    std::thread mThread;
};

LineServer::LineServer(int port) {
    try {
        mEngine = std::make_unique<Engine>(port);
    } catch (const std::system_error& error) {
        throw std::runtime_error(fmt::format("The local world cannot listen on port {}: {}.", port, error.what()));
    }
}

LineServer::~LineServer() {
    stop();
}

void LineServer::start(Handlers handlers) {
    mEngine->start(std::move(handlers));
}

void LineServer::stop() {
    mEngine->stop();
}

int LineServer::port() const {
    return mEngine->port();
}

void LineServer::send(ConnectionId connection, std::string line) {
    mEngine->send(connection, std::move(line));
}

void LineServer::closeAll() {
    mEngine->closeAll();
}

void LineServer::drain() {
    mEngine->drain();
}

} // namespace localworld
