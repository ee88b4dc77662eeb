/*
 * Follows bought gold from the store through the receipt service into the world and back out by a
 * refund, and tests the packages sold for gold. The store answers a purchase with signed text; no
 * gold moves until that text reaches the receipt service, which checks it and credits the player.
 * A refund runs the other way, from the store through the listener set in SetUp to the receipt
 * service. Store and saved game share one database, so a second store on it shows what was really
 * kept.
 */
#include "support/localworld/WorldTest.h"

#include "base/Base64Encoder.h"
#include "base/Json.h"
#include "base/Text.h"
#include "enums/vestrel/ResourceTypes.h"
#include "localworld/shop/GoldBuyers.h"
#include "localworld/shop/PlatformStore.h"
#include "localworld/shop/ReceiptService.h"
#include "localworld/storage/Database.h"
#include "localworld/world/Ledger.h"
#include "localworld/world/Research.h"

namespace localworld {
namespace {

// Host and port must agree with the gameWorld in appData, or the receipt is turned down as meant
// for another lobby.
constexpr const char* LOBBY = "http://127.0.0.1:4000";
constexpr const char* DEVICE = "device-1";

/// A newcomer on the classic world, the store and the receipt service of one lobby.
class ShopTest : public WorldTest {
protected:
    void SetUp() override {
        start(StartState::NEWCOMER);
        // Links the two services. Without the listener a refund would be noted in the store while
        // the gold stayed in the world.
        store.setRefundListener([this](const std::string& orderId) { receipts.refund(orderId); });
    }

    // Stops at the store: the answer holds either a purchase or an error, and the player's gold is
    // unchanged until book is called.
    Value buy(const std::string& productId, const std::string& account = DEVICE) {
        return store.call("purchase", Value::record({{"account", account}, {"productId", productId}}));
    }

    // The defaults fit gold.00550 on this lobby. A test that books another product has to pass its
    // price, as with 9.99 for gold.01200.
    Value appData(double price = 4.99, const std::string& world = "127.0.0.1:4000/classic") const {
        return Value::record({{"gameId", 22},
                              {"gameWorld", world},
                              {"avatarId", playerId},
                              {"userId", playerId},
                              {"price", price},
                              {"currency", "EUR"}});
    }

    // originalJson is passed on exactly as the store wrote it, because the signature covers that
    // text. The data beside it is not signed, so the service has to check price and world by
    // itself.
    Value book(const Value& purchase, const Value& data) {
        return receipts.call("setReceipt", {purchase["originalJson"], toJson(data), purchase["signature"]});
    }

    // Stands before receipts, which is built with it; members are constructed in the order of
    // their declaration.
    PlatformStore store{database};
    ReceiptService receipts{worlds, LOBBY, store, "shop", "secret"};
};

TEST_F(ShopTest, APurchaseIsBookedOnceWithTheFirstPurchaseReward) {
    const int gold = amount(ResourceTypes::PAYMENT);
    const Value purchase = buy("gold.00550")["purchase"];
    ASSERT_TRUE(purchase.isRecord());
    EXPECT_TRUE(
        signatureMatches(purchase["originalJson"].toString(), purchase["signature"].toString(), store.publicKey()));
    // The purchase exists in the store but is not booked yet, so the first purchase reward is not
    // shown as earned.
    EXPECT_EQ(call("Payment.getStarterPack")["freeStarterPacket"], 0);

    const Value answer = book(purchase, appData());
    EXPECT_EQ(answer["status"], BOOKED);
    EXPECT_EQ(answer["returnReceipt"]["orderId"], purchase["orderId"]);
    EXPECT_EQ(amount(ResourceTypes::PAYMENT), gold + 550);
    EXPECT_TRUE(world.get<Research>(playerId).skins.contains(FIRST_PURCHASE_SKIN));

    // A receipt may be sent again, for instance after a lost answer. It gets the same status, so
    // the sender can finish, but the gold stays at 550 more than before.
    EXPECT_EQ(book(purchase, appData())["status"], BOOKED) << "a repeat is booked already";
    EXPECT_EQ(amount(ResourceTypes::PAYMENT), gold + 550) << "and credits nothing";

    EXPECT_EQ(call("Payment.getStarterPack")["freeStarterPacket"], 1);
    // The announcement comes along with an answer and must be read before the next call, after
    // which it is gone.
    EXPECT_EQ(infos["FirstPayment"], true);
    call("Payment.getStarterPack");
    EXPECT_TRUE(infos["FirstPayment"].isAbsent()) << "announced once";
}

TEST_F(ShopTest, AReceiptIsCheckedBeforeAnythingIsBooked) {
    const int gold = amount(ResourceTypes::PAYMENT);
    const Value purchase = buy("gold.00550")["purchase"];
    const std::string text = purchase["originalJson"].toString();
    // Swaps the product for a larger one and keeps the old signature, which no longer fits the
    // text.
    const std::string forged = replaceFirst(text, "gold.00550", "gold.14000");
    // Each case departs from the valid receipt in one parameter, so the status can be put down to
    // that change.
    const struct {
        const char* what;
        ValueList parameters;
        int status;
    } cases[] = {
        {"unreadable", {"no receipt", toJson(appData()), purchase["signature"]}, BAD_RECEIPT},
        {"forged", {forged, toJson(appData()), purchase["signature"]}, BAD_SIGNATURE},
        {"cheaper", {text, toJson(appData(0.99)), purchase["signature"]}, WRONG_PRICE},
        {"other lobby", {text, toJson(appData(4.99, "127.0.0.1:4001/classic")), purchase["signature"]}, BAD_APP_DATA},
        {"no world", {text, "{}", purchase["signature"]}, BAD_APP_DATA},
    };
    for (const auto& [what, parameters, status] : cases) {
        const Value answer = receipts.call("setReceipt", parameters);
        EXPECT_EQ(answer["status"], status) << what;
        EXPECT_FALSE(answer["exception"].toString().empty()) << what;
    }
    // Checked after all five attempts: none of them may have credited gold.
    EXPECT_EQ(amount(ResourceTypes::PAYMENT), gold);
    // A failed attempt must not use the order up.
    EXPECT_EQ(book(purchase, appData())["status"], BOOKED) << "the genuine receipt is still good";
}

TEST_F(ShopTest, AnOwnedPurchaseIsRefusedUntilConsumed) {
    const Value purchase = buy("gold.00100")["purchase"];
    // The same account still owns this product. Another account or another product is not held up
    // by that, as the next two lines show.
    EXPECT_EQ(buy("gold.00100")["error"], "7");
    EXPECT_TRUE(buy("gold.00100", "another device")["purchase"].isRecord());
    EXPECT_TRUE(buy("gold.00550")["purchase"].isRecord());
    EXPECT_EQ(buy("no.such.product")["error"], "4");

    const Value owned = store.call("owned", Value::record({{"account", DEVICE}}))["purchases"];
    // The two products of this device; the purchase of the other device is not listed.
    ASSERT_EQ(owned.size(), 2);
    EXPECT_EQ(owned[0]["originalJson"], purchase["originalJson"]) << "delivered again as it was";

    const Value consume = Value::record({{"account", DEVICE}, {"token", purchase["purchaseToken"]}});
    EXPECT_EQ(store.call("consume", consume)["productId"], "gold.00100");
    // The token was used up by the first call. Consuming is also what allows the product to be
    // bought again below.
    EXPECT_EQ(store.call("consume", consume)["error"], "8");
    EXPECT_TRUE(buy("gold.00100")["purchase"].isRecord());
}

TEST_F(ShopTest, ARefundTakesBackWhatIsLeftOfTheGold) {
    const Value purchase = buy("gold.01200")["purchase"];
    book(purchase, appData(9.99));
    const int bought = amount(ResourceTypes::PAYMENT);
    // Spends all but 200 of the gold. The refund is for 1200, so it can take just those 200 and
    // must stop at zero.
    arrange([&] { pay(world, playerId, ResourceTypes::PAYMENT, bought - 200); });

    ASSERT_TRUE(store.refundNewest());
    EXPECT_EQ(amount(ResourceTypes::PAYMENT), 0) << "only what is left, never below nothing";
    // The order stays marked as refunded, or sending the receipt again would bring the gold back.
    EXPECT_EQ(book(purchase, appData(9.99))["status"], REFUNDED_ORDER);
    // An empty listener is enough here, since nothing is left to refund and the call answers
    // false.
    store.setRefundListener({});
    EXPECT_FALSE(store.refundNewest()) << "nothing else to refund";
}

TEST_F(ShopTest, APurchaseRefundedBeforeItsReceiptCameIsNeverBooked) {
    const int gold = amount(ResourceTypes::PAYMENT);
    const Value purchase = buy("gold.00550")["purchase"];
    // The refund meets an order that the service has not booked. There is no gold to take back,
    // but the order must be barred from a later booking.
    ASSERT_TRUE(store.refundNewest());
    const Value answer = book(purchase, appData());
    EXPECT_EQ(answer["status"], REFUNDED_ORDER);
    EXPECT_FALSE(answer["exception"].toString().empty());
    EXPECT_EQ(amount(ResourceTypes::PAYMENT), gold);
    EXPECT_FALSE(hasBoughtGold(world, playerId));
}

TEST_F(ShopTest, ARefundStandsOnlyWithTheGoldThatItTakesBack) {
    const Value purchase = buy("gold.00550")["purchase"];
    book(purchase, appData());
    const int gold = amount(ResourceTypes::PAYMENT);
    // Stands in for a world that fails while the gold is being taken back. The error has to reach
    // the caller, and the refund must not remain on record.
    store.setRefundListener([](const std::string&) { throw std::runtime_error("the world cannot be reached"); });
    EXPECT_THROW(store.refundNewest(), std::runtime_error);
    const std::string orderId = purchase["orderId"].toString();
    EXPECT_FALSE(store.isRefunded(orderId));
    // A second store on the same database reads what was saved, so this shows that the mark is
    // missing there too and not just in memory.
    EXPECT_FALSE(PlatformStore(database, store.signingKey()).isRefunded(orderId)) << "nor in the saved game";
    EXPECT_EQ(amount(ResourceTypes::PAYMENT), gold);
}

TEST_F(ShopTest, BoughtGoldStaysInItsWorldForAWeek) {
    book(buy("gold.00550")["purchase"], appData());
    EXPECT_EQ(call("Transfer.getOverview")["lastPayment"], 0);
    EXPECT_EQ(refusal("Transfer.upload"), Refusal::NOT_POSSIBLE);
    // Tests the limit to the second: one second short of seven days is refused, and after the next
    // skip the upload passes, so the full week itself is enough.
    skip(7 * DAY - SECOND);
    EXPECT_EQ(refusal("Transfer.upload"), Refusal::NOT_POSSIBLE);
    skip(SECOND);
    call("Transfer.upload");
    // What is left equals the PLAY_PAYMENT part, so the bought gold has gone with the upload.
    EXPECT_EQ(amount(ResourceTypes::PAYMENT), amount(ResourceTypes::PLAY_PAYMENT));
}

TEST_F(ShopTest, TheServiceAdmitsOnlyItsCredentials) {
    // HTTP Basic authentication sends name and password joined by a colon in Base64. These are the
    // two given to receipts in the fixture; the next line differs in the case of one letter.
    EXPECT_TRUE(receipts.admits("Basic " + base64Encode("shop:secret")));
    EXPECT_FALSE(receipts.admits("Basic " + base64Encode("shop:secreT")));
    EXPECT_FALSE(receipts.admits(""));
    const Value packages = receipts.call("getProducts", {22, 2});
    ASSERT_EQ(packages.size(), 6);
    EXPECT_EQ(packages[1]["packageId"], "gold.00550");
    EXPECT_EQ(packages[1]["credit"], 550);
}

TEST_F(ShopTest, TheStarterPackageIsSoldOnceToYoungRailways) {
    const int gold = amount(ResourceTypes::PAYMENT);
    EXPECT_EQ(call("Payment.getStarterPack")["hasBought"], 0);
    // Paid with gold inside the game, so neither store nor receipt is involved.
    EXPECT_EQ(call("Payment.buyStartPack"), true);
    EXPECT_EQ(amount(ResourceTypes::PAYMENT), gold - 125);
    EXPECT_EQ(call("Payment.getStarterPack")["hasBought"], 1);
    EXPECT_EQ(refusal("Payment.buyStartPack"), Refusal::NOT_POSSIBLE);
}

TEST_F(ShopTest, TheErasOfferIsOnSaleInItsFirstDayOnly) {
    // Makes sure that the price can be paid, so that a refusal below cannot come from a lack of
    // gold.
    arrange([&] { grant(world, playerId, ResourceTypes::PAYMENT, 1000); });
    const int era = world.era();
    EXPECT_EQ(call("Payment.isAllowedEraPackage", {era + 1}), false) << "another era";
    EXPECT_EQ(call("Payment.isAllowedEraPackage", {era}), true);
    EXPECT_EQ(call("Payment.buyEraPackage"), true);
    // The answer is false for another era and for an offer already bought, so it alone does not
    // tell which applies.
    EXPECT_EQ(call("Payment.isAllowedEraPackage", {era}), false) << "bought";
    EXPECT_EQ(refusal("Payment.buyEraPackage"), Refusal::NOT_POSSIBLE);
}

TEST_F(ShopTest, TheSigningKeyIsTheKeepersAndNeverASavedRecord) {
    constexpr const char* KEY_RECORDS = "store.StoreKey";
    buy("gold.00550");
    // Opened on the same records with the key handed back. The public key follows from it, so
    // receipts signed earlier still verify.
    PlatformStore again(database, store.signingKey());
    EXPECT_EQ(again.publicKey(), store.publicKey()) << "the key that the keeper gives back signs as before";
    // The purchase comes from the saved records this time and is booked by the service built with
    // the first store.
    EXPECT_EQ(book(again.call("owned", Value::record({{"account", DEVICE}}))["purchases"][0], appData())["status"],
              BOOKED);
    // The key must be kept by whoever holds signingKey(), since the records do not contain it.
    EXPECT_FALSE(database.read(KEY_RECORDS, ""));

    // An older saved game: its key is the store's still, and leaves the records.
    Database older{{}};
    // Writes the record by hand, with both keys in it, as the starting point for the move.
    older.write(KEY_RECORDS, "",
                toJson(Value::record({{"secretKey", store.signingKey()}, {"publicKey", store.publicKey()}})));
    // No key is passed, so it is taken from the record, which is deleted in the same step. From
    // then on the caller has to keep it.
    const PlatformStore upgraded(older);
    EXPECT_EQ(upgraded.signingKey(), store.signingKey());
    EXPECT_EQ(upgraded.publicKey(), store.publicKey());
    EXPECT_FALSE(older.read(KEY_RECORDS, ""));

    EXPECT_NE(PlatformStore(older).publicKey(), store.publicKey()) << "with no key given or kept, a new one";
    // A key that cannot be read is an error and is not replaced by a new one, under which older
    // receipts would no longer verify.
    EXPECT_THROW(PlatformStore(older, "not a key"), std::invalid_argument);
}

} // namespace
} // namespace localworld
