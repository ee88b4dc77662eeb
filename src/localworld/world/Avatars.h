#pragma once

#include "localworld/world/World.h"

namespace localworld {

/// A row of the table "avatar_items". The digits of its id are gender, era, two for the type, and its number.
struct AvatarItem {
    std::string id;
    std::string name;
    /// In gold. Everybody owns the items without a price.
    int price = 0;

    bool isFemale() const { return id[0] == '1'; }
    /// From 0.
    int era() const { return id[1] - '1'; }
    int type() const { return std::stoi(id.substr(2, 2)); }
};

/// The items that a player has bought or won.
struct Wardrobe {
    std::set<std::string> items;
    STORED(Wardrobe, items)
};

const std::vector<AvatarItem>& avatarItems();
/// Refuses an id that there is no item for.
const AvatarItem& avatarItem(const std::string& id);
bool ownsAvatarItem(World& world, const Id& playerId, const AvatarItem& item);
/// Item ids by type: one free item of each.
std::map<int, std::string> randomOutfit(Random& random, bool female);

} // namespace localworld
