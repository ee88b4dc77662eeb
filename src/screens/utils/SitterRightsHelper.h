#pragma once

#include "base/Ref.h"

class FXElement;

/// Why a button is closed to the sitter.
struct SitterRightsHelperData {
    /// Open only to a sitter who holds the right.
    static constexpr int ACTION_USER_NOT_ALLOWED = 0;
    static constexpr int ACTION_NEVER_ALLOWED = 1;

    int actionType;
    /// One of `SitterRights`.
    int rightType;
};

/// Closes buttons to a sitter: they show their "mForbidden" marker, and a message in place of acting. It does nothing
/// in the player's own account.
class SitterRightsHelper final {
public:
    SitterRightsHelper() = delete;

    /// For every gated button, once its layout has loaded. A null button is passed over.
    static void prepareForSitterMode(const Ref<FXElement>& button,
                                     int actionType = SitterRightsHelperData::ACTION_NEVER_ALLOWED, int rightType = -1);
    static bool isSitterPrepared(const FXElement& button);
    /// First thing in a click handler. True means that the click is used up.
    static bool handleButtonClick(const FXElement& button);
};
