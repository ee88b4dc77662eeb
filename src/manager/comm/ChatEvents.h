#pragma once

#include "base/GUIDUtil.h"
#include "platform/loop/Event.h"

// What the push server says about the chat. All but `MessageEvent` are raised on the chat manager.
// Channel names are full names, without the "#" that they have on the wire.

/// Somebody joined or left a channel. A refusal names neither a player nor a channel.
struct MessageChannelEvent final : Event {
    static constexpr const char* USER_JOINED = "_kvUserJoined";
    static constexpr const char* USER_LEAVE = "_kvUSerLeave";
    static constexpr const char* JOIN_SUCCEEDED = "_kvJoinSucceeded";
    static constexpr const char* JOIN_FAILED = "_kvJoinFailed";
    static constexpr const char* LEAVE_SUCCEEDED = "_kvLeaveSucceeded";
    static constexpr const char* LEAVE_FAILED = "_kvLeaveFailed";
    static constexpr const char* NO_SUCH_CHANNEL = "_kvNoSuchChannel";

    using Event::Event;

    std::string username;
    std::string userid = NIL_GUID;
    std::string channel;
};

struct ChannelMember {
    std::string id;
    std::string name;
};

/// The members of a channel.
struct NamesEvent final : Event {
    static constexpr const char* NAMES_RECEIVED = "_kvNamesReceived";

    NamesEvent() : Event(NAMES_RECEIVED) {}

    std::vector<ChannelMember> users;
    std::string channel;
};

/// A player has a new name.
struct NickEvent final : Event {
    static constexpr const char* NICKCHANGED = "_kvNickChanged";

    NickEvent() : Event(NICKCHANGED) {}

    std::string oldname;
    std::string newname;
    std::string userid = NIL_GUID;
};

/// A moderator has banned a player from the chat.
struct BanEvent final : Event {
    static constexpr const char* USER_BANNED = "_kvUserBanned";

    BanEvent() : Event(USER_BANNED) {}

    std::string id = NIL_GUID;
    int seconds = 0;
    std::string reason;
};

/// A chat line, or the refusal of one. Raised on `Core`, with the boxed `MessageEvent` as parameter.
struct MessageEvent {
    static constexpr const char* MESSAGE_RECIEVED = "_kvMessageRecieved";
    static constexpr const char* ERROR_SENDING_MESSAGE = "_kvErrorSendingMessage";

    std::string message;
    /// A channel or a user id.
    std::string receiver;
    std::string sender;
    std::string senderId = NIL_GUID;
    /// Seconds since 1970.
    double time = 0;
    bool isPrivate = false;
    bool isHistoryMessage = false;
};
