#pragma once

#include "manager/licence/LicenceDataAuction.h"
#include "manager/vcard/VCardDescriptor.h"
#include "screens/lists/IContainer.h"
#include "screens/lists/TemplateRow.h"

class CountDown;

/// A bidder of the current auction: the player's card, and the amount once it may be told.
class ContainerLicencesUsers final : public TemplateRow {
public:
    static constexpr const char* TEMPLATE = "tUIContainerBidder";

    ContainerLicencesUsers(const FXScreen& screen, LicenceDataAuctionBidder bidder, bool active, bool winner);

    const std::string& getID() const { return mBidder.getID(); }
    /// Shows the amount when the auction has closed or the row is the player's own, else the prestige.
    VCardDescriptor getVCardObject();
    Ref<FXElement> container() const { return getContainer(); }

private:
    bool isOwn() const;
    bool showsMoney() const { return !mActive || isOwn(); }
    void onCard(VCard& card, VCardRequest& request);

    LicenceDataAuctionBidder mBidder;
    bool mActive;
    bool mWinner;
};

/// An auction to come, or a licence that can only be bought outright, with its buy buttons.
class UpComingLicenceContainer final : public TemplateRow, public IContainer {
public:
    static constexpr const char* TEMPLATE = "tUIContainerUpcomingAuctions";

    UpComingLicenceContainer(const FXScreen& screen, Ref<LicenceDataAuction> auction);

    const Ref<LicenceDataAuction>& auction() const { return mAuction; }
    /// With licence coupons, the coupon button takes the place of buying for gold.
    void updateCoupons();

    void dispose() override;

private:
    Ref<LicenceDataAuction> mAuction;
    Ref<CountDown> mCountDown;
};

/// A licence that the player holds: what it cost and brought, its bonus and the time left.
class MyLicenceContainer final : public TemplateRow, public IContainer {
public:
    static constexpr const char* TEMPLATE = "tUIContainerYourLicences";

    MyLicenceContainer(const FXScreen& screen, Ref<LicenceDataOwn> licence);

    const Ref<LicenceDataOwn>& licence() const { return mLicence; }

    void dispose() override;

private:
    void askToReturn();
    void returnLicence();

    Ref<LicenceDataOwn> mLicence;
    Ref<CountDown> mCountDown;
};

namespace LicenceTexts {

/// "IDS_RESS_" and the good as three digits, translated.
std::string goodName(int good);
/// The number of licences and the good, and the bonus for each waggon.
void showLicence(FXElement& row, int good, int count, int bonus);

} // namespace LicenceTexts
