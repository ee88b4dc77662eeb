/*
 * Checks the shop's decisions as plain functions, without opening a screen: how a receipt answer
 * is classified, which data goes with a purchase, how packages are ordered and titled, and when
 * offers appear. Most tests pass values in and compare the result directly. The last one uses the
 * local store to make a signed purchase and then alters copies of it.
 */
#include "base/Base64Encoder.h"
#include "base/Text.h"
#include "localworld/shop/PlatformStore.h"
#include "localworld/storage/Database.h"
#include "mobile/ReceiptBooking.h"
#include "platform/services/BillingService.h"
#include "screens/mtx/ContainerMTXDiscount.h"
#include "screens/mtx/ContainerMTXProduct.h"
#include "screens/mtx/MTX.h"
#include "screens/mtx/MTXTabBuy.h"
#include "screens/mtx/TabMTXEraPackage.h"
#include "screens/mtx/TabMTXStarterPackage.h"

#include <gtest/gtest.h>

namespace {

using Kind = BookingOutcome::Kind;

// What the player's purchase then becomes is tested with the store, in the booking's own tests.
TEST(ShopRulesTest, TheReceiptServicesAnswerIsReadAsBookedRefusedFailedOrNothing) {
    // The status may come as a number or as text, and both forms of 0 mean booked. An answer
    // without a status, or with an unlisted one such as 7, counts as NOTHING and not as a failure.
    const std::pair<Value, Kind> cases[] = {
        {Value::record({{"bookProductStatus", true}}), Kind::NOTHING},
        {Value::record({{"status", 0}}), Kind::BOOKED},
        {Value::record({{"status", "0"}}), Kind::BOOKED},
        {Value::record({{"status", 21003}}), Kind::REFUSED},
        {Value::record({{"status", 21008}}), Kind::REFUSED},
        {Value::record({{"status", 500}}), Kind::FAILED},
        {Value::record({{"status", 21000}}), Kind::FAILED},
        {Value::record({{"status", 7}}), Kind::NOTHING},
    };
    for (const auto& [answer, kind] : cases)
        EXPECT_EQ(ReceiptBooking::classify(answer), kind) << answer["status"].toString();
}

TEST(ShopRulesTest, TheAppDataNamesTheWorldWithoutItsSchemeAndTheAvatarTwice) {
    EXPECT_EQ(ReceiptBooking::gameWorldOf("http://127.0.0.1:4000/classic"), "127.0.0.1:4000/classic");
    EXPECT_EQ(ReceiptBooking::gameWorldOf("https://w1.example.org/"), "w1.example.org/");
    // The address is split at each double slash and the second piece is taken, so a later double
    // slash cuts off what follows it. A single slash at the end is kept.
    EXPECT_EQ(ReceiptBooking::gameWorldOf("https://w1.example.org//game"), "w1.example.org");
    const Value data = ReceiptBooking::appData("http://w1/classic", "avatar-7", 4.99, "EUR", "device-1");
    // Both members carry the avatar's id, so neither may be filled from another source.
    EXPECT_EQ(data["avatarId"], "avatar-7");
    EXPECT_EQ(data["userId"], "avatar-7");
    EXPECT_EQ(data["gameId"], 22);
    EXPECT_EQ(data["shopId"], 2);
    EXPECT_EQ(data["price"].toDouble(), 4.99);
}

TEST(ShopRulesTest, PackagesKeepTheTextOrderAndNeedAStoreProduct) {
    const Value packages =
        Value::list({Value::record({{"packageId", "gold.9"}}), Value::record({{"packageId", "gold.10"}}),
                     Value::record({{"packageId", "gold.unsold"}})});
    // Ids are compared as text: gold.10 comes before gold.9 because 1 sorts before 9. Ordering by
    // number would turn the list round.
    const ValueList sorted = MTXTabBuy::sortedPackages(packages);
    EXPECT_EQ(sorted[0]["packageId"], "gold.10");
    EXPECT_EQ(sorted[1]["packageId"], "gold.9");
    const std::vector<Value> products = {Value::record({{"productId", "gold.9"}}),
                                         Value::record({{"productId", "gold.unlisted"}}),
                                         Value::record({{"productId", "gold.10"}})};
    // The join follows the sorted packages, not the order of the store's products. A package
    // without a product is dropped, and so is a product without a package, which leaves two rows.
    const auto rows = MTXTabBuy::joinPackages(sorted, products);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].second["productId"], "gold.10");
    EXPECT_EQ(rows[1].second["productId"], "gold.9");
    // The title is cut at the bracket, and the space before it remains. The next check therefore
    // has to accept a trailing space.
    EXPECT_EQ(ContainerMTXProduct::shownTitle("550 gold (Zarventhal)"), "550 gold ");
    // A title repeats the amount when it holds nothing but that number and the word gold, whatever
    // the case of the letters. The comma in 1,200 is ignored.
    const std::pair<const char*, int> repeating[] = {{"550 gold ", 550}, {"1,200 Gold", 1200}};
    for (const auto& [title, credit] : repeating)
        EXPECT_TRUE(ContainerMTXProduct::titleRepeatsAmount(title, credit)) << title;
    // These titles say something of their own: no number, further words, a different number or
    // nothing at all.
    const std::pair<const char*, int> naming[] = {
        {"Chest of gold", 6500}, {"550 gold and a livery", 550}, {"500 gold", 550}, {"", 550}};
    for (const auto& [title, credit] : naming)
        EXPECT_FALSE(ContainerMTXProduct::titleRepeatsAmount(title, credit)) << title;
    EXPECT_EQ(ContainerMTXProduct::iconOf(3), "Icons/IcoGoldPackage-3");
    // The number in the picture's name is not always the argument, as 17 leads to picture 28.
    EXPECT_EQ(ContainerMTXProduct::iconOf(17), "Icons/IcoGoldPackage-28");
}

TEST(ShopRulesTest, OffersFollowTheirConditions) {
    // The mark counts only at the start of the world's name, so a PTR at the end does not make a
    // test world.
    EXPECT_TRUE(MTX::isTestWorld("PTR-1"));
    EXPECT_TRUE(MTX::isTestWorld("QA"));
    EXPECT_FALSE(MTX::isTestWorld("Classic PTR"));
    // In floating point 0.29 * 100 comes out just below 29, so cutting gives 28. Rounding would
    // show 29.
    EXPECT_EQ(ContainerMTXDiscount::percentOf(0.29), 28) << "cut, not rounded";
    EXPECT_EQ(ContainerMTXDiscount::percentOf(0.5), 50);
    // The first argument picks the kind of discount. For 14 the second argument decides, and for
    // 16 the lack of an association leaves nowhere to go.
    EXPECT_FALSE(ContainerMTXDiscount::leadsSomewhere(14, true, false)) << "a scientist is had already";
    EXPECT_TRUE(ContainerMTXDiscount::leadsSomewhere(14, false, false));
    EXPECT_FALSE(ContainerMTXDiscount::leadsSomewhere(12, false, false));
    EXPECT_TRUE(ContainerMTXDiscount::leadsSomewhere(4, false, false)) << "to the upcoming licences";
    EXPECT_TRUE(ContainerMTXDiscount::leadsSomewhere(15, false, false)) << "to the upcoming competitions";
    EXPECT_FALSE(ContainerMTXDiscount::leadsSomewhere(16, false, false)) << "no association";
    EXPECT_TRUE(ContainerMTXDiscount::hasVaryingPrice(17));
    // The bound is inclusive: 300 of 300 is still offered and 301 is not. A true first argument
    // rules the offer out even at 0.
    EXPECT_TRUE(TabMTXStarterPackage::isOffered(false, 300, 300));
    EXPECT_FALSE(TabMTXStarterPackage::isOffered(false, 301, 300));
    EXPECT_FALSE(TabMTXStarterPackage::isOffered(true, 0, 300));
    // Each of the next three lines changes one argument of this buyable case, so each condition is
    // shown to block the purchase by itself.
    EXPECT_TRUE(TabMTXEraPackage::isBuyable(true, false, true, false));
    EXPECT_FALSE(TabMTXEraPackage::isBuyable(true, true, true, false)) << "after the game";
    EXPECT_FALSE(TabMTXEraPackage::isBuyable(true, false, false, false)) << "the era was a day old";
    EXPECT_FALSE(TabMTXEraPackage::isBuyable(true, false, true, true)) << "bought";
}

TEST(ShopRulesTest, OnlyAPurchaseSignedByTheStoreIsDelivered) {
    localworld::Database database{{}};
    localworld::PlatformStore store{database};
    const Value purchase =
        store.call("purchase", Value::record({{"account", "device"}, {"productId", "gold.00100"}}))["purchase"];
    // The store hands out its key as Base64 text, while the check expects the decoded bytes.
    const std::string key = base64Decode(store.publicKey()).value_or("");
    EXPECT_TRUE(BillingService::isSignedBy(purchase, key));

    // Changes are made to clones, so the genuine purchase stays intact for the later checks. Here
    // the signed text names another product while the signature stays the same.
    Value forged = purchase.clone();
    forged.set("originalJson", replaceFirst(purchase["originalJson"].toString(), "gold.00100", "gold.14000"));
    EXPECT_FALSE(BillingService::isSignedBy(forged, key));
    // The signed text and its signature still match here, and only the product id beside them
    // differs.
    Value relabelled = purchase.clone();
    relabelled.set("productId", "gold.14000");
    EXPECT_FALSE(BillingService::isSignedBy(relabelled, key)) << "the members beside the text must agree with it";
    // A key of the right length but with other content must fail too, so the result depends on the
    // key itself and not just on its size.
    EXPECT_FALSE(BillingService::isSignedBy(purchase, std::string(key.size(), 'k')));
}

} // namespace
