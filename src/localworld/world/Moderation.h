#pragma once

#include "localworld/world/World.h"

// The chat's moderators and their bans. Whom the settings name as moderators is told to the world each time they
// enter it, so a change of the settings counts from the next sign-in.

namespace localworld {

/// Stored under the player's id.
struct ChatRole {
    bool moderator = false;
    STORED(ChatRole, moderator)
};

/// A player's ban from the chat, stored under the player's id.
struct ChatBan {
    Id by;
    Time until = 0;
    std::string reason;
    STORED(ChatBan, by, until, reason)
};

/// The lengths of a ban that a moderator may choose, in seconds: a minute up to a year.
inline constexpr int BAN_DURATIONS[] = {60, 600, 3600, 43200, 86400, 31536000};
inline constexpr int MIN_BAN_REASON_LENGTH = 10;

void setChatRole(World& world, const Id& playerId, bool moderator);
bool isChatModerator(World& world, const Id& playerId);
bool isBannedFromChat(World& world, const Id& playerId);
/// Refuses anybody but a moderator, a length that is not one of the choices, a reason that is too short, a moderator
/// and a player who does not exist.
void banFromChat(World& world, const Id& moderator, const Id& player, int seconds, const std::string& reason);

} // namespace localworld
