#pragma once

#include "localworld/world/World.h"

namespace localworld {

struct ChatLine {
    Id sender;
    std::string text;
    Time time = 0;
    STORED(ChatLine, sender, text, time)
};

/// A chat channel, stored under its own name: "_world", "_city" and a city's id, "_company" and an association's id.
/// Members stay until they leave, as a client does not join again after it has lost its connection.
struct Channel {
    std::set<Id> members;
    std::vector<ChatLine> history;
    STORED(Channel, members, history)
};

/// Adds a line to the channel's history, which every client gets when it joins.
void addChatLine(World& world, const std::string& channel, const ChatLine& line);
/// An association's channel is for its members alone.
bool mayUseChannel(World& world, const Id& playerId, const std::string& channel);

} // namespace localworld
