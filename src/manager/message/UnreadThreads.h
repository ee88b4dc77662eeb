#pragma once

#include <map>
#include <string>

/// How many threads are unread in each message group. No count is ever negative.
struct UnreadThreads {
    int personal = 0;
    int corporation = 0;
    int support = 0;
    /// By city id.
    std::map<std::string, int> cities;
};
