/*
 * Buys packages in the shop while scripted server answers decide whether an offer is free and
 * whether a purchase succeeds. The checks look at the calls the game sends afterwards: a purchase
 * report, or a refresh of the accounts. An answer has to be set before the tap that triggers its
 * request.
 */
#include "support/game/RunningGameTest.h"

namespace {

/// A newcomer in the shop's offers, with the game server's answers steered.
class ShopOffersTest : public RunningGameTest {
protected:
    ShopOffersTest() : RunningGameTest(drive::Start::NEWCOMER) {}

    // The `free` flag decides the way to buy: a free package is taken with mBtBuyCoupon at once, a
    // paid one with mBtBuy and a confirmation in MTXDialog.
    void openStarterPackage(bool free) {
        play(std::string("answer Payment.getStarterPack {\"freeStarterPacket\": ") + (free ? "1" : "0") +
             ", \"hasBought\": 0}\n"
             "tap mBtGold\nuntil mBtOffers\ntap mBtOffers\nuntil mBtOffer02\ntap mBtOffer02\n"
             "expect-call Payment.getStarterPack\n");
    }
};

TEST_F(ShopOffersTest, OnlyAStarterPackageBoughtWithGoldIsReportedAsAPurchase) {
    openStarterPackage(true);
    play("answer Payment.buyStartPack true\n"
         "tap mBtBuyCoupon\nexpect-call Payment.buyStartPack\nexpect-call Payment.getStarterPack");
    EXPECT_TRUE(callsOf("analytics.purchase").empty()) << "nothing was spent";

    // The shop is closed first so that openStarterPackage can go through it again and fetch the
    // package with the new answer.
    play("tap MTX.mBtClose\nuntil MTX hidden");
    openStarterPackage(false);
    play("answer Payment.buyStartPack true\n"
         "tap TabMTXStarterPackage.mBtBuy\nuntil MTXDialog\ntap MTXDialog.mBtMTX\nexpect-call Payment.buyStartPack");
    const ValueList purchases = callsOf("analytics.purchase");
    ASSERT_EQ(purchases.size(), 1u);
    EXPECT_EQ(purchases[0]["item"], "GOLD_ACCOUNT_STARTER_PACK");
    EXPECT_EQ(purchases[0]["cost"].toInt(), 125);
}

TEST_F(ShopOffersTest, ARefusedEraPackageIsNotTakenForBought) {
    // Gold enough for the offer, bought in the store.
    play("tap mBtGold\nuntil mPackage2\ntap mPackage2\nuntil PaymentSheet\ntap PaymentSheet.mBtBuy\nuntil Popup\n"
         "tap Popup.mBtConfirm\nuntil FirstGoldReward\ntap FirstGoldReward.mBtOk\nuntil FirstGoldReward hidden");
    play("tap mBtGold\nuntil mBtOffers\ntap mBtOffers\nuntil mBtOffer03\ntap mBtOffer03\n"
         "expect-call Payment.isAllowedEraPackage\nexpect TabMTXEraPackage.mBtMTX enabled\n"
         "tap TabMTXEraPackage.mBtMTX\nuntil MTXDialog\nanswer Payment.buyEraPackage false\n");
    // Counted after the gold purchase and the opening of the offer, so that calls made by those
    // steps do not blur the comparison.
    const int accountCalls = callCount("PaymentAccount.getAccounts");
    play("tap MTXDialog.mBtMTX\nexpect-call Payment.buyEraPackage\nexpect TabMTXEraPackage.mBtMTX enabled");
    EXPECT_EQ(callCount("PaymentAccount.getAccounts"), accountCalls) << "nothing bought, nothing to refresh";
}

} // namespace
