#include "manager/game/SitterData.h"

SitterData::SitterData(const Value& data, ContainerType containerType)
    : mUserID(data["user_id"].toString()), mSitterID(data["sitter_id"].toString()), mPosition(data["position"].toInt()),
      mRights(data["rights"].toInt()), mShouldBeDeleted(data["shouldBeDeleted"].toInt() != 0),
      mLastActiveUserID(data["lastActiveUserID"].toString()), mIsBanned(data.has("isBanned")),
      mContainerType(containerType) {}

SitterData::Rights SitterData::getRightsBySum(int sum) {
    Rights rights{};
    for (std::size_t bit = 1; bit < rights.size(); bit *= 2)
        rights[bit] = sum > 0 && (sum & bit) != 0;
    return rights;
}
