#pragma once

#include "screens/base/IPopupOverlay.h"
#include "screens/base/Screen.h"

/// Shows what a bonus code holds, and redeems it.
class WarningConvertCode final : public Screen, public IPopupOverlay {
public:
    /// Each advantage is a record of "bonusID" and "quality".
    WarningConvertCode(ValueList advantages, std::string code);

    void onButtonClick(FXButton& button) override;

private:
    void onLoadComplete() override;
    /// The first of that kind; absent when there is none.
    Value findAdvantage(unsigned bonusID) const;
    void onRedeemed();

    ValueList mAdvantages;
    std::string mCode;
};
