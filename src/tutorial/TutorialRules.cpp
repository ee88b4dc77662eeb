#include "tutorial/TutorialRules.h"

#include "enums/vestrel/BuildingTypes.h"
#include "screens/station/StationPictures.h"

namespace TutorialRules {

bool opensBuildingDetails(int buildingType, std::string_view awaitedName) {
    if (buildingType != vestrel::BuildingTypes::ENGINE_HOUSE &&
        buildingType != vestrel::BuildingTypes::MAINTENANCE_HALL)
        return false;
    // Only the awaited number itself: a name that is no number must not stand for building 0.
    return awaitedName == std::to_string(buildingType);
}

std::string buildingContainerName(int buildingType) {
    return StationPictures::labelName(StationPictures::slotOf(buildingType));
}

} // namespace TutorialRules
