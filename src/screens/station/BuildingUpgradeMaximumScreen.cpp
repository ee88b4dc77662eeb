/*
 * Loads its layout in the constructor, but fills in the texts only after loading, when the
 * elements they go into can be found.
 */
#include "screens/station/BuildingUpgradeMaximumScreen.h"

#include "manager/station/BuildingData.h"
#include "screens/station/BuildingTexts.h"

BuildingUpgradeMaximumScreen::BuildingUpgradeMaximumScreen(int buildingType)
    : AbstractBuildingUpgradeScreen(buildingType) {
    loadXML(sharedLayout("StationUpgradesMaximum"));
}

void BuildingUpgradeMaximumScreen::onLoadComplete() {
    AbstractBuildingUpgradeScreen::onLoadComplete();
    showCurrentLevel(BuildingTexts::maximumEffect(*building()));
}
