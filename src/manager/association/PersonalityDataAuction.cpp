/*
 * Follows one auction with timers set from the seconds left on arrival, and keeps its standings
 * current from answers and members' bids.
 */
#include "manager/association/PersonalityDataAuction.h"

#include "base/GUIDUtil.h"

PersonalityDataAuctionCorporation::PersonalityDataAuctionCorporation(const Value& data)
    : mID(data["corporation_id"] ? data["corporation_id"].toString() : NIL_GUID), mAmount(data["amount"].toInt()) {}

PersonalityDataAuction::PersonalityDataAuction(const Value& auction)
    : PersonalityData(auction["personality_id"].toInt()), mID(auction["ID"].toString()),
      mEndTime(auction["endTime"].toInt()) {
    update(auction);
    // The limit is 10800 seconds. With 12000 left, `onReady` comes after 1200 and starts the
    // second timer; with 5000 left only `onFinished` is due; at 0 or less no timer starts.
    if (mEndTime >= AUCTION_DURATION)
        delayCall(timerDelayOf(mEndTime - AUCTION_DURATION), {this, &PersonalityDataAuction::onReady});
    else if (mEndTime > 0)
        delayCall(timerDelayOf(mEndTime), {this, &PersonalityDataAuction::onFinished});
}

void PersonalityDataAuction::onReady() {
    delayCall(timerDelayOf(getRemainingTime()), {this, &PersonalityDataAuction::onFinished});
    dispatchEvent(EVENT_AUCTION_READY, this);
}

void PersonalityDataAuction::update(const Value& auction) {
    mLeader = PersonalityDataAuctionCorporation(auction["leadingCorp"]);
    mOwnBids = PersonalityDataAuctionCorporation(auction["corp"]);
    // Amounts are merged by user, so a bidder the answer leaves out keeps the old one.
    for (const Value& bid : auction["players"].items())
        mBidder[bid[bid.has("user_id") ? "user_id" : "userID"].toString()] = bid["amount"].toInt();
}

void PersonalityDataAuction::addOwnBid(const std::string& userID, int amount) {
    mOwnBids.increaseAmount(amount);
    // While the own association leads, its bid is held twice and both copies must grow.
    if (mOwnBids.getID() == mLeader.getID())
        mLeader.increaseAmount(amount);
    // A user who is not listed is not added.
    if (const auto bidder = mBidder.find(userID); bidder != mBidder.end())
        bidder->second = toInt32(1.0 * bidder->second + amount);
}
