#pragma once

#include "screens/base/Screen.h"
#include "system/lumerd/Lumerd.h"

/// Takes the code from the activation mail and sends it to the lobby. The answer goes to the callbacks whether or not
/// the dialog is still open.
class ActivationCode final : public Screen {
public:
    explicit ActivationCode(Lumerd::Success onActivated = {}, Lumerd::Failure onRefused = {});

    void onButtonClick(FXButton& button) override;

private:
    Lumerd::Success mOnActivated;
    Lumerd::Failure mOnRefused;
};
