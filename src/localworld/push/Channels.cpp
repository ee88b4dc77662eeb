/*
 * Keeps the recent lines of each chat channel and decides who may use a channel.
 */
#include "localworld/push/Channels.h"

#include "localworld/world/Associations.h"

namespace localworld {
namespace {

constexpr size_t CHAT_HISTORY_LINES = 30;
constexpr std::string_view ASSOCIATION_CHANNEL = "_company";

} // namespace

void addChatLine(World& world, const std::string& channel, const ChatLine& line) {
    std::vector<ChatLine>& history = world.edit<Channel>(channel).history;
    history.push_back(line);
    // One line goes for each that comes, so the oldest leaves when the 31st arrives.
    if (history.size() > CHAT_HISTORY_LINES)
        history.erase(history.begin());
}

bool mayUseChannel(World& world, const Id& playerId, const std::string& channel) {
    if (!channel.starts_with(ASSOCIATION_CHANNEL))
        return true;
    const Association* association = associationOf(world, playerId);
    // For "_company12" the rest is "12", which must be the id of the player's own association.
    return association && channel.substr(ASSOCIATION_CHANNEL.size()) == association->id;
}

} // namespace localworld
