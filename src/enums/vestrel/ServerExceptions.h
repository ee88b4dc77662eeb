/*
 * Spells the exception types as constants. Names with backslashes are raw literals, so each
 * backslash stays one character and starts no escape. These are const char pointers: == between
 * two of them compares addresses, so turn one side into a string_view to compare text.
 */
#pragma once

/// The types of the game server's exceptions, as it names them.
namespace ServerExceptions {

inline constexpr const char* GAME = R"(browsergame\exceptions\GameException)";
inline constexpr const char* RESOURCE = R"(browsergame\exceptions\ResourceException)";
inline constexpr const char* SITTER = R"(browsergame\exceptions\SitterException)";
inline constexpr const char* INTERNAL = R"(browsergame\exceptions\InternalServerError)";
inline constexpr const char* ACCOUNT = R"(zarventhal\exceptions\AccountException)";
inline constexpr const char* CORPORATION = R"(zarventhal\exceptions\CorporationException)";
inline constexpr const char* SUPPORT = R"(zarventhal\exceptions\VossaException)";
inline constexpr const char* HTTP_CLIENT = R"(Zend\Http\Client\Adapter\Exception\RuntimeException)";
inline constexpr const char* UNKNOWN_FUNCTION = "BadMethodCallException";

} // namespace ServerExceptions
