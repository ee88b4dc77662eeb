#pragma once

#include "manager/association/PersonalityData.h"
#include "utils/timer/ArrivalTime.h"

#include <map>

/// What one association has bid in one auction.
class PersonalityDataAuctionCorporation {
public:
    /// Without data, the empty GUID has bid nothing.
    explicit PersonalityDataAuctionCorporation(const Value& data = {});

    const std::string& getID() const { return mID; }
    int getAmount() const { return mAmount; }
    void increaseAmount(int amount) { mAmount = toInt32(1.0 * mAmount + amount); }

private:
    std::string mID;
    int mAmount;
};

/// The auction of a worker: announced, open for bids, and then showing its result for an hour.
class PersonalityDataAuction final : public PersonalityData {
public:
    // The parameter of both is the auction.
    static constexpr const char* EVENT_AUCTION_READY = "auctionReady";
    static constexpr const char* EVENT_AUCTION_FINISHED = "auctionFinished";

    static constexpr int AUCTION_DURATION = 3 * SECONDS_PER_HOUR;
    static constexpr int AUCTION_DURATION_RESULT = SECONDS_PER_HOUR;

    explicit PersonalityDataAuction(const Value& auction);

    /// Takes the standings of a newer answer; the times stay.
    void update(const Value& auction);
    /// Counts a member's bid that has not changed who leads.
    void addOwnBid(const std::string& userID, int amount);

    const std::string& getID() const { return mID; }
    const PersonalityDataAuctionCorporation& getLeader() const { return mLeader; }
    const PersonalityDataAuctionCorporation& getOwnBids() const { return mOwnBids; }
    /// What each member of the player's association has bid, by user id.
    const std::map<std::string, int>& getBidder() const { return mBidder; }

    /// Seconds until bidding ends.
    int getRemainingTime() const { return mArrival.secondsUntil(mEndTime); }
    bool isFutureAuction() const { return getRemainingTime() > AUCTION_DURATION; }
    bool isActive() const { return getRemainingTime() > 0 && getRemainingTime() < AUCTION_DURATION; }
    bool showResult() const { return getRemainingTime() < 0 && getRemainingTime() > -AUCTION_DURATION_RESULT; }
    bool isFinished() const { return getRemainingTime() < -AUCTION_DURATION_RESULT; }
    /// Open, about to open, or showing its result.
    bool isActiveAuction() const { return !isFinished() && getRemainingTime() < AUCTION_DURATION + 2; }

private:
    void onReady();
    void onFinished() { dispatchEvent(EVENT_AUCTION_FINISHED, this); }

    std::string mID;
    int mEndTime;
    ArrivalTime mArrival;
    PersonalityDataAuctionCorporation mLeader;
    PersonalityDataAuctionCorporation mOwnBids;
    std::map<std::string, int> mBidder;
};
