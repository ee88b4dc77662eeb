#pragma once

#include "screens/base/Screen.h"

/// Takes e-mail and password, or leads to a social sign-in or the forgotten password. The controller asks the lobby.
class StartFlowSignIn final : public Screen {
public:
    StartFlowSignIn();

    void onCheckboxClick(FXCheckBox& box) override;
    void onButtonClick(FXButton& button) override;
    void onBack() override;
    void onClose() override;
    void onTextInputChange(FXTextInput& input) override;
    void dispose() override;

private:
    void onLoadComplete() override;
    void forgetPassword();
    void submit();
    std::string mail() const;
    std::string password() const;

    Ref<FXCheckBox> mRemember;
};
