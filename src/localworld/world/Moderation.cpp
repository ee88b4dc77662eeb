/*
 * Keeps the chat's moderators and bans as records under the player's id and answers whether either
 * holds at the moment. Nothing here clears a ban: it lapses once the world's clock reaches its
 * end, and a new ban replaces the old one whole. A ban passes all its checks before the first
 * write and ends with a mail to the banned player.
 */
#include "localworld/world/Moderation.h"

#include "base/GUIDUtil.h"
#include "base/Text.h"
#include "enums/vestrel/MessageType.h"
#include "localworld/world/Mail.h"
#include "localworld/world/Players.h"
#include "localworld/world/Refusal.h"

#include <algorithm>

namespace localworld {

void setChatRole(World& world, const Id& playerId, bool moderator) {
    // Compares first, so a sign-in that changes nothing edits no record.
    if (world.get<ChatRole>(playerId).moderator != moderator)
        world.edit<ChatRole>(playerId).moderator = moderator;
}

bool isChatModerator(World& world, const Id& playerId) {
    return world.get<ChatRole>(playerId).moderator;
}

bool isBannedFromChat(World& world, const Id& playerId) {
    const ChatBan* ban = world.find<ChatBan>(playerId);
    return ban && ban->until > world.now();
}

void banFromChat(World& world, const Id& moderator, const Id& player, int seconds, const std::string& reason) {
    require(isChatModerator(world, moderator), "only a moderator bans", Refusal::FORBIDDEN);
    require(std::ranges::count(BAN_DURATIONS, seconds) > 0, "no such length of a ban");
    require(utf16Length(reason) >= MIN_BAN_REASON_LENGTH, "the reason is too short");
    require(player != moderator && world.find<Player>(player), "there is no such player", Refusal::NO_SUCH_PLAYER);
    const Time until = world.now() + Time(seconds) * SECOND;
    ChatBan& ban = world.edit<ChatBan>(player);
    // Has to be worked out before the record is overwritten. The same moderator repeating the same
    // length at the same world time arrives at an equal end, and then no second mail goes out.
    const bool isNew = ban.until != until || ban.by != moderator;
    ban = {moderator, until, reason};
    // The banned player learns why and for how long, as the system's mail.
    if (isNew) {
        post(world, conversationOf(world, {player, NIL_GUID}),
             {.author = NIL_GUID, .type = MessageType::CHATBAN, .text = Value::list({reason, seconds})});
    }
}

} // namespace localworld
