#pragma once

#include "localworld/world/World.h"

namespace localworld {

enum class ContactStatus { WATCHED, ASKED, FRIEND };

/// A player's friend, watch and ignore lists, stored under the player's id.
struct Contacts {
    std::map<Id, ContactStatus> statuses;
    std::set<Id> ignored;
    STORED(Contacts, statuses, ignored)

    bool has(const Id& other, ContactStatus status) const {
        const auto found = statuses.find(other);
        return found != statuses.end() && found->second == status;
    }
};

} // namespace localworld
