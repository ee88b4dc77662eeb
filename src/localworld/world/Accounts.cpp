#include "localworld/world/Accounts.h"

#include "localworld/world/World.h"

namespace localworld {
namespace {

std::string avatarKey(const World& world, const Id& playerId) {
    return std::string(world.kind().id) + "/" + playerId;
}

} // namespace

void Accounts::setOwner(const World& world, const Id& playerId, const Id& account) {
    if (const AvatarOwner* known = find<AvatarOwner>(avatarKey(world, playerId)); known && known->account == account)
        return;
    transaction([&] { edit<AvatarOwner>(avatarKey(world, playerId)).account = account; });
}

Id Accounts::ownerOf(const World& world, const Id& playerId) {
    const AvatarOwner* owner = find<AvatarOwner>(avatarKey(world, playerId));
    return owner ? owner->account : avatarKey(world, playerId);
}

} // namespace localworld
