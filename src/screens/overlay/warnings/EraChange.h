#pragma once

#include "screens/base/IPopupOverlay.h"
#include "screens/base/Screen.h"

/// Announces the era that has begun, or the one that is about to. Any button closes it.
class EraChange final : public Screen, public IPopupOverlay {
public:
    explicit EraChange(bool showNextEra = false);

    void onButtonClick(FXButton& button) override;

private:
    void onLoadComplete() override;

    bool mShowNextEra;
};
