#pragma once

#include "manager/message/MessageProperties.h"

#include <map>
#include <string>

/// How many threads are unread in each message group. No count is ever negative.
struct UnreadThreads {
    int personal = 0;
    int corporation = 0;
    int support = 0;
    /// By city id.
    std::map<std::string, int> cities;

    /// The count that a thread of that group, and for a city forum of that city, belongs to.
    int& of(MessageGroup group, const std::string& cityID);
};
