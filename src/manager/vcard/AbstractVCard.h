#pragma once

#include "system/basic/RootObject.h"

class AbstractVCardRequest;

/// The cached public record of a player or an association: its load state, its lifespan, and whoever waits for it.
/// Only the card managers make and load cards.
class AbstractVCard : public RootObject {
public:
    static constexpr int MAX_LIFESPAN = 600000;

    static constexpr int USER_STATUS_ONLINE = 1;
    static constexpr int USER_STATUS_OFFLINE_7_DAYS = 2;
    /// Also the status of a player who has just gone offline.
    static constexpr int USER_STATUS_OFFLINE_3_DAYS = 3;
    static constexpr int USER_STATUS_OFFLINE = 4;
    /// On a player's card whenever its status is set; carries a record with its "id".
    static constexpr const char* EVENT_ONLINE_STATUS = "EventOnlineStatus";

    explicit AbstractVCard(std::string id) : mID(std::move(id)) {}

    const std::string& getID() const { return mID; }

    // Both are served at once by a valid card, and otherwise when its record has arrived.
    void addContainer(const Ref<AbstractVCardRequest>& request);
    void addCallback(const Callback<AbstractVCard&>& callback);
    /// Runs once if a call for this card fails before its record arrives.
    void addFailureCallback(const Callback<>& callback) { mFailureCallbacks.push_back(callback); }
    /// A call for the card failed or was dropped: the next pass of its manager asks again.
    void loadFailed();
    /// Serves what waits. Requests go on waiting until the data is complete.
    void handleData();

    /// The card keeps its values, and is asked for again by its manager's next pass.
    void invalidate();
    bool isExpired() const;
    /// Loaded and not stale. A card that has outlived its lifespan is invalidated by this.
    bool isValid();
    bool isLoading() const { return mLoading; }
    void setLoading(bool loading) { mLoading = loading; }
    bool isDataLoaded() const { return mDataLoaded; }
    bool isDeleted() const { return mDeleted; }

    /// Ignored unless the card is loading.
    virtual void setData(const Value& record) = 0;
    virtual void setOnlineStatus(int) {}

    void dispose() override;

protected:
    void startLifespan();
    std::int64_t creationTime() const { return mCreationTime; }

    bool mDataLoaded = false;
    bool mDeleted = false;
    int mStatus = USER_STATUS_OFFLINE;

private:
    std::string mID;
    bool mLoading = false;
    bool mMarkedExpired = false;
    std::int64_t mCreationTime = 0;
    std::vector<Ref<AbstractVCardRequest>> mRequests;
    std::vector<Callback<AbstractVCard&>> mCallbacks;
    std::vector<Callback<>> mFailureCallbacks;
};
