#pragma once

#include "base/Value.h"

/// An update that `Core` hands to the HUD, a screen or a manager. Receivers ignore a type they do not know.
struct GameModel {
    /// Resources, and the figures of the HUD's status bar.
    static constexpr const char* UPDATE_PROFILE_DATA = "UPDATE_PROFILE_DATA";
    static constexpr const char* UPDATE_MESSAGE_TAB_BAR = "UPDATE_MESSAGE_TAB_BAR";
    static constexpr const char* UPDATE_SUPPORT_MESSAGE_TAB_BAR = "UPDATE_SUPPORT_MESSAGE_TAB_BAR";
    static constexpr const char* UPDATE_USERNAME = "UPDAT_USERNAME";

    /// The name of the routed event, or one of the constants above.
    std::string type;
    Value object;
};
