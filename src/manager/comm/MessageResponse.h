/*
 * Integer constants to compare a reply's "errcode" with: 0 stands for success, and the values from
 * 1 to 14 each name one kind of failure.
 */
#pragma once

/// The reply codes of the push server, which it sends as "errcode".
struct MessageResponse final {
    static constexpr int RPL_OK = 0;
    static constexpr int RPL_LOGIN_FAILED = 1;
    static constexpr int RPL_NO_SUCH_CHANNEL = 2;
    static constexpr int RPL_ERROR_JOINING = 3;
    static constexpr int RPL_TOO_MANY_CHANNELS = 4;
    static constexpr int RPL_ERROR_PARTING = 5;
    static constexpr int RPL_ERROR_SWAPING = 6;
    static constexpr int RPL_MESSAGE_ERROR = 7;
    static constexpr int RPL_NOT_IN_CHANNEL = 8;
    static constexpr int RPL_UNAUTHORIZED_LOGIN = 9;
    static constexpr int RPL_NO_FREE_SLOT = 10;
    static constexpr int RPL_BAN_ERROR = 11;
    static constexpr int RPL_ALREADY_LOGGED_IN = 12;
    static constexpr int RPL_NICK_FAILED = 13;
    static constexpr int RPL_BAD_DATA = 14;

    // The constants are static, so no object is needed and none can be made.
    MessageResponse() = delete;
};
