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
    /// `position` is that of the storage's owner on the map. The bar of a good that is not `required` is blue.
    CityGoodsContainer(const Ref<FXLibrary>& library, const Value& storage, Point position, bool required = false,
                       const Ref<ChainingData>& chainingData = {}, const std::string& cityID = {});
    ~CityGoodsContainer() override;

    /// Fills the badge "mImgRank" below `host` from a storage row.
    static void showRank(FXElement& host, const Value& storage);

    const Ref<DeliveryData>& deliveryData() const { return mDeliveryData; }
    int resourceID() const;

    void onButtonClick(FXButton& button) override;
    void update(double delta = 0) override;
    void dispose() override;

private:
    static void showRankIn(FXElement& badge, const Value& storage);
    void showStock(const Value& storage, bool required, FXElement& tendency, FXProgressBar& bar);
    Ref<Factory> nextFactory();
    void centerOnFactory();
    void stopHighlight();

    Point mCityPos;
    Ref<DeliveryData> mDeliveryData;
    std::vector<Ref<Factory>> mAlreadyCentered;
    Ref<Factory> mHighlightedObject;
};
