#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>

namespace localworld {

struct HttpRequest {
    std::string path;
    std::map<std::string, std::string> query;
    std::string authorization;
    std::string cookies;
    std::string body;
    /// The caller's IP address.
    std::string address;
};

struct HttpReply {
    int status = 200;
    /// Every answer goes out uncompressed, whatever its type: on loopback the game would only spend its frames
    /// decoding it again.
    std::string contentType = "application/json; charset=utf-8";
    std::string body;
    std::string setCookie;
    /// The connection is cut before the body is sent.
    bool cutOff = false;
};

/// Answers POST requests on a loopback port, on threads of its own, until it is destroyed. A connection stays open for
/// the client's next request; destroying the server ends at once the idle ones and those whose request has not fully
/// arrived, and waits for the requests being answered.
class HttpServer {
public:
    using Handler = std::function<HttpReply(const HttpRequest&)>;

    /// Port 0 picks a free one. Throws when the port cannot be had. Nothing is answered before `start`.
    explicit HttpServer(int port);
    ~HttpServer();

    void start(Handler handler);
    int port() const { return mPort; }

private:
    class Library;

    void acceptConnections();
    void serve(int socket);

    std::unique_ptr<Library> mServer;
    /// Readable once the server is being destroyed.
    int mStop = -1;
    std::thread mThread;
    int mPort = 0;
};

} // namespace localworld
