/*
 * Follows an auction from its opening to its result and ranks its bidders. The constructor sets up
 * the events as delayed calls, and takeOffers() merges a record's offers into the bidder list,
 * which pushed bids change too. End times and bid ages count from the arrival of their data, so
 * the clock restarts whenever they are replaced.
 */
#include "manager/licence/LicenceDataAuction.h"

#include "manager/core/Core.h"
#include "manager/core/CoreEvents.h"
#include "manager/properties/IPropertyManager.h"

#include <algorithm>

void LicenceDataAuctionBidder::updateData(int bid, int secondsSinceChange) {
    if (bid > 0)
        mAmount = bid;
    mLastBidChange = secondsSinceChange;
    mTimeSet = {};
}

int LicenceDataAuction::biddingDuration() {
    return core()->propertyManager()->getConstProperty("licence_auction_duration").toInt();
}

int LicenceDataAuction::resultDuration() {
    return core()->propertyManager()->getConstProperty("licence_auction_display_duration").toInt();
}

LicenceDataAuction::LicenceDataAuction(const Value& data, bool isGoldLicence)
    : LicenceData(data), mGoldLicence(isGoldLicence) {
    // An auction that already runs, or opens sooner than the result's duration, waits for its end
    // at once and gives no started event. With 100 seconds of bidding, 20 of result and 150 left,
    // opening is 50 seconds off, so onStart() is delayed.
    if (getDisplayTime() >= resultDuration())
        delayCall(timerDelayOf(getDisplayTime()), {this, &LicenceDataAuction::onStart});
    else
        awaitEnd();
    takeOffers();
}

void LicenceDataAuction::onStart() {
    awaitEnd();
    dispatchEvent(EVENT_LICENCE_STARTED, this);
}

int LicenceDataAuction::getBasePriceFake() const {
    return toInt32(getBasePrice() * core()->propertyManager()->getConstProperty("licence_fake_modifier").toDouble());
}

void LicenceDataAuction::updateAuction(const Value& data) {
    mData = data;
    mTimeSet = {};
    if (const std::string newcomer = takeOffers(); !newcomer.empty()) {
        core()->dispatchEvent(CoreEvents::EVENT_UPDATE_LICENCE,
                              Value::record({{"auctionID", getID()}, {"userID", newcomer}}));
    }
}

// Bidders missing from the offers stay listed, as nothing is removed here.
std::string LicenceDataAuction::takeOffers() {
    std::string newcomer;
    for (const auto& [userID, offer] : mData["Offers"].members()) {
        if (!getBidder(userID))
            newcomer = userID;
        listBidder(userID).updateData(offer["Bid"].toInt(), offer["LastBidChange"].toInt());
    }
    return newcomer;
}

void LicenceDataAuction::addBid(const std::string& userID) {
    // A push carries no amount, so 0 is passed below. Age -1 puts a new bidder's bidTime() at 1,
    // ahead of a known bidder's 0.
    const int age = getBidder(userID) ? 0 : -1;
    listBidder(userID).updateData(0, age);
}

const LicenceDataAuctionBidder* LicenceDataAuction::getBidder(std::string_view userID) const {
    const auto found = std::ranges::find(mBidder, userID, &LicenceDataAuctionBidder::getID);
    return found == mBidder.end() ? nullptr : &*found;
}

LicenceDataAuctionBidder& LicenceDataAuction::listBidder(const std::string& userID) {
    const auto found = std::ranges::find(mBidder, userID, &LicenceDataAuctionBidder::getID);
    return found == mBidder.end() ? mBidder.emplace_back(userID) : *found;
}

std::vector<std::string> LicenceDataAuction::getWinners() const {
    // The times are read once, as the clock runs on during the sort.
    std::vector<std::tuple<int, int, std::string>> bids;
    for (const LicenceDataAuctionBidder& bidder : mBidder)
        bids.emplace_back(bidder.amount(), bidder.bidTime(), bidder.getID());
    // Descending by amount, then time, then ID. With two licences, bids of 500 at -30, 500 at -10
    // and 400 at -5 give the second bidder, then the first.
    std::ranges::sort(bids, std::greater());

    std::vector<std::string> winners;
    for (const auto& [amount, time, userID] : bids) {
        if (std::ssize(winners) < getAmount())
            winners.push_back(userID);
    }
    return winners;
}
