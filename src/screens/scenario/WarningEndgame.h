#pragma once

#include "screens/base/IPopupOverlay.h"
#include "screens/base/Screen.h"

/// Tells that the endgame has started or that the game has ended; at the end it leads to the results.
class WarningEndgame final : public Screen, public IPopupOverlay {
public:
    /// "ENDGAME_STARTED" or "ENDGAME_FINISHED".
    explicit WarningEndgame(std::string mode);

    void onButtonClick(FXButton& button) override;

private:
    void onLoadComplete() override;
    void close() override;

    std::string mMode;
};
