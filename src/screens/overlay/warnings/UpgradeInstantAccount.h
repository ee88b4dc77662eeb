#pragma once

#include "screens/base/IPopupOverlay.h"
#include "screens/startflow/StartFlowRegister.h"

/// The registration form, inside the running game: it gives a guest account an e-mail address and a password.
class UpgradeInstantAccount final : public StartFlowRegister, public IPopupOverlay {
public:
    void onButtonClick(FXButton& button) override;

private:
    void onLoadComplete() override;
    bool isUpgrade() const override { return true; }
    void registerAcc() override;
    void onAccCreated() override;
};
