#pragma once

#include "base/Teardown.h"

#include <set>
#include <string>

class IServerCaller;

/// The switches that stand between every `serverCall` and the queue.
struct ServerCallGate final : Object {
    static Ref<ServerCallGate> instance() { return Singleton<ServerCallGate>::instance(); }

    bool isDeactivated = false;
    /// A block of its own, so that coming back to the front lifts no other.
    bool isInBackground = false;
    /// Holds the background's block off: a start-up that lost a call would wait for its answer for ever.
    bool isLoadingGame = false;
    IServerCaller* intercepter = nullptr;
    std::set<std::string> blackList;
};
