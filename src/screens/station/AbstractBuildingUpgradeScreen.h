#pragma once

#include "screens/base/Screen.h"

class BuildingData;

/// Base of the screens that show one building of the player's own station.
class AbstractBuildingUpgradeScreen : public Screen {
public:
    int buildingId() const { return mID; }

protected:
    explicit AbstractBuildingUpgradeScreen(int buildingType) : mID(buildingType) {}

    static bool hasPlusAccount();
    Ref<BuildingData> building() const;
    /// Fills in name, picture, level, the given effect and the bank's note on the Plus account.
    void showCurrentLevel(std::string_view effect);

    int mID;
};
