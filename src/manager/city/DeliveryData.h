#pragma once

#include "base/Value.h"
#include "rules/Revenue.h"

class ChainingData;

/// One good in the storage of a city or factory: stock, priority, and the price per ton with its parts.
class DeliveryData final : public Object {
public:
    static constexpr int PRIORITY_UNSET = -1;
    static constexpr int PRIORITY_REQUIRED = 1;
    static constexpr int PRIORITY_ACCEPTED = 2;
    /// Finished in the endgame: still on the board, and gone from it.
    static constexpr int PRIORITY_FINISHED_ON_BOARD = 3;
    static constexpr int PRIORITY_FINISHED = 4;

    explicit DeliveryData(const Value& data, const Ref<ChainingData>& chainingData = {},
                          const std::string& cityID = {});

    /// Takes a storage row. An empty `cityID` keeps the one known.
    void update(const Value& data, const Ref<ChainingData>& chainingData = {}, const std::string& cityID = {});

    int resourceID() const { return mResourceID; }
    const std::string& cityID() const { return mCityID; }
    int amount() const { return mAmount; }
    int limit() const { return mLimit; }
    /// In whole percent.
    int trend() const;
    bool deliveredByPlayer() const { return mDeliveredByPlayer; }

    /// The sum of the five parts below, which are each cut to a whole number only when read.
    int price() const;
    int priceBase() const;
    int priceChaining() const;
    int priceLicence() const;
    int pricePersonality() const;
    int priceCityTendering() const;

    int priority() const { return mPriority; }
    bool inProgess() const;
    bool isFinished() const { return mPriority == PRIORITY_FINISHED_ON_BOARD || mPriority == PRIORITY_FINISHED; }
    bool showOnBoard() const { return inProgess() || mPriority == PRIORITY_FINISHED_ON_BOARD; }

private:
    /// What the player and the association have for this good here.
    DeliveryBonuses bonuses(const Ref<ChainingData>& chainingData) const;
    void updatePriority(int priority);

    int mResourceID = 0;
    std::string mCityID;
    int mAmount = 0;
    int mLimit = 0;
    double mTrend = 0;
    int mPriority = PRIORITY_UNSET;
    bool mDeliveredByPlayer = false;
    GoodsPrice mPriceData;
};
