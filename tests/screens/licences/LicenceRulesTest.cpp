/*
 * Checks the rules for bidding on and buying licences as plain functions, with no game running.
 * They cover the range a bid stepper offers, the hint shown beside it, whether a bid may be sent,
 * and why an outright purchase is refused.
 */
#include "screens/licences/LicenceRules.h"

#include <gtest/gtest.h>

namespace {

using namespace LicenceRules;

TEST(LicenceRules, TheStepperOffersAWholeBidOrARaise) {
    // The money is rounded down to a round amount, and a debt gives 0 instead of a negative bound.
    EXPECT_EQ(initialUpperBound(123456), 120000);
    EXPECT_EQ(initialUpperBound(-5), 0);
    struct Case {
        int ownBid;
        StepperRange range;
    };
    // The stepper starts at what is still missing to the minimum of 148000. A standing bid of
    // 100000 leaves 48000, and one of 160000 leaves 0. With no bid the lower bound may exceed the
    // money, which stays the upper bound.
    for (const Case& test :
         {Case{0, {148000, 123456, 148000}}, {160000, {0, 123456, 0}}, {100000, {48000, 123456, 48000}}}) {
        const StepperRange range = stepperFor(148000, test.ownBid, 123456);
        EXPECT_EQ(std::tuple(range.min, range.max, range.value),
                  std::tuple(test.range.min, test.range.max, test.range.value))
            << "standing bid " << test.ownBid;
    }
}

TEST(LicenceRules, TheHintTellsOfFullSlotsEvenBelowNothingAndOfTooLittleMoney) {
    struct Case {
        bool running;
        int ownBid;
        int freeSlots;
        int money;
        BidError error;
    };
    // A standing bid of 5000 needs neither a free slot nor the minimum price, so it gets no hint.
    // Money equal to the price is enough.
    for (const Case& test : {Case{true, 0, 0, 500000, MAX_REACHED_ERROR},
                             {true, 0, -1, 500000, MAX_REACHED_ERROR},
                             {true, 0, 2, 100000, MONEY_ERROR},
                             {true, 0, 2, 148000, NO_ERROR},
                             {true, 5000, 0, 0, NO_ERROR},
                             {false, 0, 0, 0, NO_ERROR}}) {
        EXPECT_EQ(bidHint(test.running, test.ownBid, test.freeSlots, test.money, 148000), test.error)
            << test.running << " " << test.ownBid << " " << test.freeSlots << " " << test.money;
    }
}

TEST(LicenceRules, ABidIsSentWhenTheMoneyCoversWhatItCharges) {
    EXPECT_TRUE(maySendBid(1, 10000, 5000)) << "a raise of 5000 with less than the minimum price";
    EXPECT_FALSE(maySendBid(1, 4000, 5000));
    EXPECT_FALSE(maySendBid(0, 1'000'000, 5000));
    EXPECT_FALSE(maySendBid(-1, 1'000'000, 5000));
}

TEST(LicenceRules, AnOutrightPurchaseIsRefusedForTheFirstReasonThatHolds) {
    // An empty text means the purchase is allowed, also when the money equals the price exactly.
    const OutrightPurchase possible{.freeSlots = 1, .price = 170000, .money = 170000};
    EXPECT_EQ(refusalOf(possible), "");
    EXPECT_EQ(refusalOf({.freeSlots = 1, .price = 170000, .money = 100000}), "IDS_ERROR_CODE_28")
        << "the outright price is charged, not the minimum of 85000";
    // Both the slots and the money fall short here, and the slots are named first.
    EXPECT_EQ(refusalOf({.freeSlots = 0, .price = 1, .money = 0}), "IDS_MESSAGE_TEXT_MAX_LICENCES");
    EXPECT_EQ(refusalOf({.freeSlots = -2, .price = 1, .money = 5}), "IDS_MESSAGE_TEXT_MAX_LICENCES");
    EXPECT_EQ(refusalOf({.licenceAlreadyBought = true, .freeSlots = 0}), "IDS_MESSAGE_TEXT_FAKE_EXISTS");
    EXPECT_EQ(refusalOf({.userAlreadyBid = true, .runningAuctionIsForThisGood = true}),
              "IDS_MESSAGE_TEXT_FAKE_LICENCE_NOT_POSSIBLE");
    // The player's own bid is looked at before the bought licence, which alone would give the text
    // expected for an existing one.
    EXPECT_EQ(refusalOf({.userAlreadyBid = true, .licenceAlreadyBought = true}),
              "IDS_MESSAGE_TEXT_FAKE_LICENCE_NOT_POSSIBLE_SLOT_LIMIT");
}

} // namespace
