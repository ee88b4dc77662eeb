#include "manager/game/SitterData.h"

SitterData::SitterData(const Value& data, ContainerType containerType)
    : mUserID(data["user_id"].toString()), mSitterID(data["sitter_id"].toString()), mPosition(data["position"].toInt()),
      mRights(data["rights"].toInt()), mShouldBeDeleted(data["shouldBeDeleted"].toInt() != 0),
      mLastActiveUserID(data["lastActiveUserID"].toString()), mIsBanned(data.has("isBanned")),
      mContainerType(containerType) {}

SitterData::Rights SitterData::getRightsBySum(int sum) {
    // Taken from the highest right down, so that a sum beyond all of them grants every one.
    Rights rights{};
    for (int bit = HIGHEST_RIGHT; bit >= 1; bit /= 2) {
        rights[bit] = sum >= bit;
        if (rights[bit])
            sum -= bit;
    }
    return rights;
}
