#pragma once

#include "manager/message/RelativeTime.h"
#include "system/basic/RootObject.h"

class MessageParticipantsData;
class ThreadData;
class TimerObject;

/// The advisor's messages begin with "#<minutes until shown>#<minutes shown> ".
struct TimingPrefix {
    /// Any other text is left as it is, with no delays.
    static TimingPrefix read(std::string_view text);

    int secondsUntilStart = 0;
    int secondsUntilExpire = 0;
    std::string text;
};

/// One mail. A message whose time has not come is held back, and adds itself to its thread when it has.
class MessageData final : public RootObject {
public:
    static constexpr const char* EVENT_TYPE_CHANGE = "eventTypeChange";
    static constexpr const char* EVENT_IGNORESTATE_CHANGED = "eventIgnorestateChange";

    MessageData(const Value& data, const Ref<ThreadData>& thread, bool isRead);

    std::string getID() const { return mData["ID"].toString(); }
    std::string getThreadID() const { return mData["replyTo"].toString(); }
    /// One of `MessageType`.
    int getType() const { return mData["type"].toInt(); }
    void setType(int type);
    Ref<MessageParticipantsData> getAuthor() const { return mAuthor; }
    const Value& getData() const { return mData; }

    /// Markup, in which whatever a player wrote is escaped.
    std::string getText() const;
    std::string getDisplayTime() const;

    // In seconds from now.
    int createTime() const { return mReleaseTime.secondsFromNow() + mTimeUntilStart; }
    int timeUntilExpire() const { return mTimeUntilExpire + createTime(); }
    bool isReleased() const { return createTime() <= 0; }
    int getOriginalReleaseTime() const { return mData["releaseDate"].toInt(); }

    void read() { mIsRead = true; }
    bool isRead() const { return mIsRead; }
    void setIgnored(bool ignored);

    void dispose() override;

private:
    void awaitRelease();
    void onReleased();
    std::string otherParticipantName() const;

    Value mData;
    Ref<MessageParticipantsData> mAuthor;
    bool mIsRead;
    Weak<ThreadData> mThreadData;
    RelativeTime mReleaseTime;
    int mTimeUntilExpire = 0;
    bool mIsIgnored = false;
    int mTimeUntilStart = 0;
    Ref<TimerObject> mTimerOrvikMessage;
};
