#pragma once

#include "manager/licence/LicenceData.h"

/// One player's bid. Other players' amounts are not told while the auction runs.
class LicenceDataAuctionBidder {
public:
    explicit LicenceDataAuctionBidder(std::string userID) : mUserID(std::move(userID)) {}

    /// An amount of 0 leaves the known one.
    void updateData(int bid, int secondsSinceChange);

    const std::string& getID() const { return mUserID; }
    int amount() const { return mAmount; }
    /// Larger for a more recent bid.
    int bidTime() const { return mTimeSet.secondsUntil(-1.0 * mLastBidChange); }

private:
    std::string mUserID;
    int mAmount = 0;
    int mLastBidChange = 0;
    ArrivalTime mTimeSet;
};

/// An auction of some licences for one good: upcoming, running, and then showing its result for a moment.
class LicenceDataAuction final : public LicenceData {
public:
    /// The seconds in which bids are taken, and those for which the result shows.
    static int biddingDuration();
    static int resultDuration();

    /// A gold licence stands for no auction: it can only be bought outright.
    explicit LicenceDataAuction(const Value& data, bool isGoldLicence = false);

    /// Moves the countdown, but not the events. A new bidder is announced on `Core`, like a pushed bid.
    void updateAuction(const Value& data);
    /// Somebody's bid was pushed.
    void addBid(const std::string& userID);

    std::string getID() const { return mData["AuctionId"].toString(); }
    bool isGoldLicence() const { return mGoldLicence; }
    bool isActive() const { return getRemainingTime() > 0 && getDisplayTime() <= 0; }
    bool isShowResult() const { return getRemainingTime() < 0 && getRemainingTime() > -resultDuration(); }
    /// Seconds until bidding opens.
    int getDisplayTime() const { return toInt32(1.0 * getRemainingTime() - biddingDuration()); }
    /// As of the last answer; a sort key.
    int endTime() const { return mData["EndTime"].toInt(); }

    /// How many win.
    int getAmount() const { return mData["LicenceCount"].toInt(); }
    int getBasePrice() const { return mData["MinimumPrice"].toInt(); }
    /// The price of buying outright.
    int getBasePriceFake() const;
    /// The hours for which the licence is valid.
    static int getDuration() { return LicenceDataOwn::licenceDuration() / SECONDS_PER_HOUR; }

    const std::vector<LicenceDataAuctionBidder>& getBidders() const { return mBidder; }
    /// Null when the user has not bid; valid until the next update.
    const LicenceDataAuctionBidder* getBidder(std::string_view userID) const;
    /// Of equal bids, the more recent wins.
    std::vector<std::string> getWinners() const;

private:
    LicenceDataAuctionBidder& listBidder(const std::string& userID);
    /// Gives the last bidder who was new, if any.
    std::string takeOffers();
    void onStart();

    bool mGoldLicence;
    std::vector<LicenceDataAuctionBidder> mBidder;
};
