#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>

class Value;

namespace localworld {

class Steering;

/// Where the content has the map of a scenario.
std::string mapFilePath(const std::string& scenario);

/// A password of printable ASCII characters from the system's source of secrets.
std::string newServicePassword(int length);

struct Options {
    /// The folder of the saved game; empty keeps everything in memory.
    std::filesystem::path dataDirectory;
    /// The bytes of the map file of a scenario ("classic", "usa", "europe"). Called on the world's threads.
    std::function<std::string(const std::string& scenario)> loadMap;
    /// Decides the rivals and every later draw of worlds that are founded in this run.
    uint32_t seed = 1;
    /// The language of the players, such as "de-DE", in which the rivals chat and describe their associations. English
    /// unless it is German.
    std::string language = "en-GB";
    /// The Basic credentials that the game server demands.
    std::string serverUser;
    std::string serverPassword;
    /// The Basic credentials that the payment-receipt service and the store demand. Without its password a service is
    /// closed.
    std::string receiptUser;
    std::string receiptPassword;
    std::string storeUser;
    std::string storePassword;
    /// The Base64 Ed25519 secret key with which the store signs its purchases. Empty takes the one that an older saved
    /// game kept, or makes a new one; `storeSigningKey` tells which, for the caller to keep as a secret.
    std::string storeSigningKey;
    /// 0 picks a free port.
    int httpPort = 0;
    int pushPort = 0;
    /// The e-mail addresses of the accounts that moderate the chat, in lower case.
    std::set<std::string> chatModerators;
    /// Cheap password hashes, and a record of the calls in `Steering`.
    bool testing = false;
};

/// An account that is ready to play, for journeys and benchmarks.
enum class StartState { NEWCOMER, VETERAN };

struct PreparedAccount {
    std::string email;
    std::string password;
    std::string worldId;
    std::string userId;
};

/// Stands in for the lobby, game, push, analytics and receipt servers and the platform's store: it serves them on
/// loopback, on threads of its own, for as long as it lives. Its time is the process's wall clock. See
/// docs/local-world.md.
class LocalWorld {
public:
    /// Throws with a message for the player when the saved game or a port cannot be used.
    explicit LocalWorld(Options options);
    ~LocalWorld();

    /// The base address of the lobby, such as "http://127.0.0.1:40123".
    std::string lobbyUrl() const;
    /// What the game puts before the application id and host of an analytics address.
    std::string analyticsUrlPrefix() const;
    /// The base address of the payment-receipt service.
    std::string receiptUrl() const;
    /// Whether the receipt service and the store have passwords, and so are open.
    bool hasReceiptService() const;
    bool hasStore() const;
    /// Where the game's billing service finds the store, and the key with which it checks the store's signatures.
    std::string storeUrl() const;
    std::string storePublicKey() const;
    std::string storeSigningKey() const;
    /// Refunds the newest purchase in the store; false when there is none.
    bool refundNewestPurchase();
    /// Where connections to the game's fixed chat port must be redirected.
    int pushPort() const;

    /// Makes the account on the world "classic", "speed", "usa" or "europe", or finds it there from an earlier run.
    PreparedAccount prepare(StartState state, const std::string& worldId);

    Steering& steering();
    /// Sends a message to every player on the push server.
    void push(const Value& message);
    /// Cuts every connection to the push server.
    void dropPushConnections();
    /// Returns when the push server has answered everything that it has received.
    void drainPushServer();

private:
    struct Parts;
    std::unique_ptr<Parts> mParts;
};

} // namespace localworld
