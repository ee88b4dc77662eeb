#pragma once

#include "base/GUIDUtil.h"
#include "enums/vestrel/ResourceTypes.h"
#include "system/basic/RootObject.h"

#include <map>
#include <optional>

class VCard;

/// Amounts by `ResourceTypes` id.
using ResourceTable = std::map<int, double>;

/// The sort choice that all train lists share until the game restarts.
struct TrainListFilter {
    std::string filter = "name";
    std::string icon = "Shapes/ShpSortNameD";
    bool order = false;
    int selectedIdx = 0;
};

/// A login bonus that waits to be collected.
struct MarketingBonus {
    std::string id;
    Value data;
};

/// Who the local player is and what they hold. `ProfileManager` keeps it current.
class AbstractProfileManager : public RootObject {
public:
    /// In sitter mode, id and name are those of the account that is being sat, whatever is passed.
    void setUserID(std::string_view userID);
    void setUserName(std::string_view name);
    const std::string& getUserID() const { return mUserID; }
    const std::string& getUserName() const { return mUserName; }
    int getUserCountry() const { return mUserCountry; }
    void setUserCountry(int id) { mUserCountry = id; }
    /// The home town.
    const std::string& getLocationID() const { return mLocationID; }
    void setLocationID(std::string_view id) { mLocationID = id; }
    bool isChatMod() const;

    /// Takes the account's start in seconds from now, which is negative.
    void setAvatarAge(int seconds) { mAvatarAge = -seconds; }
    int getAvatarAge() const;
    /// Seconds; negative once the newcomer protection is over.
    int getRemainingNoobDuration() const;
    bool isNoobProtected() const { return getRemainingNoobDuration() > 0; }
    int getSecondsUntilCorporationApplication() const;
    int getSecondsSinceLastLogin() const { return mSecondsSinceLastLogin; }

    /// 0 for a resource that the server never sent.
    double getResource(int resourceID) const;
    void setResource(int resourceID, double amount) { mResources[resourceID] = amount; }
    const ResourceTable& getResources() const { return mResources; }

    int getMoney() const { return wholeAmount(ResourceTypes::MONEY); }
    /// Gold.
    int getMTX() const { return wholeAmount(ResourceTypes::PAYMENT); }
    int getPrestige() const { return wholeAmount(ResourceTypes::PRESTIGE); }
    int getResearch() const { return wholeAmount(ResourceTypes::RESEARCH); }
    int getLotteryTickets() const { return wholeAmount(ResourceTypes::LOTTERY); }
    int getLicenses() const { return wholeAmount(ResourceTypes::LICENCE); }
    int getTotalTrains() const { return wholeAmount(ResourceTypes::TRAIN); }
    int getRails() const { return wholeAmount(ResourceTypes::RAIL); }
    int getUpgradeCoupon() const { return wholeAmount(ResourceTypes::UPGRADE_COUPON); }
    int getCouponUpgrade() const { return getUpgradeCoupon(); }
    int getCouponWaggons() const { return wholeAmount(ResourceTypes::COUPON_WAGGON); }
    int getCouponLicence() const { return wholeAmount(ResourceTypes::COUPON_LICENCE); }
    int getCouponItem() const { return wholeAmount(ResourceTypes::COUPON_ITEM); }
    int getCouponBoost() const { return wholeAmount(ResourceTypes::COUPON_BOOST); }
    int getCouponTrains() const { return wholeAmount(ResourceTypes::COUPON_TRAIN); }
    int getCouponBuildingPriceReduction() const { return wholeAmount(ResourceTypes::COUPON_BUILDING_PRICE_REDUCTION); }
    int getCouponBuildingFree() const { return wholeAmount(ResourceTypes::COUPON_FREE_BUILDING); }
    int getCouponCorporationDonation() const { return wholeAmount(ResourceTypes::COUPON_CORPORATION_DONATION); }
    int getCouponInvestment() const { return wholeAmount(ResourceTypes::COUPON_INVESTMENT); }
    int getCouponRail() const { return wholeAmount(ResourceTypes::COUPON_RAIL); }
    int getCouponMechanic() const { return wholeAmount(ResourceTypes::COUPON_MECHANIC); }
    int getCouponSkin() const { return wholeAmount(ResourceTypes::COUPON_SKIN); }
    int getCouponInstantLoading() const { return wholeAmount(ResourceTypes::COUPON_INSTANT_LOADING); }

    /// The free train slots; negative when the player holds more than the station allows.
    int getTrains() const;
    /// From 1; 0 while it is not known.
    int getRank() const;

    /// The last full profile as the server sent it; none before the first.
    const Value& profileData() const { return mProfileData; }
    Value getCityTenderingBoni() const { return mProfileData["cityRewards"]; }
    bool hasMarketingBonus() const { return !mLoginBonuses.empty(); }
    /// Takes the bonus out of those that wait.
    std::optional<MarketingBonus> getNextMarketingBonus();

    const TrainListFilter& trainListFilter() const { return mTrainListFilter; }
    void setTrainListFilter(TrainListFilter filter) { mTrainListFilter = std::move(filter); }

    void dispose() override;

protected:
    static int clockSeconds();
    int wholeAmount(int resourceID) const;
    /// Null while it is not cached.
    Ref<VCard> ownCard() const;

    Value mProfileData;
    int mInitTime = 0;
    /// The seconds since the player last joined an association, as they were at `mJoinClock`.
    int mLastJoinedCorporation = 0;
    int mJoinClock = 0;
    int mSecondsSinceLastLogin = 0;
    std::vector<MarketingBonus> mLoginBonuses;

private:
    std::string mUserID = NIL_GUID;
    std::string mUserName = "$USER$";
    std::string mLocationID = NIL_GUID;
    int mUserCountry = 0;
    int mAvatarAge = 0;
    ResourceTable mResources;
    TrainListFilter mTrainListFilter;
};
