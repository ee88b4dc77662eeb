/*
 * Turns asio's completions and errors into events of the owning `Socket`, without ever blocking
 * the loop. A `Connection` looks up the name, connects and then carries bytes; apart from a first
 * try inside `write`, this happens in `poll`. As the connections share one io context, a poll of
 * one may run the handlers of another. A failure is kept in `mFailure` and reported at the end of
 * a poll. Closing or reconnecting disposes the current `Connection`, whose late handlers then do
 * nothing.
 */
#include "platform/net/Socket.h"

#include "base/Teardown.h"
#include "base/Text.h"
#include "platform/io/Settings.h"
#include "platform/loop/EventLoop.h"

#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

namespace {

using asio::ip::tcp;

constexpr size_t SOCKET_READ_BYTES = 64 * 1024;
/// Keeps a flooding peer from stalling the frame.
constexpr int SOCKET_READS_PER_TURN = 16;

struct SocketAddress {
    std::string host;
    std::string port;
};

// The rule has four parts: host and port to match, then host and port to use. With `a:80:b:81`,
// a:80 becomes b:81 while a:443 stays as it is. An empty part matches anything or keeps the old
// value, and a rule without exactly four parts changes nothing.
SocketAddress redirected(SocketAddress address) {
    const std::vector<std::string> rule = split(Settings::current().socketRedirect, ":");
    if (rule.size() != 4 || (!rule[0].empty() && rule[0] != address.host) ||
        (!rule[1].empty() && rule[1] != address.port))
        return address;
    return {rule[2].empty() ? address.host : rule[2], rule[3].empty() ? address.port : rule[3]};
}

/// One context for all sockets, so that closing one never waits for its name look-up.
struct SocketContext final : Object {
    asio::io_context io;
};

} // namespace

/// One attempt to connect, and the connection that comes of it.
class Socket::Connection final : public Poller {
public:
    Connection(Socket* owner, const SocketAddress& address) : mOwner(owner) {
        // Even a cancelled look-up runs its handler later, when the connection may be disposed or
        // gone, hence the weak reference and both checks.
        const auto onResolved = [self = Weak<Connection>(this)](asio::error_code error,
                                                                tcp::resolver::results_type found) {
            if (self && !self->isDisposed())
                self->onResolved(error, found);
        };
        mResolver.async_resolve(address.host, address.port, tcp::resolver::numeric_service, onResolved);
        EventLoop::instance()->addPoller(this);
    }

    bool isOpen() const { return mIsConnected && !isDisposed(); }

    void write(std::string_view bytes) {
        mUnsent += bytes;
        send();
    }

    void poll() override {
        // A context that has run out of work counts as stopped, and without the restart its `poll`
        // would return at once.
        mContext->io.restart();
        mContext->io.poll();
        if (isOpen())
            receive();
        // Asked again because a listener may have closed the socket while `receive` was notifying
        // it.
        if (isOpen())
            send();
        if (mFailure && !isDisposed())
            reportFailure();
    }

    // An open connection that merely waits for its peer is not busy; one still connecting, holding
    // unsent bytes or owing a failure report is.
    bool isBusy() const override { return !mIsConnected || mFailure || !mUnsent.empty(); }

    void dispose() override {
        asio::error_code ignored;
        mResolver.cancel();
        mSocket.close(ignored);
        Poller::dispose();
    }

private:
    void onResolved(asio::error_code error, const tcp::resolver::results_type& found) {
        mFailure = error;
        if (error)
            return;
        // Tries the addresses found one after another, so an error arrives only when none of them
        // accepts.
        asio::async_connect(mSocket, found, [self = Weak<Connection>(this)](asio::error_code outcome, tcp::endpoint) {
            if (self && !self->isDisposed())
                self->onConnected(outcome);
        });
    }

    void onConnected(asio::error_code error) {
        mFailure = error;
        if (!mFailure)
            mSocket.non_blocking(true, mFailure);
        // Small writes go out at once instead of being held back to be merged with later ones.
        if (!mFailure)
            mSocket.set_option(tcp::no_delay(true), mFailure);
        if (mFailure)
            return;
        // Set before the event, so that a listener of `CONNECT` can already write.
        mIsConnected = true;
        notify(CONNECT);
    }

    void receive() {
        char buffer[SOCKET_READ_BYTES];
        // At most 16 reads of 64 KiB, or 1 MiB, a turn. A listener may close the socket during any
        // of them.
        for (int reads = 0; reads < SOCKET_READS_PER_TURN && isOpen(); ++reads) {
            asio::error_code error;
            const size_t count = mSocket.read_some(asio::buffer(buffer), error);
            if (error) {
                noteUnlessWaiting(error);
                return;
            }
            notify(SOCKET_DATA, std::string_view(buffer, count));
        }
    }

    void send() {
        asio::error_code error;
        // The system may take only part of the bytes; on an error it takes none, so nothing unsent
        // is lost.
        while (!mUnsent.empty() && !error)
            mUnsent.erase(0, mSocket.write_some(asio::buffer(mUnsent), error));
        noteUnlessWaiting(error);
    }

    // `would_block` only means that the system has nothing more to give or take now. The first
    // real failure is kept, and later ones do not replace it.
    void noteUnlessWaiting(asio::error_code error) {
        if (error != asio::error::would_block && !mFailure)
            mFailure = error;
    }

    void reportFailure() {
        // Comes before the event, so that a listener finds the socket unconnected and may connect
        // again.
        dispose();
        if (mFailure == asio::error::eof)
            notify(CLOSE);
        else
            notify(IO_ERROR, mFailure.message());
    }

    void notify(const char* event, const Value& parameter = {}) {
        if (mOwner)
            mOwner->dispatchEvent(event, parameter);
    }

    Weak<Socket> mOwner;
    // Must be declared before the resolver and the socket, which are built on its `io` and have to
    // be destroyed before it.
    Ref<SocketContext> mContext = Singleton<SocketContext>::instance();
    tcp::resolver mResolver{mContext->io};
    tcp::socket mSocket{mContext->io};
    bool mIsConnected = false;
    std::string mUnsent;
    /// Reported by the next poll, never from inside a caller's `write`.
    asio::error_code mFailure;
};

Socket::Socket() = default;

Socket::~Socket() {
    close();
}

void Socket::connect(const std::string& host, int port) {
    close();
    mConnection = make<Connection>(this, redirected({host, std::to_string(port)}));
}

bool Socket::connected() const {
    return mConnection && mConnection->isOpen();
}

bool Socket::write(std::string_view bytes) {
    if (!connected())
        return false;
    // Counts accepted writes only, whatever part of them the system has taken so far.
    ++sWriteCount;
    mConnection->write(bytes);
    return true;
}

void Socket::close() {
    if (mConnection)
        mConnection->dispose();
    mConnection = nullptr;
}

void Socket::dispose() {
    close();
    EventDispatcher::dispose();
}
