#pragma once

#include "screens/base/Screen.h"

/// Switches for what the map shows. Most act at once; the detailed map needs a restart, which the page offers. All
/// options are saved once, on closing.
class OptionsMap final : public Screen {
public:
    OptionsMap();
    ~OptionsMap() override;

    void onSwitchClick(FXSwitch& element) override;
    void dispose() override;

private:
    void onLoadComplete() override;
    void restart();

    bool mRestarting = false;
};
