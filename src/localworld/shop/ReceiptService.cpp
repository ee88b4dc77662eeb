#include "localworld/shop/ReceiptService.h"

#include "base/Json.h"
#include "enums/vestrel/ResourceTypes.h"
#include "localworld/shop/GoldBuyers.h"
#include "localworld/shop/GoldPackages.h"
#include "localworld/shop/PlatformStore.h"
#include "localworld/world/Ledger.h"
#include "localworld/world/Players.h"
#include "localworld/world/Worlds.h"

#include <cmath>
#include <fmt/core.h>

namespace localworld {
namespace {

constexpr int GAME_ID = 22;
constexpr int MICROS = 1'000'000;
/// Prices are compared in cents, as the app data carries them as a number of euros.
constexpr std::int64_t MICROS_PER_CENT = 10'000;

std::string withoutScheme(std::string_view url) {
    const size_t start = url.find("//");
    return std::string(start == std::string_view::npos ? url : url.substr(start + 2));
}

Value answer(int status, const std::string& orderId = {}, std::string_view exception = {}) {
    Value result = Value::record({{"status", status}, {"bookProductStatus", status == BOOKED}});
    result.set("returnReceipt", Value::record({{"orderId", orderId}}));
    if (!exception.empty())
        result.set("exception", exception);
    return result;
}

} // namespace

ReceiptService::ReceiptService(Worlds& worlds, std::string lobbyUrl, PlatformStore& store, std::string user,
                               std::string password)
    : mWorlds(worlds), mStore(store), mLobbyHost(withoutScheme(lobbyUrl)), mStoreKey(store.publicKey()),
      mCredentials(user, password) {}

Value ReceiptService::call(const std::string& method, const ValueList& parameters) {
    if (method == "getProducts")
        return getProducts(parameters);
    if (method == "setReceipt")
        return setReceipt(parameters);
    throw std::invalid_argument("the receipt service has no method \"" + method + "\"");
}

Value ReceiptService::getProducts(const ValueList& parameters) const {
    if (parameters.size() < 2 || Value(parameters[0]).toInt() != GAME_ID)
        throw std::invalid_argument("getProducts wants the game id and the shop id");
    Value packages = Value::list();
    for (const GoldPackage& package : GOLD_PACKAGES) {
        packages.push(Value::record({{"packageId", package.productId},
                                     {"id", package.number},
                                     {"credit", package.credit},
                                     {"text", fmt::format("{} gold", package.credit)},
                                     {"price", static_cast<double>(package.priceMicros) / MICROS},
                                     {"currency", STORE_CURRENCY}}));
    }
    return packages;
}

Value ReceiptService::setReceipt(const ValueList& parameters) {
    if (parameters.size() < 3)
        throw std::invalid_argument("setReceipt wants the receipt, the app data and the signature");
    const std::string text = Value(parameters[0]).toString();
    const std::optional<Value> receipt = parseJson(text);
    if (!receipt || !receipt->isRecord() || (*receipt)["orderId"].toString().empty())
        return answer(BAD_RECEIPT, {}, "The receipt cannot be read.");
    const std::string orderId = (*receipt)["orderId"].toString();
    if (!signatureMatches(text, Value(parameters[2]).toString(), mStoreKey))
        return answer(BAD_SIGNATURE, orderId, "The receipt is not signed by the store.");
    const GoldPackage* package = findGoldPackage((*receipt)["productId"].toString());
    if (!package)
        return answer(UNKNOWN_PRODUCT, orderId, "The store sold no gold package of this game.");
    const std::int64_t cents = package->priceMicros / MICROS_PER_CENT;
    const std::optional<Value> appData = parseJson(Value(parameters[1]).toString());
    if (!appData || !appData->isRecord())
        return answer(BAD_APP_DATA, orderId, "The purchase names no avatar of a game world.");
    const std::string avatarId = (*appData)["avatarId"].toString();
    World* world = worldOf((*appData)["gameWorld"].toString());
    if ((*appData)["gameId"].toInt() != GAME_ID || !world || avatarId.empty() || !world->find<Player>(avatarId))
        return answer(BAD_APP_DATA, orderId, "The purchase names no avatar of a game world.");
    const auto appCents = std::llround((*appData)["price"].toDouble() * 100);
    if ((*receipt)["priceMicros"].toDouble() != static_cast<double>(package->priceMicros) ||
        (*receipt)["currency"].toString() != STORE_CURRENCY || appCents != cents ||
        (*appData)["currency"].toString() != STORE_CURRENCY)
        return answer(WRONG_PRICE, orderId, "The price paid is not the price of the package.");

    // A refund may come before the receipt, while the game is away.
    if (mStore.isRefunded(orderId))
        return answer(REFUNDED_ORDER, orderId, "The store has refunded this purchase.");
    if (World* booked = bookingWorld(orderId)) {
        const BookedOrder& order = *booked->find<BookedOrder>(orderId);
        if (booked != world || order.avatarId != avatarId)
            return answer(BOOKED_ELSEWHERE, orderId, "This purchase is booked for another avatar.");
        return answer(BOOKED, orderId);
    }
    world->catchUp();
    world->transaction([&] {
        world->edit<BookedOrder>(orderId) = {avatarId, package->credit, false};
        grant(*world, avatarId, ResourceTypes::PAYMENT, package->credit);
        rewardFirstPurchase(*world, avatarId);
        world->raise(GoldBooked{avatarId, package->credit});
    });
    return answer(BOOKED, orderId);
}

World* ReceiptService::worldOf(std::string_view gameWorld) {
    const std::string prefix = mLobbyHost + "/";
    if (!gameWorld.starts_with(prefix))
        return nullptr;
    std::string_view id = gameWorld.substr(prefix.size());
    if (id.ends_with('/'))
        id.remove_suffix(1);
    return mWorlds.find(id);
}

World* ReceiptService::bookingWorld(const std::string& orderId) {
    for (World& world : mWorlds.all())
        if (world.find<BookedOrder>(orderId))
            return &world;
    return nullptr;
}

void ReceiptService::refund(const std::string& orderId) {
    World* world = bookingWorld(orderId);
    if (!world || world->find<BookedOrder>(orderId)->refunded)
        return;
    world->catchUp();
    world->transaction([&] {
        BookedOrder& order = world->edit<BookedOrder>(orderId);
        order.refunded = true;
        const int held = amountOf(*world, order.avatarId, ResourceTypes::PAYMENT);
        if (const int taken = std::min(held, order.credit); taken > 0)
            pay(*world, order.avatarId, ResourceTypes::PAYMENT, taken);
    });
}

} // namespace localworld
