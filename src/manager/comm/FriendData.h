#pragma once

#include "system/basic/RootObject.h"

class VCard;

/// The player's relation to one other player. Being ignored is independent of the status.
class FriendData final : public RootObject {
public:
    enum Status { STATUS_NONE = -1, STATUS_OBSERVE, STATUS_PENDING, STATUS_ACCEPT };

    /// On the record, when it becomes a friend's.
    static constexpr const char* EVENT_INVITE_ACCEPTED = "friendInviteAccepted";

    explicit FriendData(std::string id) : mID(std::move(id)) {}

    const std::string& getID() const { return mID; }
    Status status() const { return mStatus; }
    bool isObserved() const { return mStatus == STATUS_OBSERVE; }
    bool isFriendInvited() const { return mStatus == STATUS_PENDING; }
    bool isFriend() const { return mStatus == STATUS_ACCEPT; }

    void setObserved(bool observed) { setStatus(observed ? STATUS_OBSERVE : STATUS_NONE); }
    void setFriend(bool isFriend);
    void invite() { setStatus(STATUS_PENDING); }
    /// Takes the status that the server lists, unless the record has been given one already.
    void applyListedStatus(int status);

    void ignoreUser() { mIgnored = true; }
    void unignoreUser() { mIgnored = false; }
    bool isIgnored() const { return mIgnored; }

    /// Null until it has arrived.
    Ref<VCard> vcard() const { return mVCard; }
    void setVCard(const Ref<VCard>& card) { mVCard = card; }
    int Prestige() const;

    void dispose() override;

private:
    void onCreate() override;
    void setStatus(Status status);

    std::string mID;
    Status mStatus = STATUS_NONE;
    bool mHasStatus = false;
    bool mIgnored = false;
    Ref<VCard> mVCard;
};
