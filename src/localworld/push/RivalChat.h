#pragma once

#include "localworld/push/Channels.h"

// The rivals who are online make small talk in the world channel, and answer when they are spoken to. The small talk
// comes in an order of each world's own, drawn from its seed so that a run repeats exactly, and they talk only while a
// player is there to read it.

namespace localworld {

struct RivalLine {
    /// A channel's own name, or the id of the player who has written privately.
    std::string receiver;
    ChatLine line;
    STORED(RivalLine, receiver, line)
};

/// Lets a rival answer a player's line to that channel or rival, a few seconds later.
void prepareRivalAnswer(World& world, const std::string& receiver, const ChatLine& heard);
bool isRivalLineDue(World& world);
/// What the rivals say now. Lines to a channel go into its history.
std::vector<RivalLine> takeRivalLines(World& world);

} // namespace localworld
