#pragma once

#include "manager/message/MessageProperties.h"
#include "manager/message/RelativeTime.h"
#include "system/basic/RootObject.h"

class MessageData;
class MessageParticipantsData;

/// A conversation, a forum topic or a support ticket. It owns the messages that have been loaded for it.
class ThreadData final : public RootObject {
public:
    /// Carries the `MessageData`.
    static constexpr const char* EVENT_MESSAGE_ADDED = "eventMessageAdded";

    /// `data` is the server's summary or ticket or, without `isThreadData`, a message of the thread.
    ThreadData(const Value& data, bool isThreadData, MessageGroup group, std::string cityID = {});

    const std::string& threadID() const { return mID; }
    void setThreadID(std::string id) { mID = std::move(id); }
    /// As a player typed it: show it with `setLiteralText`.
    const std::string& headline() const { return mHeadline; }
    int type() const { return mType; }
    MessageGroup messageGroup() const { return mMessageGroup; }
    /// 0 for a thread that is no ticket.
    int ticketID() const { return mTicketID; }
    const std::string& cityID() const { return mCityID; }

    bool isRead() const { return mIsRead; }
    /// Marks the thread and its messages, and lowers the unread count.
    void read();
    bool isSystemThread() const { return mIsSystemThread; }
    bool isOrvikThread() const { return mIsOrvikThread; }
    /// Made by a screen, and not on the server yet.
    bool isTemporaryThread() const;

    // In seconds from now: the newest message, and the player's last reading.
    int releaseDate() const { return mReleaseTime.secondsFromNow(); }
    int readDate() const { return mReadTime.secondsFromNow(); }

    const std::vector<Ref<MessageParticipantsData>>& participants() const { return mParticipants; }
    void addParticipant(const Ref<MessageParticipantsData>& participant) { mParticipants.push_back(participant); }
    std::vector<std::string> getUserStringIds(bool withCurrentUser = true) const;
    bool isParticipantIgnored() const;
    void setIgnoreStatus(bool ignored, const Ref<MessageParticipantsData>& participant);

    /// Adds a message of the server's, or gives the one held. With `checkReadStatus` it is read when it is older than
    /// the player's last reading.
    Ref<MessageData> addMessage(const Value& data, bool isRead = false, bool checkReadStatus = false);
    /// Adds a message that the server's total does not include: one just sent, or a delayed one at its release.
    Ref<MessageData> addMessageData(const Ref<MessageData>& message);
    /// The released ones, oldest first.
    std::vector<Ref<MessageData>> messages() const;
    Ref<MessageData> getMessage(std::string_view id) const;
    int getOldestMessageReleaseTime() const;

    int messageAmount() const { return mAmountMessages; }
    int totalMessageAmount() const { return mTotalMessagesAmount; }
    /// True when there are messages left to load.
    bool setTotalMessageAmount(int amount);
    bool hasAllMessagesLoaded() const { return mAllMessagesLoaded; }

    void dispose() override;

private:
    void buildFromTicket(const Value& ticket);
    void buildFromSummary(const Value& summary);
    void buildFromMessage(const Value& message);
    void addParticipantID(const std::string& id);
    void detectSender();
    void store(const Ref<MessageData>& message);
    void count(const Ref<MessageData>& message);

    std::string mID;
    std::string mHeadline;
    bool mIsRead = true;
    bool mIsSystemThread = false;
    bool mIsOrvikThread = false;
    RelativeTime mReleaseTime;
    RelativeTime mReadTime;
    int mAmountMessages = 0;
    bool mAllMessagesLoaded = false;
    int mTotalMessagesAmount = 0;
    MessageGroup mMessageGroup;
    std::string mCityID;
    int mTicketID = 0;
    int mType;
    std::vector<Ref<MessageParticipantsData>> mParticipants;
    std::string mUserID;
    /// In the order of arrival, which decides between messages of the same second.
    std::vector<Ref<MessageData>> mMessages;
};
