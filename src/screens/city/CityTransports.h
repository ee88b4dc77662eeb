#pragma once

#include "screens/base/Screen.h"

class DeliveryData;
class ListCtrl;
class RankingPositionCtrl;

/// Ranks who carries one good to a city, and explains its price there when `deliveryData` is given.
class CityTransports : public Screen {
public:
    /// The values are those of the server.
    enum Direction { INCOMING, OUTGOING };

    /// For a `required` good, the rows show the prestige that their place brings.
    CityTransports(std::string locationID, int resourceID, bool required = false,
                   const Ref<DeliveryData>& deliveryData = {}, Direction direction = INCOMING);
    ~CityTransports() override;

    void onButtonClick(FXButton& button) override;
    void onRadioButtonClick(FXRadioButton& button) override;
    void onListBoxChange(FXListBox& list) override;
    void dispose() override;

private:
    void onLoadComplete() override;
    void showList(int filter);
    void showRevenue();
    void onRows(const ValueList& records);

    std::string mLocationID;
    int mResourceID;
    bool mRequired;
    Ref<DeliveryData> mDeliveryData;
    Direction mDirection;
    int mFilter;
    Ref<ListCtrl> mListCtrl;
    Ref<RankingPositionCtrl> mRankingPositionCtrl;
    Ref<Screen> mRevenueTab;
};
