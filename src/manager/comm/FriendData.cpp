/*
 * Holds the status towards one player, where local changes outrank the server's list, and fetches
 * the player's card if it is not at hand.
 */
#include "manager/comm/FriendData.h"

#include "manager/core/Core.h"
#include "manager/vcard/VCardManager.h"

void FriendData::onCreate() {
    const auto cards = core()->vcardManager();
    mVCard = cards->getVCard(mID);
    if (!mVCard)
        cards->requestVCard(mID, {this, [this](VCard& card) { mVCard = &card; }});
}

void FriendData::setStatus(Status status) {
    mStatus = status;
    mHasStatus = true;
}

void FriendData::setFriend(bool isFriend) {
    // Compared before `setStatus` overwrites the old status, so accepting twice raises one event.
    const bool becomesFriend = isFriend && !this->isFriend();
    setStatus(isFriend ? STATUS_ACCEPT : STATUS_NONE);
    if (becomesFriend)
        dispatchEvent(EVENT_INVITE_ACCEPTED);
}

// Listed values run from -1 to 2; a 3 is ignored. Once set, even from a list, the status resists
// later lists.
void FriendData::applyListedStatus(int status) {
    if (!mHasStatus && status >= STATUS_NONE && status <= STATUS_ACCEPT)
        setStatus(static_cast<Status>(status));
}

int FriendData::Prestige() const {
    return mVCard ? mVCard->getPrestige() : 0;
}

void FriendData::dispose() {
    mVCard = nullptr;
    RootObject::dispose();
}
