#pragma once

#include "screens/vehicles/multi/AbstractTrainsMulti.h"

struct MTXData;

/// What the gold overlays buy for each chosen train: a mechanic or a speed boost. Each coupon of the kind pays for one
/// train; the gold dialog confirms the rest.
class AbstractTrainsMultiGold : public AbstractTrainsMulti {
public:
    ~AbstractTrainsMultiGold() override;

    void onButtonClick(FXButton& button) override;
    void dispose() override;

protected:
    struct Purchase {
        /// One of `MtxActions`.
        int action;
        /// The server function, of "Train".
        const char* function;
    };

    AbstractTrainsMultiGold(const Ref<Screen>& screenContainer, VehicleListProperties::Mode mode, bool showMuseum,
                            Purchase purchase);

    void onLoadComplete() override;
    void onSelectionChanged() override;
    void onUpdateSuccess() override;
    virtual int coupons() const = 0;
    /// What the gold dialog tells beside price and count.
    virtual void describe(MTXData& /*data*/) const {}
    /// The server has sold it; `gold` is what the player confirmed. The subclass reloads the trains.
    virtual void onBought(const DataObject& answer, int gold, int count) = 0;

private:
    int pricePerTrain() const;
    std::int64_t total() const;
    void updatePrice();
    void selectAutomatically();
    void askToBuy();
    void buy(int gold);

    Purchase mPurchase;
    Ref<FXElement> mCoupon;
};
