#pragma once

#include "screens/base/Screen.h"

/// The five bonuses that one invited friend can earn the player, each with its state, and the button that collects an
/// earned one. Every refresh of the referral list rebuilds it.
class OptionsInviteFriendsBonus final : public Screen {
public:
    /// `invitation` is the friend's record of the referral list.
    explicit OptionsInviteFriendsBonus(const Value& invitation);

    /// The bonus records to show: those of the friend, and one not yet earned for each standard bonus that no granted
    /// record stands for. Earned first, then collected, denied, not yet earned.
    static ValueList selectionOf(const Value& invitation);

    /// The friend's account id.
    std::string invitedAccountID() const { return mData["invitedAccountId"].toString(); }
    /// Shows the friend's record anew; without one, the screen stays as it is.
    void updateScreen(const Value& invitation);

    void onButtonClick(FXButton& button) override;

private:
    void onLoadComplete() override;
    void showRows();

    Value mData;
    ValueList mSelection;
};
