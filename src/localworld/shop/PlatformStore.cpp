#include "localworld/shop/PlatformStore.h"

#include "base/Base64Encoder.h"
#include "base/Json.h"
#include "localworld/lobby/Secrets.h"
#include "localworld/shop/GoldPackages.h"

#include <fmt/core.h>
#include <sodium.h>

namespace localworld {
namespace {

/// The store's error codes, as its billing library reports them.
constexpr const char* ITEM_UNAVAILABLE = "4";
constexpr const char* ITEM_ALREADY_OWNED = "7";
constexpr const char* ITEM_NOT_OWNED = "8";

/// Where an older saved game kept the key pair.
struct StoreKey {
    std::string secretKey;
    std::string publicKey;
    STORED(StoreKey, secretKey, publicKey)
};

struct StoreCounter {
    std::int64_t orders = 0;
    STORED(StoreCounter, orders)
};

Value refusal(const char* code) {
    return Value::record({{"error", code}});
}

std::string priceText(std::int64_t micros, bool german) {
    const std::int64_t cents = micros / 10'000;
    if (german)
        return fmt::format("{},{:02} €", cents / 100, cents % 100);
    return fmt::format("€{}.{:02}", cents / 100, cents % 100);
}

std::string productTitle(const GoldPackage& package, bool german) {
    return fmt::format("{} {} ({})", package.credit, german ? "Gold" : "gold", STORE_APP_NAME);
}

} // namespace

const GoldPackage* findGoldPackage(std::string_view productId) {
    for (const GoldPackage& package : GOLD_PACKAGES)
        if (package.productId == productId)
            return &package;
    return nullptr;
}

PlatformStore::PlatformStore(Database& database, std::string signingKey) : mStore(database, "store") {
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium cannot start");
    // An older saved game kept the key among its records, readable by anyone: it is taken once, and leaves them.
    if (const std::string kept = mStore.get<StoreKey>().secretKey; !kept.empty()) {
        if (signingKey.empty())
            signingKey = kept;
        mStore.transaction([&] { mStore.erase<StoreKey>(); });
    }
    std::optional<std::string> secret = base64Decode(signingKey);
    std::string publicKey(crypto_sign_PUBLICKEYBYTES, '\0');
    if (secret && secret->size() == crypto_sign_SECRETKEYBYTES) {
        crypto_sign_ed25519_sk_to_pk(reinterpret_cast<unsigned char*>(publicKey.data()),
                                     reinterpret_cast<const unsigned char*>(secret->data()));
        mSecretKey = std::move(signingKey);
        sodium_memzero(secret->data(), secret->size());
    } else {
        if (!signingKey.empty())
            throw std::invalid_argument("The store's signing key is not a Base64 Ed25519 secret key.");
        std::string made(crypto_sign_SECRETKEYBYTES, '\0');
        crypto_sign_keypair(reinterpret_cast<unsigned char*>(publicKey.data()),
                            reinterpret_cast<unsigned char*>(made.data()));
        mSecretKey = base64Encode(made);
        sodium_memzero(made.data(), made.size());
    }
    mPublicKey = base64Encode(publicKey);
}

PlatformStore::~PlatformStore() {
    sodium_memzero(mSecretKey.data(), mSecretKey.size());
}

Value PlatformStore::call(const std::string& action, const Value& request) {
    Value answer;
    mStore.transaction([&] {
        if (action == "products")
            answer = products(request);
        else if (action == "purchase")
            answer = purchase(request);
        else if (action == "owned")
            answer = owned(request);
        else if (action == "consume")
            answer = consume(request);
        else
            throw std::invalid_argument("the store has no action \"" + action + "\"");
    });
    return answer;
}

Value PlatformStore::products(const Value& request) {
    const bool german = request["language"].toString().starts_with("de");
    Value found = Value::list();
    Value invalid = Value::list();
    for (const Value& id : request["ids"].items()) {
        const GoldPackage* package = findGoldPackage(id.toString());
        if (!package) {
            invalid.push(id);
            continue;
        }
        found.push(Value::record({{"productId", package->productId},
                                  {"title", productTitle(*package, german)},
                                  {"price", package->priceMicros},
                                  {"priceText", priceText(package->priceMicros, german)},
                                  {"currency", STORE_CURRENCY}}));
    }
    return Value::record({{"products", found}, {"invalid", invalid}});
}

Value PlatformStore::purchase(const Value& request) {
    const std::string account = request["account"].toString();
    const GoldPackage* package = findGoldPackage(request["productId"].toString());
    if (!package || account.empty())
        return refusal(ITEM_UNAVAILABLE);
    for (const auto& [id, order] : mStore.all<StoreOrder>())
        if (order.account == account && order.productId == package->productId && order.state == StoreOrder::OWNED)
            return refusal(ITEM_ALREADY_OWNED);
    const std::int64_t serial = ++mStore.edit<StoreCounter>().orders;
    const std::string orderId = fmt::format("ZV.{:04}-{}", serial, newToken().substr(0, 12));
    StoreOrder& order = mStore.edit<StoreOrder>(orderId);
    order = {account,
             std::string(package->productId),
             newToken(),
             package->priceMicros,
             std::string(STORE_CURRENCY),
             StoreOrder::OWNED,
             serial};
    return Value::record({{"purchase", purchaseRecord(orderId, order)}});
}

Value PlatformStore::owned(const Value& request) {
    const std::string account = request["account"].toString();
    Value list = Value::list();
    for (const auto& [id, order] : mStore.all<StoreOrder>())
        if (!account.empty() && order.account == account && order.state == StoreOrder::OWNED)
            list.push(purchaseRecord(id, order));
    return Value::record({{"purchases", list}});
}

Value PlatformStore::consume(const Value& request) {
    const std::string account = request["account"].toString();
    const std::string token = request["token"].toString();
    for (const auto& [id, order] : mStore.all<StoreOrder>()) {
        if (order.account == account && order.token == token && order.state == StoreOrder::OWNED) {
            mStore.edit<StoreOrder>(id).state = StoreOrder::CONSUMED;
            return Value::record({{"productId", order.productId}});
        }
    }
    return refusal(ITEM_NOT_OWNED);
}

bool PlatformStore::refundNewest() {
    std::string newest;
    std::int64_t serial = 0;
    for (const auto& [id, order] : mStore.all<StoreOrder>()) {
        if (order.state != StoreOrder::REFUNDED && order.serial > serial) {
            newest = id;
            serial = order.serial;
        }
    }
    if (newest.empty())
        return false;
    mStore.transaction([&] {
        mStore.edit<StoreOrder>(newest).state = StoreOrder::REFUNDED;
        if (mOnRefund)
            mOnRefund(newest);
    });
    return true;
}

bool PlatformStore::isRefunded(const std::string& orderId) {
    const StoreOrder* order = mStore.find<StoreOrder>(orderId);
    return order && order->state == StoreOrder::REFUNDED;
}

/// The signed text is what the receipt service reads; the other members repeat it for the game.
Value PlatformStore::purchaseRecord(const std::string& orderId, const StoreOrder& order) {
    const auto [text, signature] = sign(orderId);
    return Value::record({{"orderId", orderId},
                          {"productId", order.productId},
                          {"purchaseToken", order.token},
                          {"price", order.priceMicros},
                          {"currency", order.currency},
                          {"originalJson", text},
                          {"signature", signature}});
}

std::pair<std::string, std::string> PlatformStore::sign(const std::string& orderId) {
    const StoreOrder& order = mStore.get<StoreOrder>(orderId);
    const std::string text = toJson(Value::record({{"orderId", orderId},
                                                   {"packageName", "org.zarventhal.game"},
                                                   {"productId", order.productId},
                                                   {"purchaseToken", order.token},
                                                   {"priceMicros", order.priceMicros},
                                                   {"currency", order.currency},
                                                   {"account", order.account}}));
    const std::optional<std::string> secret = base64Decode(mSecretKey);
    std::string signature(crypto_sign_BYTES, '\0');
    crypto_sign_detached(reinterpret_cast<unsigned char*>(signature.data()), nullptr,
                         reinterpret_cast<const unsigned char*>(text.data()), text.size(),
                         reinterpret_cast<const unsigned char*>(secret->data()));
    return {text, base64Encode(signature)};
}

bool signatureMatches(std::string_view text, std::string_view signatureBase64, std::string_view publicKeyBase64) {
    if (sodium_init() < 0)
        return false;
    const std::optional<std::string> signature = base64Decode(signatureBase64);
    const std::optional<std::string> key = base64Decode(publicKeyBase64);
    if (!signature || !key || signature->size() != crypto_sign_BYTES || key->size() != crypto_sign_PUBLICKEYBYTES)
        return false;
    return crypto_sign_verify_detached(reinterpret_cast<const unsigned char*>(signature->data()),
                                       reinterpret_cast<const unsigned char*>(text.data()), text.size(),
                                       reinterpret_cast<const unsigned char*>(key->data())) == 0;
}

} // namespace localworld
