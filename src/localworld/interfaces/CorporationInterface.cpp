#include "base/Text.h"
#include "localworld/game/Call.h"
#include "localworld/world/Associations.h"

namespace localworld {

SERVER_FUNCTION(Corporation, getVCard) {
    Value cards = Value::list();
    for (const Parameter& id : call[0].list()) {
        const Association* association = world.find<Association>(id.text());
        if (!association)
            continue;
        cards.push(toStored(association->crest)
                       .set("ID", association->id)
                       .set("name", association->name)
                       .set("description", association->description)
                       .set("startingTown", idOrNil(association->homeTown))
                       .set("country", association->country)
                       .set("level", association->level)
                       .set("amountOfMember", membersOf(world, association->id).size())
                       .set("prestige", associationPrestige(world, association->id)));
    }
    return cards;
}

SERVER_FUNCTION(Corporation, getByName) {
    const std::string wanted = toLowerAscii(call[0].text());
    Value matches = Value::list();
    for (const auto& [id, association] : world.all<Association>()) {
        if (contains(toLowerAscii(association.name), wanted))
            matches.push(Value::record({{"ID", id}, {"name", association.name}}));
    }
    return matches;
}

} // namespace localworld
