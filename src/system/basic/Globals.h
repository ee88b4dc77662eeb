#pragma once

#include "system/basic/BasicSingleton.h"
#include "system/basic/data/HashMap.h"

/// The launch globals: what the start flow learns about the chosen world, for those who talk to it.
namespace LaunchVars {
inline constexpr const char* CONTEXT = "LaunchVars";

inline constexpr const char* GAME_SERVER_URL = "gameServerUrl";
inline constexpr const char* SKU = "sku";
inline constexpr const char* CONFIG = "config";
inline constexpr const char* CHAT_SERVER = "chatServer";
inline constexpr const char* CHAT_SERVER_PORT = "chatServerPort";
inline constexpr const char* CHAT_SERVER_PING = "chatServerPing";
inline constexpr const char* CHAT_SERVER_PING_TIMEOUT = "chatServerPingTimeout";
inline constexpr const char* CHAT_WORLD = "chatWorld";
/// The token by which the game server knows this sign-in; the push server's LOGIN proves the player with it.
inline constexpr const char* WORLD_SESSION_TOKEN = "worldSessionToken";

/// Short for the `Globals` operations in this context.
Value get(std::string_view key);
void set(std::string_view key, const Value& value);
} // namespace LaunchVars

/// Process-wide properties by name and context. A change is announced with a `GlobalsEvent`.
class Globals final : public BasicSingleton {
public:
    static constexpr const char* DEFAULT_CONTEXT = "default";

    static Ref<Globals> getInstance();

    Value getProperty(std::string_view key, std::string_view context = DEFAULT_CONTEXT) const;
    void setProperty(std::string_view key, const Value& value, std::string_view context = DEFAULT_CONTEXT);
    /// Announces nothing.
    void remove(std::string_view key, std::string_view context = DEFAULT_CONTEXT);

private:
    HashMap mHashMap;
};
