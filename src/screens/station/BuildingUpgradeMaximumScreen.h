#pragma once

#include "screens/station/AbstractBuildingUpgradeScreen.h"

/// Shows a building that has reached its highest level.
class BuildingUpgradeMaximumScreen final : public AbstractBuildingUpgradeScreen {
public:
    explicit BuildingUpgradeMaximumScreen(int buildingType);

private:
    void onLoadComplete() override;
};
