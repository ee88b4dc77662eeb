#pragma once

#include <string>

class BuildingData;

/// What a station building does, in words.
namespace BuildingTexts {

/// For a row of the station list.
std::string summary(const BuildingData& building);
/// With what the player has left of its limits.
std::string currentEffect(const BuildingData& building);
/// Empty at the last level.
std::string nextEffect(const BuildingData& building);
/// For a building that cannot grow any further.
std::string maximumEffect(const BuildingData& building);

} // namespace BuildingTexts
