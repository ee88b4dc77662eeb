/*
 * Runs one HTTP server for the lobby, the game worlds, analytics, the store and the receipt
 * service, with a push server beside it. route picks a handler by path; the lobby, store and
 * receipt handlers give Steering::reply callbacks, which it may run, replace or spoil. Those
 * callbacks lock stateMutex only around the real work, so a reply that Steering delays does not
 * block other calls. Requests are let in as the last step of construction, and destruction begins
 * by waking the held replies.
 */
#include "localworld/LocalWorld.h"

#include "base/Json.h"
#include "base/Log.h"
#include "base/Text.h"
#include "localworld/Steering.h"
#include "localworld/game/GameServer.h"
#include "localworld/lobby/Lobby.h"
#include "localworld/lobby/Secrets.h"
#include "localworld/net/Credentials.h"
#include "localworld/net/XmlRpc.h"
#include "localworld/push/PushServer.h"
#include "localworld/shop/PlatformStore.h"
#include "localworld/shop/ReceiptService.h"
#include "localworld/storage/Database.h"
#include "localworld/world/StartStates.h"
#include "localworld/world/Worlds.h"

namespace localworld {
namespace {

constexpr std::string_view LOBBY_PATH = "/api/xml-rpc/mobile/1.2";
constexpr std::string_view GAME_PATH = "/web/rpc/flash.php";
constexpr std::string_view ANALYTICS_PATH = "/analytics/";
constexpr std::string_view STORE_PATH = "/store/";
constexpr std::string_view RECEIPT_PATH = "/xmlrpcapi/v2";
constexpr int HTTP_UNAUTHORIZED = 401;
constexpr int HTTP_NOT_FOUND = 404;

/// A file of no bytes holds no saved game, though it would open as an empty one: it is what a failed copy or a full
/// disk leaves. It is set aside, as the game sets aside its other damaged files, and a new world begins. A log beside
/// it may still hold the world, which the database then reads back.
void setAsideIfEmpty(const std::filesystem::path& file) {
    namespace fs = std::filesystem;
    std::error_code error;
    // A missing file counts as 0 bytes, so an absent log does not prevent the move. If a size
    // cannot be read, file_size returns the largest value, which is not 0, and the file stays
    // where it is.
    const auto sizeOf = [&](const fs::path& path) {
        return fs::is_regular_file(path, error) ? fs::file_size(path, error) : 0;
    };
    if (!fs::is_regular_file(file, error) || sizeOf(file) != 0 || sizeOf(file.string() + "-wal") != 0)
        return;
    // Takes the first free name, so that an earlier copy is not overwritten: world.sqlite.damaged,
    // then world.sqlite.damaged2, then world.sqlite.damaged3.
    std::string kept = file.string() + ".damaged";
    for (int number = 2; fs::exists(kept, error); ++number)
        kept = fmt::format("{}.damaged{}", file.string(), number);
    // A failure here ends the construction of Parts before the database opens the file and before
    // the push and HTTP servers exist.
    fs::rename(file, kept, error);
    if (error)
        throw StorageError(
            fmt::format("The saved game {} is empty and cannot be set aside: {}.", file.string(), error.message()));
    logWarning("The saved game {} was empty. It is kept as {}, and a new world begins.", file.string(), kept);
}

// An empty directory gives an empty path and touches nothing on disk. Otherwise the folder is made
// and the file checked here, while Database does not yet have it open.
std::filesystem::path databaseFile(const std::filesystem::path& directory) {
    if (directory.empty())
        return {};
    std::filesystem::create_directories(directory);
    const std::filesystem::path file = directory / "world.sqlite";
    setAsideIfEmpty(file);
    return file;
}

HttpReply xmlReply(std::string document) {
    HttpReply reply;
    reply.contentType = "text/xml";
    reply.body = std::move(document);
    return reply;
}

} // namespace

std::string newServicePassword(int length) {
    return newPassword(length);
}

// The scenario names both the folder and the file: "classic" gives "region/classic/classic.dat".
std::string mapFilePath(const std::string& scenario) {
    return fmt::format("region/{0}/{0}.dat", scenario);
}

// Members are built from top to bottom and destroyed in reverse, so their order matters: worlds
// needs database, game and push need stateMutex, and lobby needs baseUrl, which needs the port of
// http. Before moving a member, check what its initializer reads.
struct LocalWorld::Parts {
    explicit Parts(Options given) : options(std::move(given)) {}

    HttpReply route(const HttpRequest& request);
    HttpReply serveLobby(const HttpRequest& request);
    HttpReply answerLobby(const XmlRpcCall& call, const std::string& address);
    HttpReply serveAnalytics(const HttpRequest& request);
    HttpReply serveStore(const HttpRequest& request);
    HttpReply serveReceipts(const HttpRequest& request);

    Options options;
    /// Held by whichever thread works on the lobby or a world.
    std::mutex stateMutex;
    Steering steering{options.testing};
    Database database{databaseFile(options.dataDirectory)};
    Worlds worlds{database, options};
    GameServer game{options, steering, stateMutex};
    PushServer push{options.pushPort, worlds, stateMutex};
    // Optional, so that the destructor of LocalWorld can end the server before the members
    // declared below it, which its handlers use.
    std::optional<HttpServer> http{options.httpPort};
    // Asked of the server and not read from the options, where 0 means any free port; baseUrl must
    // carry the real one.
    int httpPort = http->port();
    std::string baseUrl = fmt::format("http://127.0.0.1:{}", httpPort);
    Lobby lobby{database, worlds, options, baseUrl};
    PlatformStore store{database, options.storeSigningKey};
    /// The store's purchases are a device's own: nobody else may list or consume them.
    Credentials storeCredentials{options.storeUser, options.storePassword};
    ReceiptService receipts{worlds, baseUrl, store, options.receiptUser, options.receiptPassword};
};

HttpReply LocalWorld::Parts::route(const HttpRequest& request) {
    const std::string_view path = request.path;
    if (path == LOBBY_PATH)
        return serveLobby(request);
    if (path.starts_with(ANALYTICS_PATH))
        return serveAnalytics(request);
    if (path.starts_with(STORE_PATH))
        return serveStore(request);
    if (path == RECEIPT_PATH)
        return serveReceipts(request);
    // The world's id stands between the leading slash and GAME_PATH. In
    // "/classic/web/rpc/flash.php", 26 characters less the 18 of GAME_PATH less 1 leaves 7, so
    // substr(1, 7) is "classic". An id without a world falls through to the 404.
    if (path.ends_with(GAME_PATH)) {
        if (World* world = worlds.find(path.substr(1, path.size() - GAME_PATH.size() - 1))) {
            HttpReply reply = game.handle(*world, request);
            push.relay(*world);
            return reply;
        }
    }
    HttpReply reply;
    reply.status = HTTP_NOT_FOUND;
    return reply;
}

// A body that does not parse is refused at once: it is not recorded and uses up no waiting fault
// or answer. The callbacks may capture locals by reference because Steering::reply runs them
// before it returns.
HttpReply LocalWorld::Parts::serveLobby(const HttpRequest& request) {
    const auto badRequest = [] { return xmlReply(xmlRpcFault(LobbyFault::BAD_REQUEST, "The request was refused.")); };
    const std::optional<XmlRpcCall> call = XmlRpcCall::parse(request.body);
    if (!call)
        return badRequest();
    steering.record(call->method, Value::list());
    return steering.reply(call->method, {.genuine = [&] { return answerLobby(*call, request.address); },
                                         .withBody = [](const Value& body) { return xmlReply(xmlRpcResponse(body)); },
                                         .exception = badRequest});
}

// Locks stateMutex itself, so a caller must not hold it already: the mutex is not recursive. A
// LobbyFault keeps its own code and text; another standard exception is logged and goes out as
// BAD_REQUEST with its message.
HttpReply LocalWorld::Parts::answerLobby(const XmlRpcCall& call, const std::string& address) {
    const std::scoped_lock lock(stateMutex);
    try {
        return xmlReply(xmlRpcResponse(lobby.call(call.method, call.parameters, address)));
    } catch (const LobbyFault& fault) {
        return xmlReply(xmlRpcFault(fault.code(), fault.what()));
    } catch (const std::exception& error) {
        logError("The local world failed in {}: {}", call.method, error.what());
        return xmlReply(xmlRpcFault(LobbyFault::BAD_REQUEST, error.what()));
    }
}

/// Reports go nowhere; a test can see them as calls.
HttpReply LocalWorld::Parts::serveAnalytics(const HttpRequest& request) {
    Value fields = parseJson(request.body).value_or(Value());
    if (!fields.isRecord())
        fields = toStored(request.query);
    // Must come before the recording, which would otherwise keep the key.
    fields.remove("api_key");
    // The last part of the path names the call: "/analytics/abc/event" becomes "analytics.event".
    // Steering::reply is not involved, so faults and prepared answers do not reach reports.
    steering.record("analytics." + split(request.path, "/").back(), fields);
    return {};
}

HttpReply LocalWorld::Parts::serveStore(const HttpRequest& request) {
    // Checked first, so that a refused request is not recorded and cannot use up a prepared
    // answer.
    if (!storeCredentials.admits(request.authorization)) {
        HttpReply reply;
        reply.status = HTTP_UNAUTHORIZED;
        reply.body = toJson(Value::record({{"error", "The credentials are wrong."}}));
        return reply;
    }
    const std::string action(request.path.substr(STORE_PATH.size()));
    const Value body = parseJson(request.body).value_or(Value());
    steering.record("store." + action, Value::list());
    const auto withBody = [](const Value& answer) {
        HttpReply reply;
        reply.body = toJson(answer);
        return reply;
    };
    // An invalid_argument from the store becomes a 404 without a body; other exceptions leave this
    // handler.
    const auto genuine = [&] {
        const std::scoped_lock lock(stateMutex);
        try {
            return withBody(store.call(action, body));
        } catch (const std::invalid_argument&) {
            HttpReply reply;
            reply.status = HTTP_NOT_FOUND;
            return reply;
        }
    };
    // With takesFaults off, the exception callback is never reached, and genuine merely fills its
    // place. Answers prepared for the "store." names still apply.
    return steering.reply("store." + action,
                          {.genuine = genuine, .withBody = withBody, .exception = genuine, .takesFaults = false});
}

HttpReply LocalWorld::Parts::serveReceipts(const HttpRequest& request) {
    const std::optional<XmlRpcCall> call = XmlRpcCall::parse(request.body);
    // The credentials decide before the result of the parse does, so a malformed body with wrong
    // credentials gets the 401. The code stands in the fault as well as in the HTTP status.
    if (!receipts.admits(request.authorization)) {
        HttpReply reply = xmlReply(xmlRpcFault(HTTP_UNAUTHORIZED, "The credentials are wrong."));
        reply.status = HTTP_UNAUTHORIZED;
        return reply;
    }
    const auto fault = [] { return xmlReply(xmlRpcFault(LobbyFault::BAD_REQUEST, "The request was refused.")); };
    if (!call)
        return fault();
    const std::string name = "receipt." + call->method;
    // The receipt and the app data are the player's; only the method is recorded.
    steering.record(name, Value::list());
    // The caller sees only the general fault when the service throws invalid_argument; the reason
    // goes to the log.
    const auto genuine = [&] {
        const std::scoped_lock lock(stateMutex);
        try {
            return xmlReply(xmlRpcResponse(receipts.call(call->method, call->parameters)));
        } catch (const std::invalid_argument& error) {
            logError("The receipt service cannot answer {}: {}", call->method, error.what());
            return fault();
        }
    };
    return steering.reply(name, {.genuine = genuine,
                                 .withBody = [](const Value& body) { return xmlReply(xmlRpcResponse(body)); },
                                 .exception = fault});
}

LocalWorld::LocalWorld(Options options) : mParts(std::make_unique<Parts>(std::move(options))) {
    // Set before the server starts, so that no request reaches the store without it. The listener
    // takes no lock: refundNewestPurchase already holds stateMutex around the store, and locking
    // it again on the same thread would deadlock.
    mParts->store.setRefundListener(
        [parts = mParts.get()](const std::string& orderId) { parts->receipts.refund(orderId); });
    mParts->http->start([parts = mParts.get()](const HttpRequest& request) { return parts->route(request); });
}

// A handler may be asleep in Steering::hold, so the held replies are released before the server
// goes. The server goes before the rest of Parts, because by member order lobby, store and
// receipts would be destroyed while it could still call them.
LocalWorld::~LocalWorld() {
    mParts->steering.shutDown();
    mParts->http.reset();
}

std::string LocalWorld::lobbyUrl() const {
    return mParts->baseUrl;
}

// The same address as the lobby's; route tells the two apart by path.
std::string LocalWorld::receiptUrl() const {
    return mParts->baseUrl;
}

bool LocalWorld::hasReceiptService() const {
    return !mParts->options.receiptPassword.empty();
}

bool LocalWorld::hasStore() const {
    return mParts->storeCredentials.isOpen();
}

std::string LocalWorld::storeUrl() const {
    return mParts->baseUrl + std::string(STORE_PATH.substr(0, STORE_PATH.size() - 1));
}

std::string LocalWorld::storePublicKey() const {
    const std::scoped_lock lock(mParts->stateMutex);
    return mParts->store.publicKey();
}

std::string LocalWorld::storeSigningKey() const {
    return mParts->store.signingKey();
}

bool LocalWorld::refundNewestPurchase() {
    const std::scoped_lock lock(mParts->stateMutex);
    return mParts->store.refundNewest();
}

std::string LocalWorld::analyticsUrlPrefix() const {
    return mParts->baseUrl + std::string(ANALYTICS_PATH);
}

int LocalWorld::pushPort() const {
    return mParts->push.port();
}

// Calls the lobby directly under one lock. Going through answerLobby would lock stateMutex twice,
// and going through Steering would record these calls and let them take a test's faults. The
// address depends only on the state, so one account serves several worlds.
PreparedAccount LocalWorld::prepare(StartState state, const std::string& worldId) {
    const std::scoped_lock lock(mParts->stateMutex);
    World* world = mParts->worlds.find(worldId);
    if (!world)
        throw std::runtime_error(fmt::format("There is no world \"{}\".", worldId));
    PreparedAccount account{.email = state == StartState::VETERAN ? "veteran@example.org" : "newcomer@example.org",
                            .password = "journey",
                            .worldId = worldId,
                            .userId = {}};
    Lobby& lobby = mParts->lobby;
    Value session;
    // Any LobbyFault at login leads to an attempt to create the account; a fault from that attempt
    // reaches the caller.
    try {
        session = lobby.call("mobile.login", {account.email, account.password});
    } catch (const LobbyFault&) {
        session = lobby.call("mobile.createAccount", {account.email, account.password});
    }
    account.userId = lobby.call("mobile.createAvatar", {worldId, Value::record(), session}).toString();
    preparePlayer(*world, account.userId, state);
    return account;
}

Steering& LocalWorld::steering() {
    return mParts->steering;
}

void LocalWorld::push(const Value& message) {
    mParts->push.broadcast(message);
}

void LocalWorld::dropPushConnections() {
    mParts->push.dropConnections();
}

void LocalWorld::drainPushServer() {
    mParts->push.drain();
}

} // namespace localworld
