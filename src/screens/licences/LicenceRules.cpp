/*
 * Pure functions of their arguments that set the bid stepper's range, choose the bid hint, and
 * decide whether a bid or an outright purchase may go ahead.
 */
#include "screens/licences/LicenceRules.h"

#include <algorithm>

namespace LicenceRules {

int initialUpperBound(int money) {
    // Integer division drops the remainder, so 12300 gives 10000; less than one step, or a
    // negative amount, gives 0.
    return std::max(0, money / SHARE_STEP * SHARE_STEP);
}

StepperRange stepperFor(int minimumPrice, int ownBid, int money) {
    if (ownBid > 0) {
        // A raise is never below nothing, even when the standing bid is above the minimum price.
        const int min = std::max(0, minimumPrice - ownBid);
        // A minimum price of 20000 with a standing bid of 15000 leaves a least raise of 5000.
        return {min, money, min};
    }
    return {minimumPrice, money, minimumPrice};
}

BidError bidHint(bool running, int ownBid, int freeSlots, int money, int minimumPrice) {
    if (!running || ownBid > 0)
        return NO_ERROR;
    if (freeSlots <= 0)
        return MAX_REACHED_ERROR;
    return money < minimumPrice ? MONEY_ERROR : NO_ERROR;
}

bool maySendBid(int freeSlots, int money, int charged) {
    return freeSlots > 0 && charged > 0 && money >= charged;
}

std::string refusalOf(const OutrightPurchase& purchase) {
    // The first reason that holds wins, so a blocking bid is named before full slots or a lack of
    // money.
    if (purchase.userAlreadyBid) {
        return purchase.runningAuctionIsForThisGood ? "IDS_MESSAGE_TEXT_FAKE_LICENCE_NOT_POSSIBLE"
                                                    : "IDS_MESSAGE_TEXT_FAKE_LICENCE_NOT_POSSIBLE_SLOT_LIMIT";
    }
    if (purchase.licenceAlreadyBought)
        return "IDS_MESSAGE_TEXT_FAKE_EXISTS";
    if (purchase.freeSlots <= 0)
        return "IDS_MESSAGE_TEXT_MAX_LICENCES";
    if (purchase.price > purchase.money)
        return "IDS_ERROR_CODE_28";
    return {};
}

} // namespace LicenceRules
