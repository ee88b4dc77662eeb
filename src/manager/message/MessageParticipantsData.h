#pragma once

#include "system/basic/RootObject.h"

/// One user, as all threads and messages share them. Ask the message controller's `getParticipant` for it.
class MessageParticipantsData final : public RootObject {
public:
    static constexpr const char* EVENT_IGNORESTATUS_CHANGED = "EVENT_IGNORESTATUS_CHANGED";

    MessageParticipantsData(std::string id, bool isIgnored) : mID(std::move(id)), mIsIgnored(isIgnored) {}

    const std::string& getID() const { return mID; }
    bool isIgnored() const { return mIsIgnored; }

    void setIgnoreStatus(bool ignored) {
        if (std::exchange(mIsIgnored, ignored) != ignored)
            dispatchEvent(EVENT_IGNORESTATUS_CHANGED);
    }

private:
    std::string mID;
    bool mIsIgnored;
};
