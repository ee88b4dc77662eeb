#pragma once

#include <string>
#include <string_view>

/// Rules of the tutorial's HUD on plain values.
namespace TutorialRules {

/// Whether a tap on a station building opens its details: only the engine house (0) and the maintenance hall (2),
/// and only while the step waits for that very building. A step that waits for anything else opens none.
bool opensBuildingDetails(int buildingType, std::string_view awaitedName);

/// The station layout's element that holds a building's label, by the game's table of slots: "mBuilding03" for the
/// engine house.
std::string buildingContainerName(int buildingType);

} // namespace TutorialRules
