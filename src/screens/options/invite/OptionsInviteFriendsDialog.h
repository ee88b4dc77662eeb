#pragma once

#include "screens/base/Screen.h"

/// The form that invites a friend by e-mail through the lobby. The lobby checks the entries; each of its refusals is
/// shown beside the entry that it concerns, or else in a message. The form stays open with its entries either way.
class OptionsInviteFriendsDialog final : public Screen {
public:
    OptionsInviteFriendsDialog();

    /// The error text that a lobby fault code belongs to, or empty for one that is shown in a message.
    static std::string_view errorTextFor(std::string_view faultCode);

    void onButtonClick(FXButton& button) override;

private:
    void sendInvitation();
    void onSent();
    void onRefused(int code, const std::string& text);
    std::string entry(std::string_view name) const;
    static void hideSpinner();
};
