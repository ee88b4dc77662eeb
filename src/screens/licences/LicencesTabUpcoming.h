#pragma once

#include "screens/base/AbstractTab.h"

class FilterScreen;
class FXListBox;
class ListCtrl;
class RankingPositionCtrl;
class UpComingLicenceContainer;

/// The auctions to come and, for goods without one, a licence to buy outright; each can be bought at once for money
/// and gold or with a licence coupon. A filter narrows the list to one good.
class LicencesTabUpcoming final : public AbstractTab {
public:
    LicencesTabUpcoming(const Ref<Screen>& screen, std::string layout, std::string marker = DEFAULT_MARKER);
    ~LicencesTabUpcoming() override;

    void updateScreen(const GameModel& model = {}) override;
    int resourceType() const { return mResourceType; }

    void onButtonClick(FXButton& button) override;
    void dispose() override;

private:
    void onLoadComplete() override;
    void makeList(bool load);
    void onRows(const ValueList& records);
    void buyWithCoupon(const UpComingLicenceContainer& row);
    void buy(const UpComingLicenceContainer& row);
    void updateCoupons();
    void openFilter();
    void onGoodChosen(Event& event);

    Ref<FXListBox> mLbUpcomingAuctions;
    int mResourceType = 0;
    ValueList mGoodsItems;
    Ref<FilterScreen> mGoodFilter;
    Ref<ListCtrl> mListCtrl;
    Ref<RankingPositionCtrl> mRankingPositionCtrl;
};
