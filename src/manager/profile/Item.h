#pragma once

#include "base/Value.h"

#include <map>

/// One avatar item. Its id has seven digits: gender, era, two for the type, and three that number it.
class Item final : public Object {
public:
    static constexpr int GENDER_FEMALE = 1;
    static constexpr int GENDER_MALE = 2;

    static constexpr int TYPE_BODY = 0;
    static constexpr int TYPE_HAIR = 3;
    /// Beards, for a male avatar.
    static constexpr int TYPE_EARRINGS = 4;
    static constexpr int TYPE_SHIRTS = 6;
    static constexpr int TYPE_GLASSES = 9;
    static constexpr int TYPE_NECK = 11;

    static Ref<Item> fromServerItemData(const Value& data);

    const std::string& rawID() const { return mID; }
    int gender() const { return digits(0, 1); }
    /// From 1.
    int era() const { return digits(1, 1); }
    int type() const { return digits(2, 2); }
    const std::string& name() const { return mName; }
    /// The list price in gold.
    double price() const { return mPrice; }
    /// What is charged now.
    double adjustedPrice() const { return mAdjustedPrice; }
    bool isAvailable() const { return mAvailable; }
    int availableFrom() const { return mAvailableFrom; }
    int availableTill() const { return mAvailableTill; }

private:
    int digits(size_t position, size_t count) const;

    std::string mID;
    std::string mName;
    double mPrice = 0;
    double mAdjustedPrice = 0;
    bool mAvailable = false;
    int mAvailableFrom = 0;
    int mAvailableTill = 0;
};

using ItemList = std::vector<Ref<Item>>;
/// The items that an avatar wears, by type.
using Outfit = std::map<int, Ref<Item>>;
