#pragma once

#include "base/Log.h"

#include <exception>
#include <string_view>

/// Runs one handler; an error in it is logged and ends that handler, not the game. A net, never control flow.
template <class Handler> void runGuarded(std::string_view occasion, Handler&& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        logError("error in a handler of {}: {}", occasion, error.what());
    }
}
