#include "localworld/net/HttpServer.h"

#include <fmt/format.h>
#include <httplib.h>

#include <future>

namespace localworld {
namespace {

constexpr const char* HTTP_HOST = "127.0.0.1";
constexpr size_t MAX_BODY_BYTES = 1 << 20;
/// The game sends a request some frames after connecting, and a frame can be long on a busy machine.
constexpr time_t PATIENCE_SECONDS = 30;

/// A fixed pool would run dry when a test holds many replies back.
class ThreadPerConnection final : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> serve) override {
        std::erase_if(mRunning, [](const std::future<void>& connection) {
            return connection.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        });
        mRunning.push_back(std::async(std::launch::async, std::move(serve)));
    }

    /// Destroying such a future waits for its thread.
    void shutdown() override { mRunning.clear(); }

private:
    std::vector<std::future<void>> mRunning;
};

HttpRequest toRequest(const httplib::Request& request) {
    return {.path = request.path,
            .query = {request.params.begin(), request.params.end()},
            .authorization = request.get_header_value("Authorization"),
            .cookies = request.get_header_value("Cookie"),
            .body = request.body};
}

void sendReply(const HttpReply& reply, httplib::Response& response) {
    response.status = reply.status;
    if (!reply.setCookie.empty())
        response.set_header("Set-Cookie", reply.setCookie);
    if (reply.cutOff) {
        response.set_content_provider(1, reply.contentType, [](size_t, size_t, httplib::DataSink&) { return false; });
    } else {
        response.set_content(reply.body, reply.contentType);
    }
}

} // namespace

HttpServer::HttpServer(int port) : mServer(std::make_unique<httplib::Server>()) {
    int listener = -1;
    mServer->set_socket_options([&listener](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        listener = socket;
    });
    mServer->set_tcp_nodelay(true);
    // An idle connection would hold up the shutdown, and a new one costs nothing on loopback.
    mServer->set_keep_alive_max_count(1);
    mServer->set_keep_alive_timeout(PATIENCE_SECONDS);
    mServer->set_read_timeout(PATIENCE_SECONDS);
    mServer->set_payload_max_length(MAX_BODY_BYTES);
    mServer->new_task_queue = [] { return std::make_unique<ThreadPerConnection>().release(); };

    mPort = port == 0 ? mServer->bind_to_any_port(HTTP_HOST) : mServer->bind_to_port(HTTP_HOST, port) ? port : -1;
    mServer->set_socket_options({});
    if (mPort < 0)
        throw std::runtime_error(fmt::format("The local world cannot listen on port {}.", port));
    // The library's backlog of five overflows at the game's start, and every lost connection waits a second.
    listen(listener, SOMAXCONN);
}

HttpServer::~HttpServer() {
    if (mThread.joinable()) {
        mServer->stop();
        mThread.join();
    }
}

void HttpServer::start(Handler handler) {
    mServer->Post(".*", [handler = std::move(handler)](const httplib::Request& request, httplib::Response& response) {
        sendReply(handler(toRequest(request)), response);
    });
    // The game probes the address to learn whether it is online.
    mServer->Get("/", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("Zarventhal local world\n", "text/plain");
    });
    mThread = std::thread([this] { mServer->listen_after_bind(); });
    // `stop` is lost on a server that is not running yet.
    while (!mServer->is_running())
        std::this_thread::yield();
}

} // namespace localworld
