/*
 * Numbers the server's general errors from 0 to 56 without gaps and turns a code into the id of
 * its explanatory text. The codes are plain `int` constants, so a number can be compared with them
 * without a cast. `textId` builds the id from the number, not the member's name, so renumbering a
 * code also changes its text. It checks no range: a number without a member still yields an id.
 */
#pragma once

#include <string>

namespace browsergame {

/// The general error codes of the game server. The client itself produces only `NONE` and `NO_CONNECTION`.
struct ErrorCodes final {
    // The one code whose text id ends in a word: `textId(0)` gives `IDS_ERROR_CODE_NONE`, while
    // `textId(21)` gives `IDS_ERROR_CODE_21`.
    static constexpr int NONE = 0;
    static constexpr int UNKNOWN = 1;
    static constexpr int USER_ERROR = 2;
    static constexpr int PHP_RUNTIME_ERROR = 3;
    static constexpr int PHP_PARSE_ERROR = 4;
    static constexpr int PHP_ERROR = 5;
    static constexpr int PHP_WARNING = 6;
    static constexpr int PHP_NOTICE = 7;
    static constexpr int PHP_UNKNOWN_ERROR = 8;
    static constexpr int DB_CONNECTION = 9;
    static constexpr int DB_FAILED_QUERY = 10;
    static constexpr int TEMPORARY_SLOW_DB_PLEASE_RETRY = 11;
    static constexpr int RPC_TYPE_CHECK_FAILED = 12;
    static constexpr int RPC_CONNECTION_REFUSED = 13;
    static constexpr int CHECK_FAILED = 14;
    static constexpr int UNHANDLED_EXCEPTION = 15;
    // Separate from `NOT_ENOUGH_RESOURCES` (28) and `NOT_ENOUGH_RESOURCES_OTHERS` (43); a check
    // for one does not catch the others.
    static constexpr int INSUFFICIENT_RESOURCES = 16;
    static constexpr int USER_IS_NOT_LOGGED_IN = 17;
    static constexpr int SERVER_IS_OFFLINE = 18;
    static constexpr int CLIENT_TOO_OLD = 19;
    // Not the same code as `USER_IS_BLOCKED` (56).
    static constexpr int LOGIN_ACCOUNT_IS_BLOCKED = 20;
    static constexpr int NO_CONNECTION = 21;
    static constexpr int ACP_NODE_NOT_FOUND = 22;
    static constexpr int CANT_SET_DATA_FOR_THIS_NODE_TYPE = 23;
    // The codes with `ACP` have their own numbers beside similar general ones: this is 24 and
    // `USER_NOT_FOUND` is 35, just as `ACP_WRONG_PASSWORD` is 25 and `WRONG_PASSWORD` is 37.
    static constexpr int ACP_USER_NOT_FOUND = 24;
    static constexpr int ACP_WRONG_PASSWORD = 25;
    static constexpr int CANT_GET_ACP_NODE = 26;
    static constexpr int INSUFFICIENT_ACP_RIGHTS = 27;
    static constexpr int NOT_ENOUGH_RESOURCES = 28;
    static constexpr int DEPRECATED = 29;
    static constexpr int UNDEFINED_KEY_IN_SESSION = 30;
    static constexpr int FORBIDDEN = 31;
    static constexpr int CANT_SEND_EMAIL = 32;
    static constexpr int MARKETPLACE_OFFER_NOT_FOUND = 33;
    static constexpr int PROFANITY_CHECK_FAILED = 34;
    static constexpr int USER_NOT_FOUND = 35;
    static constexpr int USERNAME_TOO_SHORT = 36;
    static constexpr int WRONG_PASSWORD = 37;
    static constexpr int RPC_CALL_THROW_INTERNAL = 38;
    static constexpr int RPC_CALL_THROW_GAME = 39;
    static constexpr int WRONG_AUTH = 40;
    static constexpr int INVALID_LOGIN = 41;
    static constexpr int ACP_HTACCESS_AUTH_FAILED = 42;
    static constexpr int NOT_ENOUGH_RESOURCES_OTHERS = 43;
    static constexpr int CANT_FIND_INTERFACE = 44;
    static constexpr int DB_PARAMETER_WRONG_TYPE = 45;
    static constexpr int DB_MISSING_PARAMETER_FOR_QUERY = 46;
    static constexpr int NO_API_FUNCTION = 47;
    static constexpr int CHEATING = 48;
    static constexpr int INVALID_BETA_KEY = 49;
    static constexpr int SINGLE_PLAYER_CAPITAL = 50;
    static constexpr int CLOSING_CORPORATION_IN_ENDGAME = 51;
    static constexpr int LEAVING_CORPORATION_IN_ENDGAME = 52;
    static constexpr int KICK_PLAYER_IN_ENDGAME = 53;
    static constexpr int INVITING_IN_ENDGAME = 54;
    static constexpr int CHANGE_CORPORATION_IN_ENDGAME = 55;
    // The highest code; a new one needs a number above it to keep the values distinct.
    static constexpr int USER_IS_BLOCKED = 56;

    /// The id of the text that explains a code to the player. Not every code has one.
    static std::string textId(int code) { return "IDS_ERROR_CODE_" + (code == NONE ? "NONE" : std::to_string(code)); }
};

} // namespace browsergame

using browsergame::ErrorCodes;
