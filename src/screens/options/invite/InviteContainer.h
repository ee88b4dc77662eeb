#pragma once

#include "screens/lists/TemplateRow.h"

class FXScreen;

/// One invitation of the invite-friends page: the address it went to and when, or for a friend who plays, the button
/// that opens the friend's bonuses. Its data is the invitation record of the referral list.
class InviteContainer final : public TemplateRow {
public:
    // The states of a friend's bonus.
    /// Earned, and there to be collected.
    static constexpr unsigned STATUS_BONUS_ACHIEVED = 3;
    static constexpr unsigned STATUS_BONUS_GIVED = 4;
    static constexpr unsigned STATUS_BONUS_DENIED = 5;
    static constexpr unsigned STATUS_BONUS_NOT_ACHIEVED_CUSTOM = 6;

    InviteContainer(const FXScreen& screen, const Value& invitation);
};
