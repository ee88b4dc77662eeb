#pragma once

#include "base/Value.h"
#include "localworld/storage/Store.h"

#include <functional>

namespace localworld {

/// A purchase in the store. Stored under its order id.
struct StoreOrder {
    enum State { OWNED, CONSUMED, REFUNDED };

    /// The store account of the device that bought it.
    std::string account;
    std::string productId;
    std::string token;
    std::int64_t priceMicros = 0;
    std::string currency;
    int state = OWNED;
    /// In the order of purchase.
    std::int64_t serial = 0;
    STORED(StoreOrder, account, productId, token, priceMicros, currency, state, serial)
};

/// Stands in for the platform's store: it sells the gold packages for play money, signs each purchase with a key of
/// its own, keeps what a device owns until the game consumes it, and can refund a purchase. It speaks JSON over HTTP
/// to the game's billing service. Its signing key is its keeper's, who holds it as a secret: it is never among the
/// saved game's records.
class PlatformStore {
public:
    /// Called with the order id when a purchase is refunded; the receipt service takes back what it booked.
    using RefundListener = std::function<void(const std::string& orderId)>;

    /// `signingKey` is the Base64 Ed25519 secret key; empty takes the one that an older saved game kept, or makes one.
    explicit PlatformStore(Database& database, std::string signingKey = {});
    PlatformStore(const PlatformStore&) = delete;
    PlatformStore& operator=(const PlatformStore&) = delete;
    ~PlatformStore();

    /// The Base64 public key with which the game checks the signatures.
    const std::string& publicKey() const { return mPublicKey; }
    /// The Base64 secret key, for its keeper to store away.
    const std::string& signingKey() const { return mSecretKey; }

    /// Answers "products", "purchase", "owned" and "consume" (the last part of the path) with a JSON record; a refusal
    /// carries the store's error code as "error".
    Value call(const std::string& action, const Value& request);

    /// Refunds the newest purchase that was not refunded yet, consumed or not, in one transaction with what the
    /// listener does. False when there is none.
    bool refundNewest();
    /// Whether the store has refunded the order.
    bool isRefunded(const std::string& orderId);
    void setRefundListener(RefundListener listener) { mOnRefund = std::move(listener); }

    /// The signed text of a purchase, and its signature; for tests.
    std::pair<std::string, std::string> sign(const std::string& orderId);

private:
    Value products(const Value& request);
    Value purchase(const Value& request);
    Value owned(const Value& request);
    Value consume(const Value& request);
    Value purchaseRecord(const std::string& orderId, const StoreOrder& order);

    Store mStore;
    std::string mSecretKey;
    std::string mPublicKey;
    RefundListener mOnRefund;
};

/// Whether the text is signed by the holder of the Base64 Ed25519 public key.
bool signatureMatches(std::string_view text, std::string_view signatureBase64, std::string_view publicKeyBase64);

} // namespace localworld
