#pragma once

#include "screens/base/Screen.h"

/// Collects in this world the gold and premium time that the account took out of another.
class OptionsCollectGold final : public Screen {
public:
    explicit OptionsCollectGold(bool useBackButton = true);

    void onButtonClick(FXButton& button) override;

private:
    void onRequestAndLoadComplete(const DataObject& data) override;
    void onCollected();
};
