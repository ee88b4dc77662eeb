#pragma once

#include "localworld/world/Types.h"

#include <string>

namespace localworld {

class World;

/// The lobby's side of the friends whom a player invites, each a transaction of the world's own.
/// An invitation that the player of that world has sent to the address.
void recordInvitation(World& world, const Id& playerId, const std::string& email);
/// Whether the player has invited the address already.
bool hasInvited(World& world, const Id& playerId, const std::string& email);
/// An account has registered with the address: the invitations to it count it as registered.
void noteRegistration(World& world, const std::string& email);
/// The account of the address has a player in this world now: its invitations there are accepted, which earns their
/// senders the first bonus.
void noteArrival(World& world, const std::string& email, const Id& friendPlayerId);

} // namespace localworld
