#pragma once

#include "base/Value.h"

#include <array>

/// One sitting relation: the owner of an account, a sitter, and what the sitter may do.
class SitterData final : public Object {
public:
    /// Every right but investing in the association.
    static constexpr int DEFAULT_RIGHTS = 47;
    /// Seconds for which the owner must have been away, unless the sitter was the last one active.
    static constexpr int SITTER_LOCKED_TIME = 43200;

    /// The kinds of row on the sitter page.
    enum ContainerType { TYPE_ADD, TYPE_YOUR_ACCOUNT, TYPE_OTHER_ACCOUNT };
    /// Indexed by the bit value of a right (`SitterRights`).
    using Rights = std::array<bool, 33>;
    /// The largest bit of `SitterRights`.
    static constexpr int HIGHEST_RIGHT = 32;

    /// `data` is the relation as the server sends it.
    explicit SitterData(const Value& data = {}, ContainerType containerType = TYPE_ADD);

    static Rights getRightsBySum(int sum);

    /// The owner of the account.
    const std::string& userID() const { return mUserID; }
    const std::string& sitterID() const { return mSitterID; }
    /// The sitter's slot on the server.
    int position() const { return mPosition; }
    bool shouldBeDeleted() const { return mShouldBeDeleted; }
    const std::string& lastActiveUserID() const { return mLastActiveUserID; }
    bool isBanned() const { return mIsBanned; }

    int rights() const { return mRights; }
    void setRights(int sum) { mRights = sum; }
    Rights rightsAsArray() const { return getRightsBySum(mRights); }

    ContainerType containerType() const { return mContainerType; }
    void setContainerType(ContainerType type) { mContainerType = type; }
    int listboxPosition() const { return mListboxPosition; }
    void setListboxPosition(int index) { mListboxPosition = index; }
    bool isReadyForSitting() const { return mIsReadyForSitting; }
    void setIsReadyForSitting(bool ready) { mIsReadyForSitting = ready; }
    const std::string& userName() const { return mUserName; }
    void setUserName(std::string name) { mUserName = std::move(name); }
    const std::string& sitterName() const { return mSitterName; }
    void setSitterName(std::string name) { mSitterName = std::move(name); }
    /// The sitting has ended, so a restart leads back to the sitter's own account.
    bool isReturnFromSitterMode() const { return mIsReturnFromSitterMode; }
    void setIsReturnFromSitterMode(bool returning) { mIsReturnFromSitterMode = returning; }

private:
    std::string mUserID;
    std::string mSitterID;
    int mPosition;
    int mRights;
    bool mShouldBeDeleted;
    std::string mLastActiveUserID;
    bool mIsBanned;
    ContainerType mContainerType;
    int mListboxPosition = 0;
    bool mIsReadyForSitting = false;
    std::string mUserName;
    std::string mSitterName;
    bool mIsReturnFromSitterMode = false;
};
