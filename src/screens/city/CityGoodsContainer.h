#pragma once

#include "system/UI/fxUI/FXScreen.h"

class ChainingData;
class DeliveryData;
class Factory;
class FXProgressBar;

/// One good in the storage of a city or factory: stock, trend, price, the player's place among the suppliers, and a
/// button that shows where the good is made.
class CityGoodsContainer final : public FXScreen {
public:
    /// What the row shows, whoever keeps the goods.
    struct Facts {
        int resource = 0;
        int amount = 0;
        int limit = 0;
        /// Below it the bar is red.
        double growthLevel = 0;
        double trend = 0;
        double consumption = 0;
        int price = 0;
        /// The player's place among the suppliers, from 0; the badge shows only for one who delivered.
        int positionOfPlayer = -1;
        bool deliveredByPlayer = false;
        /// Off, the bar is blue.
        bool required = true;
    };

    /// `position` is that of the storage's owner on the map. The bar of a good that is not `required` is blue.
    CityGoodsContainer(const Ref<FXLibrary>& library, const Value& storage, Point position, bool required = false,
                       const Ref<ChainingData>& chainingData = {}, const std::string& cityID = {});
    /// A row of plain facts, whose "mBtCenter" runs `onCenter`.
    CityGoodsContainer(const Ref<FXLibrary>& library, const Facts& facts, Callback<> onCenter);
    ~CityGoodsContainer() override;

    /// Fills the badge "mImgRank" below `host` from a storage row.
    static void showRank(FXElement& host, const Value& storage);

    /// Null for a row of plain facts.
    const Ref<DeliveryData>& deliveryData() const { return mDeliveryData; }
    int resourceID() const { return mResourceID; }

    void onButtonClick(FXButton& button) override;
    void update(double delta = 0) override;
    void dispose() override;

private:
    static Facts factsOf(const Value& storage, const DeliveryData& delivery, bool required);
    static void showRankIn(FXElement& badge, int position, bool delivered);
    void show(const Facts& facts);
    Ref<Factory> nextFactory();
    void centerOnFactory();
    void stopHighlight();

    int mResourceID = 0;
    Point mCityPos;
    Ref<DeliveryData> mDeliveryData;
    Callback<> mOnCenter;
    std::vector<Ref<Factory>> mAlreadyCentered;
    Ref<Factory> mHighlightedObject;
};
