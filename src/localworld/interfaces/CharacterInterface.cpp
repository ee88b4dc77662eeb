#include "localworld/game/Call.h"

namespace localworld {
namespace {

constexpr int MAX_ITEM_TYPE = 99;
constexpr int MAX_ITEM_ID_LENGTH = 8;

} // namespace

SERVER_FUNCTION(Character, register) {
    std::map<int, std::string> outfit;
    for (const auto& [type, item] : call[0].members())
        outfit[type.integer(0, MAX_ITEM_TYPE)] = item.text(1, MAX_ITEM_ID_LENGTH);
    // TODO(avatar): refuse items that the player does not own.
    world.edit<Player>(call.playerId()).outfit = outfit;
    return true;
}

SERVER_FUNCTION(Character, get) {
    return outfitRecord(call.playerAt(0));
}

} // namespace localworld
