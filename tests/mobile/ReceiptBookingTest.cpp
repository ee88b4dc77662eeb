/*
 * Runs receipt bookings inside a running game, first as objects of their own and then through the
 * shop's screens. A booking sends a purchase to the receipt service and reports its outcome
 * through a callback. The tests count calls to the receipt service and to the store, since these
 * show whether a purchase was sent or consumed.
 */
#include "mobile/ReceiptBooking.h"
#include "support/game/RunningGameTest.h"

namespace {

using Kind = BookingOutcome::Kind;

class ReceiptBookingTest : public RunningGameTest {
protected:
    ReceiptBookingTest() : RunningGameTest(drive::Start::NEWCOMER) {}

    Ref<ReceiptBooking> startBooking(const Value& purchase) {
        const Value package = Value::record({{"packageId", "gold.00550"}, {"id", 1}, {"credit", 550}});
        // The callback holds a plain pointer to the fixture, so a booking must not outlive the
        // test. Its outcome may already arrive inside start.
        auto booking = make<ReceiptBooking>(
            package, purchase, Callback<const BookingOutcome&>::unowned([this](const BookingOutcome& outcome) {
                outcomes.push_back(outcome.kind);
            }));
        booking->start("avatar-1");
        return booking;
    }

    std::vector<Kind> outcomes;
};

TEST_F(ReceiptBookingTest, APurchaseIsBookedByOneBookingAtATime) {
    play("tap mBtGold\nuntil mPackage1");
    const int calls = callCount("receipt.setReceipt");
    const Value purchase = Value::record(
        {{"orderId", "ZV.0001-a"}, {"productId", "gold.00550"}, {"originalJson", "{}"}, {"signature", ""}});
    const Ref<ReceiptBooking> first = startBooking(purchase);
    // While the first booking holds this order, a second one ends at once with NOTHING and sends
    // no call. The order in question is told by the purchase, so a different order goes ahead.
    const Ref<ReceiptBooking> again = startBooking(purchase);
    EXPECT_TRUE(again->isDone()) << "handed the same purchase while it is being booked";
    EXPECT_EQ(outcomes, std::vector{Kind::NOTHING});
    const Ref<ReceiptBooking> other = startBooking(Value::record({{"orderId", "ZV.0002-b"}}));
    EXPECT_FALSE(other->isDone()) << "another purchase is booked beside it";

    driver.wait(3000);
    ASSERT_TRUE(first->isDone());
    // Two calls for three bookings: the first and the other one.
    EXPECT_EQ(callCount("receipt.setReceipt"), calls + 2);
    // Ending the first booking frees its order, so the same purchase can be booked again.
    RootObject::kill(first);
    const Ref<ReceiptBooking> later = startBooking(purchase);
    EXPECT_FALSE(later->isDone()) << "once the first has ended";
    for (const Ref<ReceiptBooking>& booking : {again, other, later})
        RootObject::kill(booking);
}

TEST_F(ReceiptBookingTest, ABookingIsConsumedOnlyWhenBookedOrItsReceiptIsRefused) {
    // Each case buys another package, as what stays unconsumed stays owned in the store.
    const std::pair<std::string, bool> cases[] = {
        {R"({"bookProductStatus":true})", false},
        {R"({"status":0,"returnReceipt":{"orderId":"ZV.0001-a"}})", true},
        {R"({"status":21003,"exception":"The receipt is not signed by the store."})", true},
        {R"({"status":500,"exception":"The service is busy."})", false},
        {R"({"status":21000,"exception":"The service cannot read the receipt now."})", false},
        {R"({"status":7})", false},
    };
    // Waiting for the sixth package makes sure that there is a row for each of the six cases.
    play("tap mBtGold\nuntil mPackage6");
    int package = 0;
    for (const auto& [answer, consumed] : cases) {
        const int consumes = callCount("store.consume");
        const std::string row = "mPackage" + std::to_string(++package);
        // The answer is prepared before the tap, as buying leads straight to the receipt call. The
        // waits give the booking time to reach the store.
        play("answer receipt.setReceipt " + answer + "\ntap " + row +
             "\nuntil PaymentSheet\ntap PaymentSheet.mBtBuy\nexpect-call receipt.setReceipt\nwait 2000\n"
             "try tap Popup.mBtConfirm\nwait 500");
        // Only a rise of the counter matters, so consumption in earlier cases does not disturb
        // this one. A refusal such as 21003 consumes the purchase, while 500 and 21000 leave it
        // for another try.
        EXPECT_EQ(callCount("store.consume") > consumes, consumed) << answer;
    }
}

} // namespace
