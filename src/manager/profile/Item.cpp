/*
 * Builds an item from its server record and reads its properties out of the digits of its id.
 */
#include "manager/profile/Item.h"

Ref<Item> Item::fromServerItemData(const Value& data) {
    const auto item = make<Item>();
    item->mID = data["ID"].toString();
    item->mName = data["name"].toString();
    item->mPrice = data["price"].toDouble();
    item->mAdjustedPrice = data["adjustedPrice"].toDouble();
    item->mAvailable = data["available"].toInt() == 1;
    item->mAvailableFrom = data["availableFrom"].toInt();
    item->mAvailableTill = data["availableTill"].toInt();
    return item;
}

int Item::digits(size_t position, size_t count) const {
    // For "2100007", position 2 and count 2 give "00", type 0. The bounds check is needed because
    // `substr` throws beyond the end.
    return position < mID.size() ? Value(mID.substr(position, count)).toInt() : 0;
}
