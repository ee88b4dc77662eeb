#pragma once

#include "screens/base/IPopupOverlay.h"
#include "screens/base/Screen.h"

/// Announces a city competition when the game starts, at most once in seven days, and leads to it.
class CompetitionWarning final : public Screen, public IPopupOverlay {
public:
    CompetitionWarning();

    void onButtonClick(FXButton& button) override;
    void onListBoxChange(FXListBox& list) override;

private:
    void onLoadComplete() override;
    bool coversMap() const override { return false; }
};
