#pragma once

#include "base/Value.h"
#include "localworld/net/Credentials.h"

#include <string>

namespace localworld {

class PlatformStore;
class Worlds;
class World;

/// What a booking answers; see `ReceiptService`.
enum ReceiptStatus {
    BOOKED = 0,
    SERVICE_FAILURE = 500,
    /// The app data is unreadable, or names no avatar of a world of this lobby.
    BAD_APP_DATA = 21000,
    /// The receipt is no purchase record of the store.
    BAD_RECEIPT = 21002,
    /// The store's signature does not match the receipt.
    BAD_SIGNATURE = 21003,
    /// The store sold a product that is no gold package of this game.
    UNKNOWN_PRODUCT = 21004,
    /// Price or currency differ from the package's.
    WRONG_PRICE = 21005,
    /// The store has refunded the order.
    REFUNDED_ORDER = 21007,
    /// The order is booked already, for another avatar.
    BOOKED_ELSEWHERE = 21008,
};

/// Stands in for the maker's payment-receipt service, the only one that credits bought gold: it lists the gold
/// packages, checks each receipt of the store (signature, product, price, world), asks the store whether the order
/// is refunded, books an order once, and takes the gold back when the store refunds it. It speaks XML-RPC and demands
/// its Basic credentials; without a password it is closed.
class ReceiptService {
public:
    /// `lobbyUrl` is the base of the worlds' addresses; the store signs the receipts and knows their refunds.
    ReceiptService(Worlds& worlds, std::string lobbyUrl, PlatformStore& store, std::string user, std::string password);

    /// Whether an HTTP Authorization header carries the service's credentials.
    bool admits(std::string_view authorization) const { return mCredentials.admits(authorization); }
    /// "getProducts" and "setReceipt"; throws `std::invalid_argument` for a call that it cannot read.
    Value call(const std::string& method, const ValueList& parameters);
    /// Takes back the gold of a refunded order, as far as the avatar still has it.
    void refund(const std::string& orderId);

private:
    Value getProducts(const ValueList& parameters) const;
    Value setReceipt(const ValueList& parameters);
    /// The world whose address the app data names, or null.
    World* worldOf(std::string_view gameWorld);
    /// The world in which the order is booked, or null.
    World* bookingWorld(const std::string& orderId);

    Worlds& mWorlds;
    PlatformStore& mStore;
    std::string mLobbyHost;
    std::string mStoreKey;
    Credentials mCredentials;
};

} // namespace localworld
