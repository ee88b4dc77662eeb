#pragma once

#include "base/GUIDUtil.h"
#include "base/Numbers.h"
#include "base/Value.h"

/// A friendship or rivalry between associations. A major one is the own association's choice.
class RelationData {
public:
    /// Without an entry it stands for "no choice made".
    RelationData(Value entry, bool isMajor, bool isFriend)
        : mData(std::move(entry)), mIsMajor(isMajor), mIsFriend(isFriend) {}

    /// The other association.
    std::string getID() const {
        return mData ? mData[mIsMajor ? "related_corporation" : "corporation_id"].toString() : NIL_GUID;
    }
    bool isMajorCorp() const { return mIsMajor; }
    bool isFriend() const { return mIsFriend; }
    /// Seconds, as of the answer, until the choice may be changed; -1 without an entry.
    int getRemainingTime() const { return mData ? SECONDS_PER_DAY + mData["startTime"].toInt() : -1; }

private:
    Value mData;
    bool mIsMajor;
    bool mIsFriend;
};

struct Relationships {
    RelationData majorFriend{{}, true, true};
    RelationData majorRival{{}, true, false};
    /// The associations that have chosen this one.
    std::vector<RelationData> friends;
    std::vector<RelationData> rivals;
};
