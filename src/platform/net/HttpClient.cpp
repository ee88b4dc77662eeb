/*
 * Sends HTTP requests through libcurl's multi interface without blocking the calling thread.
 * `send` only prepares and queues a transfer; a later `poll` or `advance` starts it and moves
 * bytes, and its outcome is first noted in its session. Only `poll` hands outcomes to callbacks,
 * going through the transfers in the order sent. Disposing a transfer cancels it without a
 * callback. Sessions use the engine's handles, so they have to end before the engine does.
 */
#include "platform/net/HttpClient.h"

#include "base/Clock.h"
#include "base/Teardown.h"
#include "base/Text.h"
#include "platform/loop/FaultBarrier.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace {

constexpr size_t MAX_ANSWER_BYTES = 64 << 20;
// A `long`, because libcurl reads numeric options from variable arguments, where an `int` could
// have the wrong size.
constexpr long MAX_REDIRECTS = 5;

/// Failures that come before any byte of the request has left: the address was not found or nobody took the call.
bool failedBeforeSending(CURLcode result) {
    return result == CURLE_COULDNT_RESOLVE_PROXY || result == CURLE_COULDNT_RESOLVE_HOST ||
           result == CURLE_COULDNT_CONNECT || result == CURLE_SSL_CONNECT_ERROR ||
           result == CURLE_PEER_FAILED_VERIFICATION;
}

template <class T, auto cleanUp>
using CurlHandle = std::unique_ptr<T, std::integral_constant<decltype(cleanUp), cleanUp>>;

/// The user's own exceptions from a proxy, and this machine, which no proxy can reach.
std::string hostsWithoutProxy() {
    std::string hosts;
    for (const char* variable : {"no_proxy", "NO_PROXY"}) {
        if (const char* listed = std::getenv(variable); listed && hosts.empty())
            hosts = listed;
    }
    return hosts == "*" ? hosts : "localhost,127.0.0.1,::1," + hosts;
}

} // namespace

struct HttpClient::Engine {
    // Each session has its own easy handle; the shared jar lets a cookie set by one answer go out
    // with later requests.
    Engine() { curl_share_setopt(cookieJar.get(), CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE); }

    static inline const CURLcode sLibraryState = curl_global_init(CURL_GLOBAL_DEFAULT);
    CurlHandle<CURLSH, curl_share_cleanup> cookieJar{curl_share_init()};
    CurlHandle<CURLM, curl_multi_cleanup> multi{curl_multi_init()};
};

/// The transport's side of a transfer.
struct HttpTransfer::Session {
    // libcurl copies the texts given here, so `request` may go once the session exists. With
    // `sendAtMostOnce` the connection is new and not kept: on a reused one that turns out dead,
    // libcurl may send the request again by itself.
    Session(CURLM* multi, CURLSH* cookieJar, const HttpRequest& request) : multi(multi) {
        set(CURLOPT_URL, request.url.c_str());
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, MAX_REDIRECTS);
        set(CURLOPT_NOPROXY, hostsWithoutProxy().c_str());
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_SHARE, cookieJar);
        set(CURLOPT_COOKIEFILE, "");
        set(CURLOPT_USERAGENT, "Zarventhal");
        set(CURLOPT_ACCEPT_ENCODING, "");
        set(CURLOPT_FRESH_CONNECT, request.sendAtMostOnce ? 1L : 0L);
        set(CURLOPT_FORBID_REUSE, request.sendAtMostOnce ? 1L : 0L);
        set(CURLOPT_WRITEFUNCTION, &Session::receive);
        set(CURLOPT_WRITEDATA, this);
        set(CURLOPT_PRIVATE, this);
        setMethod(request);
        setHeaders(request);
    }

    // The easy handle must leave the multi handle before it is cleaned up; members are destroyed
    // only after this body.
    ~Session() { curl_multi_remove_handle(multi, easy.get()); }

    void start() {
        if (!std::exchange(started, true))
            curl_multi_add_handle(multi, easy.get());
    }

    template <class T> void set(CURLoption option, T value) { curl_easy_setopt(easy.get(), option, value); }

    // The size is set before the body is copied, or libcurl would take the body to end at its
    // first zero byte.
    void setMethod(const HttpRequest& request) {
        if (request.method == HttpRequest::Method::HEAD) {
            set(CURLOPT_NOBODY, 1L);
        } else if (request.method == HttpRequest::Method::POST) {
            set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
            set(CURLOPT_COPYPOSTFIELDS, request.body.c_str());
        }
    }

    // libcurl keeps only a pointer to this list, so `headers` is a member, declared before `easy`
    // in order to be freed after it.
    void setHeaders(const HttpRequest& request) {
        for (const auto& [name, value] : request.headers)
            headers.reset(curl_slist_append(headers.release(), (name + ": " + value).c_str()));
        // Saves large posts the wait for a "100 Continue".
        headers.reset(curl_slist_append(headers.release(), "Expect:"));
        set(CURLOPT_HTTPHEADER, headers.get());
    }

    static size_t receive(char* bytes, size_t, size_t count, void* self) {
        Session& session = *static_cast<Session*>(self);
        // Taking fewer bytes than offered makes libcurl end the transfer with a write error.
        if (session.body.size() + count > MAX_ANSWER_BYTES)
            return 0;
        session.body.append(bytes, count);
        session.lastProgress = nowMs();
        return count;
    }

    // Call only once `result` is set, and once only, as the body is moved out. A 404 gives its
    // body and the error 404, a 204 the error 0.
    HttpResponse takeResponse() {
        // A transport failure has status 0. The last field is false only for failures known to
        // come before sending; a timeout gives true.
        if (*result != CURLE_OK)
            return {0, "", *result, curl_easy_strerror(*result), !failedBeforeSending(*result)};
        long code = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &code);
        const int status = static_cast<int>(code);
        if (status / 100 == 2)
            return {status, std::move(body), 0, ""};
        return {status, std::move(body), status, fmt::format("HTTP status {}", status)};
    }

    CURLM* multi;
    CurlHandle<curl_slist, curl_slist_free_all> headers;
    CurlHandle<CURL, curl_easy_cleanup> easy{curl_easy_init()};
    std::string body;
    std::optional<CURLcode> result;
    std::int64_t lastProgress = nowMs();
    bool started = false;
};

HttpTransfer::HttpTransfer(std::unique_ptr<Session> session, const Callback<const HttpResponse&>& onDone)
    : mSession(std::move(session)), mOnDone(onDone) {}

HttpTransfer::~HttpTransfer() = default;

void HttpTransfer::dispose() {
    mSession.reset();
    mOnDone = nullptr;
    Object::dispose();
}

HttpClient::HttpClient() : mEngine(std::make_unique<Engine>()) {
    EventLoop::instance()->addPoller(this);
}

HttpClient::~HttpClient() = default;

Ref<HttpClient> HttpClient::instance() {
    return Singleton<HttpClient>::instance();
}

Ref<HttpTransfer> HttpClient::send(const HttpRequest& request, const Callback<const HttpResponse&>& onDone) {
    auto session = std::make_unique<HttpTransfer::Session>(mEngine->multi.get(), mEngine->cookieJar.get(), request);
    const auto transfer = make<HttpTransfer>(std::move(session), onDone);
    mTransfers.push_back(transfer);
    return transfer;
}

void HttpClient::startTransfers() {
    // With `mHeldAnswers` giving 2, the three oldest open transfers may run. Disposed ones take no
    // room, started ones do.
    int room = mHeldAnswers ? mHeldAnswers() + 1 : static_cast<int>(mTransfers.size());
    for (const Ref<HttpTransfer>& transfer : mTransfers) {
        if (transfer->mSession && room-- > 0)
            transfer->mSession->start();
    }
}

void HttpClient::advanceTransfers() {
    int count = 0;
    curl_multi_perform(mEngine->multi.get(), &count);
    while (const CURLMsg* message = curl_multi_info_read(mEngine->multi.get(), &count)) {
        HttpTransfer::Session* session = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &session);
        session->result = message->data.result;
    }
}

void HttpClient::poll() {
    if (mTransfers.empty())
        return;
    startTransfers();
    advanceTransfers();
    // A copy, as callbacks may send further requests and grow `mTransfers`; those wait for the
    // next poll.
    for (const Ref<HttpTransfer>& transfer : std::vector(mTransfers)) {
        if (transfer->mOnDone && !transfer->mOnDone.isLive())
            transfer->dispose();
        HttpTransfer::Session* session = transfer->mSession.get();
        if (session && !session->result && nowMs() - session->lastProgress >= SILENCE_LIMIT_MS)
            session->result = CURLE_OPERATION_TIMEDOUT;
        if (!session || !session->result)
            continue;
        const HttpResponse response = session->takeResponse();
        // `dispose` clears the callback, so it is copied first. The transfer ends before the call,
        // so an error there cannot get the answer delivered twice.
        const auto onDone = transfer->mOnDone;
        transfer->dispose();
        runGuarded("an HTTP answer", [&] { onDone(response); });
    }
    std::erase_if(mTransfers, [](const Ref<HttpTransfer>& transfer) { return transfer->isDisposed(); });
}

void HttpClient::advance() {
    if (mTransfers.empty())
        return;
    startTransfers();
    advanceTransfers();
}

bool HttpClient::isBusy() const {
    // Disposed transfers can stay listed until a poll sweeps them out, and must not count. With
    // `mHeldAnswers` giving 2, a third open transfer makes the client busy.
    const auto open = std::ranges::count_if(mTransfers, [](const auto& transfer) { return !transfer->isDisposed(); });
    return open > (mHeldAnswers ? mHeldAnswers() : 0);
}

void HttpClient::dispose() {
    for (const Ref<HttpTransfer>& transfer : std::exchange(mTransfers, {}))
        transfer->dispose();
    Poller::dispose();
}

bool isWebAddress(std::string_view url) {
    const std::string lowerCase = toLowerAscii(url);
    return lowerCase.starts_with("http://") || lowerCase.starts_with("https://");
}
