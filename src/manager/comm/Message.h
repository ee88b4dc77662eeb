#pragma once

#include "base/Object.h"
#include "manager/comm/ChatProperties.h"

#include <cstdint>

/// One chat line and how it is shown. The buffers that hold it share it.
class Message final : public Object {
public:
    /// A moderator's line loses its mark and takes the moderators' colour.
    Message(std::string sender, std::string senderId, std::string receiver, std::string_view text,
            ChatProperties::MessageKind type, double time, std::string colour = "000000", bool history = false);

    /// The same line for a report or a ban, with its text as it arrived rather than escaped once more.
    static Ref<Message> copyOf(const Message& line);
    /// What the sender's link carries after the sender's id, so that a tap finds this very line.
    std::string linkParameter() const;

    /// As the player typed it.
    std::string mSender;
    std::string mSenderId;
    /// Escaped for markup.
    std::string mMsg;
    /// As it arrived, without the moderators' mark.
    std::string mText;
    /// Tells the lines of one run apart.
    std::uint64_t mSerial;
    ChatProperties::MessageKind mType;
    /// Seconds since 1970.
    double mTimeStmp;
    /// Six hexadecimal digits, or empty for the view's own colour.
    std::string mColour;
    bool mBold = false;
    bool mHistory;
    bool mIsIgnored = false;
    /// A channel's full name or a user id.
    std::string mReceiver;
    /// The label of the channel that the line came from, where channels are mixed.
    std::string mPrefix;
    /// What a tap on the line's time opens.
    std::string mEvent = ChatProperties::LINK_USER;
    std::string mEventParameter;
};
