#pragma once

/// The names of the events that tell the state of the push connection. They carry nothing.
namespace MessageIOEvent {

/// On the chat manager; all the others are raised on `Core`.
inline constexpr const char* CONNECTED = "_kvMessageConnected";
inline constexpr const char* CONNECTION_ERROR = "_kvMessageConnectionError";
inline constexpr const char* LOGIN_SUCCEEDED = "_kvMessageLoginSucceeded";
inline constexpr const char* LOGIN_FAILED = "_kvMessageLoginFailed";
inline constexpr const char* UNAUTHORIZED_LOGIN = "_kvUnauthorizedLogin";
inline constexpr const char* DUPLICATE_LOGIN = "_kvDuplicateLogin";

} // namespace MessageIOEvent
