/*
 * Loads the avatar items from their table once, on first use, and answers lookups, ownership
 * checks and random outfits from that shared list.
 */
#include "localworld/world/Avatars.h"

#include "base/Random.h"
#include "localworld/world/Refusal.h"
#include "tables/TableDocuments.h"

#include <algorithm>

namespace localworld {

const std::vector<AvatarItem>& avatarItems() {
    static const std::vector<AvatarItem> items = [] {
        std::vector<AvatarItem> all;
        for (const Value& row : tableDocument("avatar_items", TableSet::DEFAULT).items())
            all.push_back({row["ID"].toString(), row["name"].toString(), row["price"].toInt()});
        return all;
    }();
    return items;
}

const AvatarItem& avatarItem(const std::string& id) {
    const auto found = std::ranges::find(avatarItems(), id, &AvatarItem::id);
    require(found != avatarItems().end(), "there is no such avatar item");
    return *found;
}

bool ownsAvatarItem(World& world, const Id& playerId, const AvatarItem& item) {
    // The price decides first, so a free item counts as owned even though the wardrobe does not
    // list it.
    return item.price == 0 || world.get<Wardrobe>(playerId).items.contains(item.id);
}

std::map<int, std::string> randomOutfit(Random& random, bool female) {
    // A type gets an entry only with at least one matching free item, so the upper bound of the
    // draw below is never negative. A type without one is missing from the outfit.
    std::map<int, std::vector<std::string>> choices;
    for (const AvatarItem& item : avatarItems()) {
        if (item.price == 0 && item.isFemale() == female)
            choices[item.type()].push_back(item.id);
    }
    std::map<int, std::string> outfit;
    for (const auto& [type, ids] : choices)
        outfit[type] = ids[random.between(0, static_cast<int>(ids.size()) - 1)];
    return outfit;
}

} // namespace localworld
