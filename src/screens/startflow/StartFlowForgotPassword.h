#pragma once

#include "screens/base/Screen.h"

/// Has the lobby mail a code for a new password.
class StartFlowForgotPassword final : public Screen {
public:
    /// The lobby's names for the national portal that the player belongs to.
    struct Portal {
        std::string countryId;
        std::string portalId;
    };

    StartFlowForgotPassword();

    static Portal portalOf(const std::string& locale);

    void onButtonClick(FXButton& button) override;
    void onTextInputChange(FXTextInput&) override { updateSendButton(); }
    void onClose() override;
    void onBack() override { onClose(); }

private:
    void onLoadComplete() override;
    void updateSendButton();
    void onSent(const Value& answer);
};
