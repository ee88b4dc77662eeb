#pragma once

#include "base/PendingCallback.h"
#include "platform/loop/EventLoop.h"

#include <functional>

struct HttpRequest {
    enum class Method { GET, HEAD, POST };
    struct Header {
        std::string name;
        std::string value;
    };

    Method method = Method::GET;
    std::string url = {};
    std::vector<Header> headers = {};
    std::string body = {};
    /// A kept-alive connection that turns out dead is normally replaced unnoticed, which may deliver a request twice.
    bool sendAtMostOnce = false;
};

struct HttpResponse {
    /// Whether the server answered in full, and with a status of 2xx.
    bool ok() const { return errorNumber == 0; }

    /// 0 when no complete answer came; the body is then empty.
    int status = 0;
    std::string body;
    /// The status of an unsuccessful answer, or else the transport's own number, which is below 100.
    int errorNumber = 0;
    std::string errorText;
    /// False only when no connection was made, so that the server cannot have seen the request.
    bool mayHaveArrived = true;
};

/// One request under way. Disposing it cancels it, and so does disposing the owner of its callback.
class HttpTransfer final : public Object {
public:
    struct Session;

    HttpTransfer(std::unique_ptr<Session> session, const Callback<const HttpResponse&>& onDone);
    ~HttpTransfer() override;

    void dispose() override;

private:
    friend class HttpClient;

    std::unique_ptr<Session> mSession;
    PendingCallback<const HttpResponse&> mOnDone;
};

/// Non-blocking HTTP and HTTPS, with verified certificates and one cookie jar, kept in memory, for all requests.
class HttpClient final : public Poller {
public:
    /// A transfer fails after this long without progress, by the current `Clock`.
    static constexpr int SILENCE_LIMIT_MS = 45'000;

    HttpClient();
    ~HttpClient() override;

    static Ref<HttpClient> instance();

    /// Calls back exactly once, on a later turn, unless cancelled.
    Ref<HttpTransfer> send(const HttpRequest& request, const Callback<const HttpResponse&>& onDone);

    /// For runs on a virtual clock that must repeat exactly: a request is sent only when the earlier ones are answered.
    /// `heldAnswers` tells how many the server is holding back on purpose; those hold up neither requests nor the
    /// clock.
    void setLockstep(std::function<int()> heldAnswers) { mHeldAnswers = std::move(heldAnswers); }

    void poll() override;
    bool isBusy() const override;
    void advance() override;
    void dispose() override;

private:
    struct Engine;

    void startTransfers();
    void advanceTransfers();

    std::unique_ptr<Engine> mEngine;
    std::vector<Ref<HttpTransfer>> mTransfers;
    std::function<int()> mHeldAnswers;
};

/// Whether the address begins with "http://" or "https://".
bool isWebAddress(std::string_view url);
