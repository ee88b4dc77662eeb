#pragma once

#include "manager/comm/FriendData.h"

#include <map>

/// The friend, watch and ignore lists. A change applies once the server has accepted it, and is then announced on
/// `Core` with the `FriendData`. Neither a failed call nor an operation that the status rules out calls back.
class FriendManager final : public RootObject {
public:
    using enum FriendData::Status;
    /// By user id.
    using Records = std::map<std::string, Ref<FriendData>, std::less<>>;

    void init(const Value& data = {}, const Callback<>& onReady = {});
    void updateFriends(const Callback<>& cb = {});

    void addFriend(const std::string& userID, const Callback<>& cb = {});
    /// Also withdraws a request.
    void removeFriend(const std::string& userID, const Callback<>& cb = {});
    void observeFriend(const std::string& userID, const Callback<>& cb = {});
    void removeObservedFriend(const std::string& userID, const Callback<>& cb = {});
    void ignoreUser(const std::string& userID, const Callback<>& cb = {});
    void unignoreUser(const std::string& userID, const Callback<>& cb = {});
    // These answer a request that came by mail, and call back once that mail is deleted.
    void acceptFriend(const std::string& userID, const std::string& messageID, const std::string& threadID,
                      const Callback<>& cb = {});
    void declineFriend(const std::string& userID, const std::string& messageID, const std::string& threadID,
                       const Callback<>& cb = {});
    /// Notes how that player has answered the player's own request.
    void handleFriendRequest(const std::string& userID, bool accepted);

    /// Makes the record when there is none.
    Ref<FriendData> getFriendData(const std::string& userID);
    /// With those who have not answered the request yet.
    Records getFriends() const;
    Records getObserved() const;
    Records getIgnoredUsers() const;
    bool isUserIgnored(std::string_view userID) const;
    bool isUserFriend(std::string_view userID, bool includeInvited = false) const;

    void dispose() override;

private:
    Ref<FriendData> find(std::string_view userID) const;
    Records select(bool (*isWanted)(const FriendData&)) const;
    void loadIgnored(const Callback<>& cb);
    void announce(const char* event, const std::string& userID);

    Records mRecords;
};
