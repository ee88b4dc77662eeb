#include "manager/game/SitterData.h"

SitterData::SitterData(const Value& data, ContainerType containerType)
    : mUserID(data["user_id"].toString()), mSitterID(data["sitter_id"].toString()), mPosition(data["position"].toInt()),
      mRights(data["rights"].toInt()), mShouldBeDeleted(data["shouldBeDeleted"].toInt() != 0),
      mLastActiveUserID(data["lastActiveUserID"].toString()), mIsBanned(data.has("isBanned")),
      mContainerType(containerType) {}

SitterData::Rights SitterData::getRightsBySum(int sum) {
    // A right is held when its bit is set: an unknown higher bit grants nothing, and a negative sum (a removal)
    // nothing at all.
    Rights rights{};
    for (int bit = HIGHEST_RIGHT; bit >= 1 && sum > 0; bit /= 2)
        rights[bit] = (sum & bit) != 0;
    return rights;
}
