#pragma once

#include <string>

/// The rules of the licence screen's controls, on plain values.
namespace LicenceRules {

/// Why the bid hint shows.
enum BidError { NO_ERROR, MONEY_ERROR, MAX_REACHED_ERROR };

/// The step of the bid stepper, and what its first upper bound is rounded down to.
inline constexpr int SHARE_STEP = 5000;

struct StepperRange {
    int min = 0;
    int max = 0;
    int value = 0;
};

/// The player's money rounded down to a whole step, for the stepper before there is an auction.
int initialUpperBound(int money);
/// With a standing bid the stepper offers a raise; without one, a whole bid from the minimum price.
StepperRange stepperFor(int minimumPrice, int ownBid, int money);
/// `freeSlots` can be below 0 when the slots were reduced.
BidError bidHint(bool running, int ownBid, int freeSlots, int money, int minimumPrice);
/// Whether a bid of `charged`, the stepper's value, may be sent.
bool maySendBid(int freeSlots, int money, int charged);

struct OutrightPurchase {
    /// The player has bid on the running auction, and it holds the last free slot or is for this good.
    bool userAlreadyBid = false;
    bool runningAuctionIsForThisGood = false;
    bool licenceAlreadyBought = false;
    int freeSlots = 0;
    /// What the purchase charges.
    int price = 0;
    int money = 0;
};

/// The text that refuses an outright purchase, or empty when the purchase may be offered.
std::string refusalOf(const OutrightPurchase& purchase);

} // namespace LicenceRules
