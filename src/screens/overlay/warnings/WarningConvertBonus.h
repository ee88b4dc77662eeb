#pragma once

#include "screens/base/IPopupOverlay.h"
#include "screens/base/Screen.h"

/// Shows what a bonus holds, and lets the player collect it.
class WarningConvertBonus final : public Screen, public IPopupOverlay {
public:
    /// `bonusData` holds the grants of a registration bonus under its id. Without it, the profile's next login bonus
    /// is shown.
    explicit WarningConvertBonus(const Value& bonusData = {});

    /// The bonus is the one for installing the app.
    void setExtra() { mSource = Source::EXTRA; }

    void onButtonClick(FXButton& button) override;

private:
    enum class Source { LOGIN, REGISTRATION, EXTRA };

    void onLoadComplete() override;
    void collect();
    void onCollected();

    Source mSource;
    std::string mBonusID;
    ValueList mGrants;
};
