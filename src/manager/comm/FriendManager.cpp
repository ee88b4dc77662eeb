/*
 * Mirrors the server's friend and ignore lists in one map of records. Most changes follow the same
 * path: a check against the current record, a server call, and in its callback the update of the
 * record, the announcement and the caller's callback. Loading runs in sequence, friends first and
 * ignored players second, and calls back after both.
 */
#include "manager/comm/FriendManager.h"

#include "base/GUIDUtil.h"
#include "manager/comm/ChatManager.h"
#include "manager/core/Core.h"
#include "manager/core/CoreEvents.h"
#include "manager/interfaces/SMSData.h"
#include "manager/message/MessageController.h"

void FriendManager::init(const Value&, const Callback<>& onReady) {
    updateFriends(onReady);
}

// Merges the answer into the existing records: players missing from it stay as they are, and an
// entry without a status counts as `STATUS_NONE`.
void FriendManager::updateFriends(const Callback<>& cb) {
    const auto onListed = [this, cb](const DataObject& answer) {
        for (const Value& entry : answer.value.items())
            getFriendData(entry["friend_id"].toString())->applyListedStatus(entry["status"].toInt(STATUS_NONE));
        loadIgnored(cb);
    };
    serverCall("Friend", "get", {}, {this, onListed});
}

// Only sets the ignored mark. A player who is no longer listed keeps it until `unignoreUser`.
void FriendManager::loadIgnored(const Callback<>& cb) {
    const auto onListed = [this, cb](const DataObject& answer) {
        for (const Value& entry : answer.value.items())
            getFriendData(entry["ignored_user"].toString())->ignoreUser();
        cb();
    };
    serverCall("Ignore", "get", {}, {this, onListed});
}

void FriendManager::addFriend(const std::string& userID, const Callback<>& cb) {
    // A pending invitation does not count as friendship here, so it can be sent again.
    if (isUserFriend(userID))
        return;
    const auto onSent = [this, userID, cb] {
        core()->notify(SMSData::NOTIFICATION_FRIEND_INVITATION_SENT, {});
        getFriendData(userID)->invite();
        announce(CoreEvents::EVENT_FRIEND_ADDED, userID);
        cb();
    };
    // The flag tells a friend request from mere watching, for which `observeFriend` sends false to
    // the same method.
    serverCall("Friend", "add", {userID, true}, {this, onSent});
}

void FriendManager::removeFriend(const std::string& userID, const Callback<>& cb) {
    // Without a record nothing is known about the player, so the server is asked anyway. A record
    // has to be a friend's or an invited player's.
    if (find(userID) && !isUserFriend(userID, true))
        return;
    const auto onRemoved = [this, userID, cb] {
        getFriendData(userID)->setFriend(false);
        announce(CoreEvents::EVENT_FRIEND_REMOVED, userID);
        // The other client raises `EVENT_VCARD` with this player's id, by way of
        // `infoObjectParameter`.
        if (const auto chat = core()->chatManager())
            chat->sendInfoObject({userID}, Value::record({{"text", CoreEvents::EVENT_VCARD}}));
        cb();
    };
    // No mail is being answered, so `NIL_GUID` stands where `declineFriend` passes the message id.
    serverCall("Friend", "decline", {userID, NIL_GUID}, {this, onRemoved});
}

void FriendManager::observeFriend(const std::string& userID, const Callback<>& cb) {
    if (const auto record = find(userID); record && record->isObserved())
        return;
    const auto onAdded = [this, userID, cb] {
        core()->notify(SMSData::NOTIFICATION_WATCHLIST, {});
        // The status is a single value, so watching replaces whatever relation the record held.
        getFriendData(userID)->setObserved(true);
        announce(CoreEvents::EVENT_OBSERVED_ADDED, userID);
        cb();
    };
    serverCall("Friend", "add", {userID, false}, {this, onAdded});
}

void FriendManager::removeObservedFriend(const std::string& userID, const Callback<>& cb) {
    // Friends pass this check as well as watched players; a record that is merely invited or has
    // no relation stops here.
    if (const auto record = find(userID); record && !record->isFriend() && !record->isObserved())
        return;
    const auto onRemoved = [this, userID, cb] {
        getFriendData(userID)->setObserved(false);
        announce(CoreEvents::EVENT_OBSERVED_REMOVED, userID);
        cb();
    };
    serverCall("Friend", "decline", {userID, NIL_GUID}, {this, onRemoved});
}

// There is no check of the current state, so repeating the call asks the server again. The status
// is unaffected.
void FriendManager::ignoreUser(const std::string& userID, const Callback<>& cb) {
    const auto onAdded = [this, userID, cb] {
        core()->notify(SMSData::NOTIFICATION_IGNORELIST, {});
        getFriendData(userID)->ignoreUser();
        announce(CoreEvents::EVENT_USER_ADDED_TO_IGNORE_LIST, userID);
        cb();
    };
    serverCall("Ignore", "add", {userID}, {this, onAdded});
}

void FriendManager::unignoreUser(const std::string& userID, const Callback<>& cb) {
    const auto onRemoved = [this, userID, cb] {
        getFriendData(userID)->unignoreUser();
        announce(CoreEvents::EVENT_USER_REMOVED_FROM_IGNORE_LIST, userID);
        cb();
    };
    serverCall("Ignore", "remove", {userID}, {this, onRemoved});
}

void FriendManager::acceptFriend(const std::string& userID, const std::string& messageID, const std::string& threadID,
                                 const Callback<>& cb) {
    if (isUserFriend(userID))
        return;
    const auto onAccepted = [this, userID, messageID, threadID, cb] {
        // For someone who was not yet a friend, the record raises `EVENT_INVITE_ACCEPTED` before
        // `core()` hears of the change.
        getFriendData(userID)->setFriend(true);
        announce(CoreEvents::EVENT_OBSERVED_ADDED, userID);
        core()->messageController()->deleteMessage(messageID, threadID, cb);
    };
    serverCall("Friend", "accept", {userID, messageID}, {this, onAccepted});
}

void FriendManager::declineFriend(const std::string& userID, const std::string& messageID, const std::string& threadID,
                                  const Callback<>& cb) {
    const auto onDeclined = [this, userID, messageID, threadID, cb] {
        getFriendData(userID)->setFriend(false);
        announce(CoreEvents::EVENT_FRIEND_REMOVED, userID);
        core()->messageController()->deleteMessage(messageID, threadID, cb);
    };
    serverCall("Friend", "decline", {userID, messageID}, {this, onDeclined});
}

// The other player has already decided, so no server call is made and nothing is announced on
// `core()`. An acceptance shows through the record's own event.
void FriendManager::handleFriendRequest(const std::string& userID, bool accepted) {
    getFriendData(userID)->setFriend(accepted);
}

void FriendManager::announce(const char* event, const std::string& userID) {
    core()->dispatchEvent(event, getFriendData(userID));
}

Ref<FriendData> FriendManager::find(std::string_view userID) const {
    const auto found = mRecords.find(userID);
    return found == mRecords.end() ? nullptr : found->second;
}

// A new record starts at `STATUS_NONE` but does not count as having a status, so a list that
// arrives later can still fill it in. The const queries use `find` instead and leave no records
// behind.
Ref<FriendData> FriendManager::getFriendData(const std::string& userID) {
    if (const auto record = find(userID))
        return record;
    return mRecords[userID] = make<FriendData>(userID);
}

// The caller gets its own map, but the records in it are the shared ones. A plain function pointer
// limits the filters to lambdas without captures.
FriendManager::Records FriendManager::select(bool (*isWanted)(const FriendData&)) const {
    Records selected = mRecords;
    std::erase_if(selected, [isWanted](const auto& entry) { return !isWanted(*entry.second); });
    return selected;
}

FriendManager::Records FriendManager::getFriends() const {
    return select([](const FriendData& record) { return record.isFriend() || record.isFriendInvited(); });
}

FriendManager::Records FriendManager::getObserved() const {
    return select([](const FriendData& record) { return record.isObserved(); });
}

FriendManager::Records FriendManager::getIgnoredUsers() const {
    return select([](const FriendData& record) { return record.isIgnored(); });
}

bool FriendManager::isUserIgnored(std::string_view userID) const {
    const auto record = find(userID);
    return record && record->isIgnored();
}

// For an invited player this is false by default and true with `includeInvited`; for an unknown
// one it is false either way.
bool FriendManager::isUserFriend(std::string_view userID, bool includeInvited) const {
    const auto record = find(userID);
    return record && (record->isFriend() || (includeInvited && record->isFriendInvited()));
}

void FriendManager::dispose() {
    killArray(mRecords);
    RootObject::dispose();
}
