#pragma once

#include "manager/licence/LicenceDataAuction.h"

struct GameModel;

/// The auctions of goods licences, and the licences that the player holds. It announces every change on `Core`.
class LicenceManager final : public RootObject {
public:
    using Auctions = std::vector<Ref<LicenceDataAuction>>;

    /// What the HUD's indicator shows.
    struct IndicatorData {
        bool isRunning = false;
        int resource = 0;
        Ref<LicenceDataAuction> licence;
    };

    /// `userLicences` is the profile's "ownLicences".
    void init(const Value& userLicences = {}, const Callback<>& onReady = {});

    /// Calls back after a failure too, which leaves no auctions.
    void updateAllAuctions(const Callback<>& cb = {});
    void updateAuction(const std::string& auctionID, const Callback<const std::string&>& cb = {});
    void bidOnLicence(const std::string& auctionID, int amount, const Callback<const std::string&>& cb = {});
    void updateUserLicences();
    /// Buys a licence outright, for gold that the caller has had confirmed, or with a coupon.
    void fakeLicence(int resourceType, bool withCoupon, const Callback<>& cb = {});
    /// Gives all licences for that good back.
    void deleteLicence(int resourceType, const Callback<>& cb = {});
    /// Another player's bid.
    void handleData(const GameModel& model);

    const Auctions& getAllAuctions() const { return mLicenceAuctions; }
    Auctions getAuctionByType(int resourceType) const;
    /// The auction that runs or shows its result, or null.
    Ref<LicenceDataAuction> getNextAuction() const;
    IndicatorData getIndicatorData() const;

    /// For each good, the licence that ends first.
    std::vector<Ref<LicenceDataOwn>> getUserLicenses() const;
    /// For how many goods.
    int getAmountLicences(bool countFreeLicences = false) const;
    /// Free slots; can be below 0.
    int getRemainingLicences() const;
    bool hasLicenceForResource(int resourceType) const {
        return static_cast<bool>(getLicenceForResource(resourceType));
    }
    Ref<LicenceDataOwn> getLicenceForResource(int resourceType) const;

    /// The offer to buy a licence outright.
    static Ref<LicenceDataAuction> getDefaultLicence(int resourceType);
    static Ref<LicenceDataOwn> getDefaultLicenceOwn(int resourceType, int duration, bool forFree = false);

    void dispose() override;

private:
    /// Gives the server a moment to open or close an auction before anybody asks about it.
    static constexpr int DELAY = 1500;

    Ref<LicenceDataAuction> findAuction(std::string_view auctionID) const;
    void setAuctions(const Value& entries);
    void onAuctionStarted(Event& event);
    void onAuctionFinished(Event& event);
    void onAuctionResult(const std::string& auctionID);

    void setUserLicences(const Value& licencesByGood);
    void addUserLicence(const Ref<LicenceDataOwn>& licence);
    void removeUserLicence(const Ref<LicenceDataOwn>& licence);
    void onLicenceBought(int resourceType, bool withCoupon, const Callback<>& cb);
    void reportNewLicence(int resourceType, const Callback<>& cb = {});
    void onLicenceExpired(Event& event);

    Auctions mLicenceAuctions;
    std::vector<Ref<LicenceDataOwn>> mUserLicenses;
};
